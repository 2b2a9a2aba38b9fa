#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's console: one line per print, to standard output. Tests turn on capture to read the
// lines back instead.
class Console final {
 public:
  explicit Console(std::ostream* out);
  Console();

  void print(std::string_view line);

  void set_capture(bool capture) { capture_ = capture; }
  const std::vector<std::string>& captured() const { return captured_; }
  void clear_captured() { captured_.clear(); }
  // True when some captured line equals `line` exactly.
  bool has_line(std::string_view line) const;

 private:
  std::ostream* out_;
  bool capture_ = false;
  std::vector<std::string> captured_;
};

}  // namespace engine
