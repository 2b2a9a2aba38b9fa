#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace engine {

// Writes files atomically (write_file_atomic) on a thread of its own, in the order given, for
// files nobody waits for: a cache the next run may read. The caller never waits for the disk.
class BackgroundWriter final {
 public:
  BackgroundWriter();
  // Finishes every queued write first.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Any thread. A write that fails is told once on stderr; the caller loses nothing but the copy.
  void write(std::filesystem::path file, std::string bytes);
  // Blocks until every write queued so far is done.
  void flush();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::pair<std::filesystem::path, std::string>> queue_;
  bool writing_ = false;
  bool stopping_ = false;
  bool failure_told_ = false;
  // Last: the thread starts once the fields it uses exist.
  std::thread thread_;
};

}  // namespace engine
