/*
 * Plays a script against a ScriptHost, line by line. A file is read whole and passed to
 * run_text(), which splits each line into words and hands them to run_command(), where a table
 * picks the method to run. Commands that feed input queue it in the host's tree and then run a
 * frame, so the next command meets the result. A failing command puts its reason in `why`, and
 * run_text() adds the source and line number to make `error_`. The pointer commands share `held_`,
 * which lasts from one line to the next.
 */
#include "engine/app/ScriptRunner.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string_view>

#include "engine/core/RealText.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// A leading plus is dropped before the conversion. Infinities and NaN are refused, so callers can
// compare the value without a case for them; `out` keeps its old value on failure.
bool number(const std::string& text, double& out) {
  const auto value = read_real(text.starts_with('+') ? std::string_view(text).substr(1) : text);
  if (!value || !std::isfinite(*value)) return false;
  out = *value;
  return true;
}

// Depth-first in tree order; a path "A/B" is a node B below a node A.
Node* find_in(Node& from, const std::vector<std::string>& parts, std::size_t at) {
  // Only children are compared, so the starting node itself is never a match. A hidden child is
  // passed over with everything below it.
  for (const auto& c : from.children()) {
    if (!c->visible()) continue;
    if (c->name() == parts[at]) {
      if (at + 1 == parts.size()) return c.get();
      // When the rest of the path is not below this match, the search goes on: with two nodes A of
      // which only the second holds a B, "A/B" still finds that B. B may sit at any depth below A,
      // because the call searches the whole subtree.
      if (Node* deeper = find_in(*c, parts, at + 1)) return deeper;
    }
    if (Node* found = find_in(*c, parts, at)) return found;
  }
  return nullptr;
}

// Prints one line a node, indented by two spaces a level, parents before children. A hidden node
// ends its branch, so the output shows the nodes that find_in() can reach, and the root.
void dump(Node& node, int depth, Console& console) {
  if (!node.visible()) return;
  std::ostringstream line;
  line << std::string(static_cast<std::size_t>(depth) * 2, ' ') << node.name() << " ("
       << node.class_name() << ")";
  if (auto r = node.screen_rect()) {
    line << " [" << r->x << ", " << r->y << ", " << r->w << " x " << r->h << "]";
    // Through a camera, also where it shows on the frame.
    if (const auto view = node.view_in_tree(); view && *view != View{}) {
      const Rect f = view->to_frame(*r);
      line << " on screen [" << f.x << ", " << f.y << ", " << f.w << " x " << f.h << "]";
    }
  }
  if (auto t = node.shown_text(); t && !t->empty()) line << " \"" << *t << "\"";
  if (const std::string s = node.state_text(); !s.empty()) line << " {" << s << "}";
  console.print(line.str());
  for (const auto& c : node.children()) dump(*c, depth + 1, console);
}

}  // namespace

// `in_word` is kept apart from `word` being empty, so that "" yields an empty word. Quotes may
// open inside a word: ab"c d" gives the single word abc d. The `ok` flag turns false only for a
// quote left open at the end.
std::vector<std::string> ScriptRunner::tokenize(const std::string& line, bool& ok) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  bool quoted = false;
  ok = true;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // Inside quotes a backslash counts only before n, a quote or another backslash; before other
      // characters it stays in the text as it is.
      if (c == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
        word += '\n';
        ++i;
      } else if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        word += line[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
    } else if (c == '"') {
      quoted = true;
      // Without this, a "#" or a space after an empty pair of quotes would lose the word.
      in_word = true;
    } else if (c == '#' && !in_word) {
      // Only a "#" between words starts a comment, so a#b stays one word.
      break;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (in_word) words.push_back(std::move(word));
      // A moved-from string has unspecified contents, so it is emptied before the next word.
      word.clear();
      in_word = false;
    } else {
      word += c;
      in_word = true;
    }
  }
  if (quoted) ok = false;
  if (in_word) words.push_back(std::move(word));
  return words;
}

// A file that cannot be opened gives an error without a line number. An empty one passes, as it
// holds no command to fail.
bool ScriptRunner::run_file(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    error_ = file.string() + ": cannot read the script";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return run_text(text.str(), file.string());
}

bool ScriptRunner::run_text(const std::string& text, const std::string& source) {
  std::istringstream lines(text);
  std::string line;
  int number_of_line = 0;
  // A quit (the window closed, a signal) ends the script where it stands, as it ends the game.
  while (!host_.tree().quit_requested() && std::getline(lines, line)) {
    // Blank and comment lines count too, so the number matches the one an editor shows.
    ++number_of_line;
    bool ok = true;
    const auto words = tokenize(line, ok);
    std::string why;
    if (!ok) {
      why = "unclosed quote";
    } else if (words.empty()) {
      continue;
    } else if (run_command(words, why)) {
      continue;
    }
    // Reads like "script:3: no visible node Shop (tap-node Shop)".
    error_ = source + ":" + std::to_string(number_of_line) + ": " + why + " (" + line + ")";
    return false;
  }
  return true;
}

// Empty parts are dropped, so "/A//B/" means the same as "A/B", and a path of slashes alone finds
// nothing. The tree keeps owning the node returned.
Node* ScriptRunner::find_visible(const std::string& path) const {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(path);
  while (std::getline(in, part, '/'))
    if (!part.empty()) parts.push_back(part);
  if (parts.empty()) return nullptr;
  Node* n = find_in(host_.tree().root(), parts, 0);
  // find_in() does not test the root's own visibility, so the node found is asked once more.
  return n != nullptr && n->is_visible_in_tree() ? n : nullptr;
}

// `held_` changes before the event is made, so a press already carries true and a release false. A
// move carries whichever the last press or release left.
void ScriptRunner::pointer(PointerEvent::Type type, Vec2 p) {
  if (type == PointerEvent::Type::Press) held_ = true;
  if (type == PointerEvent::Type::Release) held_ = false;
  host_.tree().push_input(InputEvent::make_pointer(type, p, held_));
  host_.run_frames(1);
}

// Press and release fall in separate frames, so a tap takes two.
void ScriptRunner::tap_at(Vec2 p) {
  pointer(PointerEvent::Type::Press, p);
  pointer(PointerEvent::Type::Release, p);
}

namespace {

using Words = std::vector<std::string>;

// The caller makes sure that w[at] and w[at + 1] exist. `out` is set only when both are numbers.
bool point(const Words& w, std::size_t at, Vec2& out, std::string& why) {
  double x = 0;
  double y = 0;
  if (!number(w[at], x) || !number(w[at + 1], y)) {
    why = "coordinates must be numbers";
    return false;
  }
  out = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

}  // namespace

// `w` must hold at least the command's name; run_text() skips lines without words. The methods
// index `w` without checking its size, so a wrong count in the table would have them read past its
// end.
bool ScriptRunner::run_command(const Words& w, std::string& why) {
  struct Command {
    std::string_view name;
    // How many words follow the name; -1: the command checks them itself.
    int arguments;
    bool (ScriptRunner::*run)(const Words&, std::string&);
  };
  static constexpr Command commands[] = {
      {"wait", 1, &ScriptRunner::run_frames},
      {"frames", 1, &ScriptRunner::run_frames},
      {"tap", 2, &ScriptRunner::run_pointer},
      {"press", 2, &ScriptRunner::run_pointer},
      {"move", 2, &ScriptRunner::run_pointer},
      {"release", 2, &ScriptRunner::run_pointer},
      {"wheel", 3, &ScriptRunner::run_zoom},
      {"pinch", 3, &ScriptRunner::run_zoom},
      {"tap-node", -1, &ScriptRunner::run_tap_node},
      {"press-node", -1, &ScriptRunner::run_tap_node},
      {"expect-node", 1, &ScriptRunner::run_expect_node},
      {"expect-no-node", 1, &ScriptRunner::run_expect_node},
      {"expect-text", 2, &ScriptRunner::run_expect_text},
      {"type", 1, &ScriptRunner::run_type},
      {"key", 1, &ScriptRunner::run_key},
      {"focus", 1, &ScriptRunner::run_focus},
      {"clock", 1, &ScriptRunner::run_clock},
      {"screenshot", 1, &ScriptRunner::run_screenshot},
      {"dump-tree", 0, &ScriptRunner::run_dump_tree},
  };
  const std::string& cmd = w[0];
  for (const Command& c : commands) {
    if (c.name != cmd) continue;
    // For -1 this wraps to a huge value, which is not used because the sign is tested first.
    const auto n = static_cast<std::size_t>(c.arguments);
    if (c.arguments >= 0 && w.size() - 1 != n) {
      why = cmd + " takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments");
      return false;
    }
    return (this->*c.run)(w, why);
  }
  why = "unknown command " + cmd;
  return false;
}

bool ScriptRunner::run_frames(const Words& w, std::string& why) {
  double v = 0;
  if (!number(w[1], v) || v < 0) {
    why = w[0] + " needs a number that is not negative";
    return false;
  }
  // About 190 days of frames; a larger count would not fit the cast below.
  constexpr double most_frames = 1e9;
  // A wait is rounded up to whole frames: 0.5 s gives 30, and 0.01 s gives 0.6, so 1. The small
  // subtraction keeps a rounding error just above a whole number from adding a frame. A fraction
  // given to "frames" is cut off by the cast below.
  const double frames = w[0] == "wait" ? std::ceil(v * 60.0 - 1e-9) : v;
  // A huge wait can overflow to infinity in the product; it is refused here as well.
  if (!(frames <= most_frames)) {
    why = w[0] + " runs at most 1e9 frames";
    return false;
  }
  host_.run_frames(static_cast<long>(frames));
  return true;
}

bool ScriptRunner::run_pointer(const Words& w, std::string& why) {
  Vec2 p;
  if (!point(w, 1, p, why)) return false;
  const std::string& cmd = w[0];
  if (cmd == "tap") tap_at(p);
  if (cmd == "press") pointer(PointerEvent::Type::Press, p);
  if (cmd == "move") pointer(PointerEvent::Type::Motion, p);
  if (cmd == "release") pointer(PointerEvent::Type::Release, p);
  return true;
}

// The offset counts from the centre of the part that shows, not of the whole node. With a visible
// part at x 100, 40 wide, a DX of 10 lands at 130.
bool ScriptRunner::run_tap_node(const Words& w, std::string& why) {
  if (w.size() != 2 && w.size() != 4) {
    why = w[0] + " takes a name and an optional DX DY";
    return false;
  }
  Vec2 d;
  if (w.size() == 4 && !point(w, 2, d, why)) return false;
  const auto r = tap_area(w[1], why);
  if (!r) return false;
  if (w[0] == "tap-node")
    tap_at(r->center() + d);
  else
    pointer(PointerEvent::Type::Press, r->center() + d);
  return true;
}

// The order matters: the clip is applied in the node's own view, and only then is the rest mapped
// through the camera and cut to the frame. A row at y 400, 60 high, in a list that ends at 420
// keeps 20 of its height, so without a camera its centre is 410 and not 430.
std::optional<Rect> ScriptRunner::tap_area(const std::string& path, std::string& why) const {
  Node* n = find_visible(path);
  if (n == nullptr) {
    why = "no visible node " + path;
    return std::nullopt;
  }
  auto r = n->screen_rect();
  if (!r) {
    why = "node " + path + " covers no area";
    return std::nullopt;
  }
  // A row partly scrolled out of its list is tapped on the part that shows.
  if (const auto clip = n->clip_in_tree()) r = r->intersection(*clip);
  // Where it shows on the frame (through a camera), and the part of that on the frame.
  r = n->to_frame(*r).intersection({0.0f, 0.0f, static_cast<float>(Renderer::logical_width),
                                    static_cast<float>(Renderer::logical_height)});
  if (r->empty()) {
    why = "node " + path + " is scrolled out of view";
    return std::nullopt;
  }
  return r;
}

bool ScriptRunner::run_zoom(const Words& w, std::string& why) {
  Vec2 p;
  if (!point(w, 1, p, why)) return false;
  double amount = 0;
  // A pinch amount is a scale and has to be positive, while wheel steps may have either sign.
  if (!number(w[3], amount) || (w[0] == "pinch" && amount <= 0)) {
    why = w[0] == "pinch" ? "pinch needs a scale above 0" : "wheel needs a number of steps";
    return false;
  }
  // A notch up zooms in, as the platform reports the wheel (see App).
  host_.tree().push_input(
      w[0] == "wheel"
          ? InputEvent::make_scroll(p, static_cast<float>(-amount) * ScrollEvent::units_per_notch)
          : InputEvent::make_gesture(p, static_cast<float>(amount)));
  host_.run_frames(1);
  return true;
}

// Passes when the finding agrees with the command's name. A hidden node satisfies "expect-no-node"
// as an absent one does. No frame runs here, so a change that takes time needs a wait before it.
bool ScriptRunner::run_expect_node(const Words& w, std::string& why) {
  const bool found = find_visible(w[1]) != nullptr;
  if (found == (w[0] == "expect-node")) return true;
  why = found ? "node " + w[1] + " is visible" : "no visible node " + w[1];
  return false;
}

bool ScriptRunner::run_expect_text(const Words& w, std::string& why) {
  Node* n = find_visible(w[1]);
  if (n == nullptr) {
    why = "no visible node " + w[1];
    return false;
  }
  const auto text = n->shown_text();
  // The match is exact, case and line breaks included. A node with no text at all fails even
  // against "".
  if (text && *text == w[2]) return true;
  why = "node " + w[1] + " shows \"" + text.value_or("") + "\", not \"" + w[2] + "\"";
  return false;
}

// The whole text goes in as a single event. The command passes whether or not a node takes it.
bool ScriptRunner::run_type(const Words& w, std::string& /*why*/) {
  host_.tree().push_input(InputEvent::make_text(w[1]));
  host_.run_frames(1);
  return true;
}

// Down and up are queued together and reach the tree in the same frame, unlike a tap.
bool ScriptRunner::run_key(const Words& w, std::string& /*why*/) {
  host_.tree().push_input(InputEvent::make_key(w[1], true));
  host_.tree().push_input(InputEvent::make_key(w[1], false));
  host_.run_frames(1);
  return true;
}

bool ScriptRunner::run_focus(const Words& w, std::string& why) {
  if (w[1] != "out" && w[1] != "in") {
    why = "focus takes out or in";
    return false;
  }
  host_.tree().notify_focus(w[1] == "in");
  host_.run_frames(1);
  return true;
}

bool ScriptRunner::run_clock(const Words& w, std::string& why) {
  double s = 0;
  // The plus is required, though number() would do without it. The word can be empty when the
  // script gives "".
  if (w[1].empty() || w[1][0] != '+' || !number(w[1], s)) {
    why = "clock takes +SECONDS";
    return false;
  }
  FakeClock* clock = host_.fake_clock();
  if (clock == nullptr) {
    why = "clock needs --fake-clock";
    return false;
  }
  // No frame runs here; the tree meets the new time when a later command runs one.
  clock->jump(s);
  return true;
}

// The path is passed on as written, not joined to the script's folder.
bool ScriptRunner::run_screenshot(const Words& w, std::string& why) {
  if (host_.screenshot(w[1])) return true;
  why = "cannot write " + w[1];
  return false;
}

bool ScriptRunner::run_dump_tree(const Words& /*w*/, std::string& /*why*/) {
  dump(host_.tree().root(), 0, host_.console());
  return true;
}

}  // namespace engine
