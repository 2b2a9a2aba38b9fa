/*
 * Writes each line to a stream, or stores it instead while capture is on; with a null stream an
 * uncaptured line is dropped.
 */
#include "engine/core/Console.h"

#include <algorithm>
#include <iostream>

namespace engine {

Console::Console(std::ostream* out) : out_(out) {}

Console::Console() : Console(&std::cout) {}

void Console::print(std::string_view line) {
  if (capture_) {
    captured_.emplace_back(line);
    return;
  }
  if (out_ != nullptr) {
    *out_ << line << '\n';
    // Flushed per line, so output does not wait in the stream's buffer.
    out_->flush();
  }
}

bool Console::has_line(std::string_view line) const {
  return std::find(captured_.begin(), captured_.end(), line) != captured_.end();
}

}  // namespace engine
