/*
 * Turns each write into a job that owns its path and bytes, so nothing of the caller's needs to
 * outlive the call.
 */
#include "engine/io/BackgroundWriter.h"

#include <iostream>

#include "engine/io/AtomicFile.h"
#include "engine/io/DataDir.h"

namespace engine {

void BackgroundWriter::write(std::filesystem::path file, std::string bytes) {
  queue_.post([this, file = std::move(file), bytes = std::move(bytes)] {
    // Stands when ensure_dir() fails, as write_file_atomic() is then not called.
    std::string error = "cannot create its folder";
    const bool ok = ensure_dir(file.parent_path()) && write_file_atomic(file, bytes, &error);
    if (!ok && !failure_told_) {
      failure_told_ = true;
      std::cerr << "cache: cannot write " << file.string() << (error.empty() ? "" : ": ") << error
                << "; it is made anew each run\n";
    }
  });
}

}  // namespace engine
