#pragma once

#include <filesystem>
#include <string>

#include "engine/core/WorkQueue.h"

namespace engine {

// Writes files atomically (write_file_atomic) on a thread of its own, in the order given, for
// files nobody waits for: a cache the next run may read. The caller never waits for the disk.
class BackgroundWriter final {
 public:
  // Any thread. A write that fails is told once on stderr; the caller loses nothing but the copy.
  void write(std::filesystem::path file, std::string bytes);
  // Blocks until every write queued so far is done.
  void flush() { queue_.flush(); }

 private:
  // Read and set by the queue's jobs alone, one at a time.
  bool failure_told_ = false;
  // Last: it finishes every queued write before the fields its jobs use go.
  WorkQueue queue_;
};

}  // namespace engine
