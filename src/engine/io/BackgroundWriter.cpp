#include "engine/io/BackgroundWriter.h"

#include <iostream>

#include "engine/io/AtomicFile.h"
#include "engine/io/DataDir.h"

namespace engine {

BackgroundWriter::BackgroundWriter() : thread_([this] { run(); }) {}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void BackgroundWriter::write(std::filesystem::path file, std::string bytes) {
  {
    std::lock_guard lock(mutex_);
    queue_.emplace_back(std::move(file), std::move(bytes));
  }
  changed_.notify_all();
}

void BackgroundWriter::flush() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

void BackgroundWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;
    auto [file, bytes] = std::move(queue_.front());
    queue_.pop_front();
    writing_ = true;
    lock.unlock();
    std::string error = "cannot create its folder";
    const bool ok = ensure_dir(file.parent_path()) && write_file_atomic(file, bytes, &error);
    lock.lock();
    writing_ = false;
    if (!ok && !failure_told_) {
      failure_told_ = true;
      std::cerr << "cache: cannot write " << file.string() << (error.empty() ? "" : ": ") << error
                << "; it is made anew each run\n";
    }
    changed_.notify_all();
  }
}

}  // namespace engine
