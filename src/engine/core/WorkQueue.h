#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// Runs jobs on a thread of its own, one at a time in the order given: work whose end nobody on
// the main loop waits for (a cache file's write, an old file's close).
class WorkQueue final {
 public:
  WorkQueue();
  // Runs every job queued first.
  ~WorkQueue();
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;

  // Any thread.
  void post(std::function<void()> job);
  // Blocks until every job posted so far has run.
  void flush();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> queue_;
  bool running_ = false;
  bool stopping_ = false;
  // Last: the thread starts once the fields it uses exist.
  std::thread thread_;
};

}  // namespace engine
