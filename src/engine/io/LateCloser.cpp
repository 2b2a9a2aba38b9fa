/*
 * Passes descriptors from callers to one worker thread through a mutex-guarded queue; a single
 * condition variable signals both new work and finished batches.
 */
#include "engine/io/LateCloser.h"

#include <unistd.h>

namespace engine {

LateCloser::LateCloser() : thread_([this] { run(); }) {}

LateCloser::~LateCloser() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void LateCloser::close(std::vector<int> files) {
  {
    std::lock_guard lock(mutex_);
    queue_.insert(queue_.end(), files.begin(), files.end());
  }
  changed_.notify_all();
}

void LateCloser::wait_until_closed() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return queue_.empty() && !closing_; });
}

void LateCloser::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;
    std::vector<int> files;
    files.swap(queue_);
    // Set under the same lock as the swap, so a waiter cannot take the emptied queue for closed
    // files while this batch is still open.
    closing_ = true;
    lock.unlock();
    for (const int fd : files) ::close(fd);
    lock.lock();
    closing_ = false;
    changed_.notify_all();
  }
}

}  // namespace engine
