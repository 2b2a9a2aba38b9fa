#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/SceneTree.h"

namespace engine {

// What a script drives: the frame loop, the tree, the fake clock and the screen.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual SceneTree& tree() = 0;
  virtual Console& console() = 0;
  // Runs n frames of the fixed headless frame time (or real frames in a window).
  virtual void run_frames(long n) = 0;
  virtual bool screenshot(const std::filesystem::path& file) = 0;
  // Null when the run has no fake clock.
  virtual FakeClock* fake_clock() = 0;
};

// Replays a script: one command a line, "#" starts a comment. The first failing command stops
// the run; run() then returns false and `error()` names the line.
//
//   wait SECONDS | frames N
//   tap X Y | press X Y | move X Y | release X Y
//   tap-node NAME [DX DY]      NAME may be a path A/B, in double quotes when it holds spaces
//   press-node NAME [DX DY]    a press there, held until a release
//   expect-node NAME | expect-no-node NAME | expect-text NAME "TEXT"
//   type "TEXT" | key NAME | focus out | focus in | clock +SECONDS
//   screenshot FILE.png | dump-tree
class ScriptRunner final {
 public:
  explicit ScriptRunner(ScriptHost& host) : host_(host) {}

  // True when every line passed, or the tree quit before the rest ran.
  bool run_file(const std::filesystem::path& file);
  bool run_text(const std::string& text, const std::string& source = "script");
  const std::string& error() const { return error_; }

  // Splits a line into words; double quotes group words, a backslash escapes a quote.
  static std::vector<std::string> tokenize(const std::string& line, bool& ok);

  // The first visible node of that name or path, in tree order.
  Node* find_visible(const std::string& path) const;
  // Where a tap on that node lands: the part of it that shows; none, with `why` set, when no
  // part of it shows.
  std::optional<Rect> tap_area(const std::string& path, std::string& why) const;

 private:
  // Runs one command through the table of commands; false, with `why` set, when it fails.
  bool run_command(const std::vector<std::string>& words, std::string& why);
  // The commands, each given the line's words (the name first) after its count was checked.
  bool run_frames(const std::vector<std::string>& w, std::string& why);
  bool run_pointer(const std::vector<std::string>& w, std::string& why);
  bool run_tap_node(const std::vector<std::string>& w, std::string& why);
  bool run_zoom(const std::vector<std::string>& w, std::string& why);
  bool run_expect_node(const std::vector<std::string>& w, std::string& why);
  bool run_expect_text(const std::vector<std::string>& w, std::string& why);
  bool run_type(const std::vector<std::string>& w, std::string& why);
  bool run_key(const std::vector<std::string>& w, std::string& why);
  bool run_focus(const std::vector<std::string>& w, std::string& why);
  bool run_clock(const std::vector<std::string>& w, std::string& why);
  bool run_screenshot(const std::vector<std::string>& w, std::string& why);
  bool run_dump_tree(const std::vector<std::string>& w, std::string& why);
  void tap_at(Vec2 p);
  void pointer(PointerEvent::Type type, Vec2 p);

  ScriptHost& host_;
  std::string error_;
  bool held_ = false;
};

}  // namespace engine
