#include "engine/app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

namespace engine {
namespace {

bool number(const std::string& text, double& out) {
  const char* begin = text.data();
  if (!text.empty() && text[0] == '+') ++begin;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Depth-first in tree order; a path "A/B" is a node B below a node A.
Node* find_in(Node& from, const std::vector<std::string>& parts, std::size_t at) {
  for (const auto& c : from.children()) {
    if (!c->visible()) continue;
    if (c->name() == parts[at]) {
      if (at + 1 == parts.size()) return c.get();
      if (Node* deeper = find_in(*c, parts, at + 1)) return deeper;
    }
    if (Node* found = find_in(*c, parts, at)) return found;
  }
  return nullptr;
}

void dump(Node& node, int depth, Console& console) {
  if (!node.visible()) return;
  std::ostringstream line;
  line << std::string(static_cast<std::size_t>(depth) * 2, ' ') << node.name() << " ("
       << node.class_name() << ")";
  if (auto r = node.screen_rect())
    line << " [" << r->x << ", " << r->y << ", " << r->w << " x " << r->h << "]";
  if (auto t = node.shown_text(); t && !t->empty()) line << " \"" << *t << "\"";
  console.print(line.str());
  for (const auto& c : node.children()) dump(*c, depth + 1, console);
}

}  // namespace

std::vector<std::string> ScriptRunner::tokenize(const std::string& line, bool& ok) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  bool quoted = false;
  ok = true;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        word += line[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
    } else if (c == '"') {
      quoted = true;
      in_word = true;
    } else if (c == '#' && !in_word) {
      break;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (in_word) words.push_back(std::move(word));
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
  while (std::getline(lines, line)) {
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
    error_ = source + ":" + std::to_string(number_of_line) + ": " + why + " (" + line + ")";
    return false;
  }
  return true;
}

Node* ScriptRunner::find_visible(const std::string& path) const {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(path);
  while (std::getline(in, part, '/'))
    if (!part.empty()) parts.push_back(part);
  if (parts.empty()) return nullptr;
  Node* n = find_in(host_.tree().root(), parts, 0);
  return n != nullptr && n->is_visible_in_tree() ? n : nullptr;
}

void ScriptRunner::pointer(PointerEvent::Type type, Vec2 p) {
  if (type == PointerEvent::Type::Press) held_ = true;
  if (type == PointerEvent::Type::Release) held_ = false;
  host_.tree().push_input(InputEvent::make_pointer(type, p, held_));
  host_.run_frames(1);
}

void ScriptRunner::tap_at(Vec2 p) {
  pointer(PointerEvent::Type::Press, p);
  pointer(PointerEvent::Type::Release, p);
}

bool ScriptRunner::run_command(const std::vector<std::string>& w, std::string& why) {
  const std::string& cmd = w[0];
  auto args = [&](std::size_t n) {
    if (w.size() - 1 == n) return true;
    why = cmd + " takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments");
    return false;
  };
  auto xy = [&](std::size_t at, Vec2& out) {
    double x = 0;
    double y = 0;
    if (!number(w[at], x) || !number(w[at + 1], y)) {
      why = "coordinates must be numbers";
      return false;
    }
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
  };

  if (cmd == "wait" || cmd == "frames") {
    double v = 0;
    if (!args(1)) return false;
    if (!number(w[1], v) || v < 0) {
      why = cmd + " needs a number that is not negative";
      return false;
    }
    // About 190 days of frames; a larger count would not fit the cast below.
    constexpr double most_frames = 1e9;
    const double frames = cmd == "wait" ? std::ceil(v * 60.0 - 1e-9) : v;
    if (!(frames <= most_frames)) {
      why = cmd + " runs at most 1e9 frames";
      return false;
    }
    host_.run_frames(static_cast<long>(frames));
    return true;
  }
  if (cmd == "tap" || cmd == "press" || cmd == "move" || cmd == "release") {
    Vec2 p;
    if (!args(2) || !xy(1, p)) return false;
    if (cmd == "tap") tap_at(p);
    if (cmd == "press") pointer(PointerEvent::Type::Press, p);
    if (cmd == "move") pointer(PointerEvent::Type::Motion, p);
    if (cmd == "release") pointer(PointerEvent::Type::Release, p);
    return true;
  }
  if (cmd == "tap-node") {
    if (w.size() != 2 && w.size() != 4) {
      why = "tap-node takes a name and an optional DX DY";
      return false;
    }
    Vec2 d;
    if (w.size() == 4 && !xy(2, d)) return false;
    Node* n = find_visible(w[1]);
    if (n == nullptr) {
      why = "no visible node " + w[1];
      return false;
    }
    const auto r = n->screen_rect();
    if (!r) {
      why = "node " + w[1] + " covers no area";
      return false;
    }
    tap_at(r->center() + d);
    return true;
  }
  if (cmd == "expect-node" || cmd == "expect-no-node") {
    if (!args(1)) return false;
    const bool found = find_visible(w[1]) != nullptr;
    if (found == (cmd == "expect-node")) return true;
    why = found ? "node " + w[1] + " is visible" : "no visible node " + w[1];
    return false;
  }
  if (cmd == "expect-text") {
    if (!args(2)) return false;
    Node* n = find_visible(w[1]);
    if (n == nullptr) {
      why = "no visible node " + w[1];
      return false;
    }
    const auto text = n->shown_text();
    if (text && *text == w[2]) return true;
    why = "node " + w[1] + " shows \"" + text.value_or("") + "\", not \"" + w[2] + "\"";
    return false;
  }
  if (cmd == "type") {
    if (!args(1)) return false;
    host_.tree().push_input(InputEvent::make_text(w[1]));
    host_.run_frames(1);
    return true;
  }
  if (cmd == "key") {
    if (!args(1)) return false;
    host_.tree().push_input(InputEvent::make_key(w[1], true));
    host_.tree().push_input(InputEvent::make_key(w[1], false));
    host_.run_frames(1);
    return true;
  }
  if (cmd == "focus") {
    if (!args(1)) return false;
    if (w[1] != "out" && w[1] != "in") {
      why = "focus takes out or in";
      return false;
    }
    host_.tree().notify_focus(w[1] == "in");
    host_.run_frames(1);
    return true;
  }
  if (cmd == "clock") {
    double s = 0;
    if (!args(1)) return false;
    if (w[1].empty() || w[1][0] != '+' || !number(w[1], s)) {
      why = "clock takes +SECONDS";
      return false;
    }
    FakeClock* clock = host_.fake_clock();
    if (clock == nullptr) {
      why = "clock needs --fake-clock";
      return false;
    }
    clock->jump(s);
    return true;
  }
  if (cmd == "screenshot") {
    if (!args(1)) return false;
    if (host_.screenshot(w[1])) return true;
    why = "cannot write " + w[1];
    return false;
  }
  if (cmd == "dump-tree") {
    if (!args(0)) return false;
    dump(host_.tree().root(), 0, host_.console());
    return true;
  }
  why = "unknown command " + cmd;
  return false;
}

}  // namespace engine
