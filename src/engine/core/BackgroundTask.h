#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace engine {

// One piece of work on a worker thread, polled from the main loop (a level read while a loading
// panel shows). The work must touch nothing the main loop uses: plain data in, plain data out.
template <class T>
class BackgroundTask final {
 public:
  // The work may report its progress, 0 to 1, through the function it is given.
  using Work = std::function<T(const std::function<void(float)>& report_progress)>;

  // Starts the work at once.
  explicit BackgroundTask(Work work)
      : thread_([this, work = std::move(work)] {
          try {
            result_.emplace(work([this](float p) { report(p); }));
          } catch (...) {
            error_ = std::current_exception();
          }
          progress_.store(1.0f, std::memory_order_relaxed);
          std::lock_guard lock(mutex_);
          done_.store(true, std::memory_order_release);
          ended_.notify_all();
        }) {}
  // Waits for the work to end.
  ~BackgroundTask() { thread_.join(); }
  BackgroundTask(const BackgroundTask&) = delete;
  BackgroundTask& operator=(const BackgroundTask&) = delete;

  // From 0 to 1; exactly 1 once the work has ended, never before.
  float progress() const { return done() ? 1.0f : progress_.load(std::memory_order_relaxed); }
  bool done() const { return done_.load(std::memory_order_acquire); }
  // Blocks the caller until the work has ended or `most` has passed; true when it has ended.
  bool wait_for(std::chrono::microseconds most) {
    std::unique_lock lock(mutex_);
    return ended_.wait_for(lock, most, [this] { return done(); });
  }
  // Blocks the caller until the work has ended.
  void wait() {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return done(); });
  }
  // The result, once, after done(); rethrows what the work threw.
  T take() {
    if (error_) std::rethrow_exception(error_);
    T out = std::move(*result_);
    result_.reset();
    return out;
  }

 private:
  void report(float p) {
    // Below 1: only the end of the work says it is complete.
    progress_.store(p < 0.0f ? 0.0f : p > 0.99f ? 0.99f : p, std::memory_order_relaxed);
  }

  std::atomic<float> progress_{0.0f};
  std::atomic<bool> done_{false};
  std::optional<T> result_;
  std::exception_ptr error_;
  std::mutex mutex_;
  std::condition_variable ended_;
  // Last: the thread starts once the fields it writes exist.
  std::thread thread_;
};

}  // namespace engine
