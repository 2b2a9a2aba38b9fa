#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Closes open files on a thread of its own. A file whose last name a rename or an unlink took
// is freed (its blocks, its cached pages) at its last close: a writer that held it open while
// replacing it hands it over here instead of waiting for that.
class LateCloser final {
 public:
  LateCloser();
  // Closes every file handed over first.
  ~LateCloser();
  LateCloser(const LateCloser&) = delete;
  LateCloser& operator=(const LateCloser&) = delete;

  // Takes the open files (descriptors); they are closed soon, in order.
  void close(std::vector<int> files);
  // Returns once every file handed over so far is closed and its space free again.
  void wait_until_closed();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<int> queue_;
  bool stopping_ = false;
  // Files taken off the queue and not yet closed.
  bool closing_ = false;
  // Last: the thread starts once the fields it uses exist.
  std::thread thread_;
};

}  // namespace engine
