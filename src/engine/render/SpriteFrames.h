#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// One named animation of an animation set: its frames (picture asset paths) in order.
struct SpriteAnimation {
  std::string name;
  std::vector<std::string> frames;
  // Frames per second; above 0.
  double fps = 0.0;
  bool loop = true;
};

// An animation set: named animations in the order the file lists them. The file is JSON:
//   {"animations": [{"name": "Idle", "frames": ["Animals/Cow/Idle0.svg", ...], "fps": 4,
//                    "loop": true}, ...]}
// Every key is required; names are unique; each animation has at least one frame.
class SpriteFrames final {
 public:
  // Reads an animation set from its JSON text; none, with `error` set to one line, when the text
  // is not one. Frame paths are checked to stay inside the assets folder (no "..", not absolute).
  static std::optional<SpriteFrames> parse(std::string_view json_text, std::string& error);

  const std::vector<SpriteAnimation>& animations() const { return animations_; }
  // The animation of that name, or null; valid as long as this set.
  const SpriteAnimation* find(std::string_view name) const;
  // The first frame of the first animation, or empty text for a set without animations.
  std::string first_frame() const;

 private:
  std::vector<SpriteAnimation> animations_;
};

// Animation sets loaded once per asset path and shared, like pictures.
class SpriteFramesCache final {
 public:
  explicit SpriteFramesCache(std::filesystem::path assets_dir);

  // The set an asset path names; null, with `error` set when given, when the path leaves the
  // assets folder, the file cannot be read or it is not an animation set. Failures are cached
  // too, so a broken file is reported once per path.
  std::shared_ptr<const SpriteFrames> get(const std::string& asset_path,
                                          std::string* error = nullptr);

 private:
  struct Entry {
    std::shared_ptr<const SpriteFrames> frames;
    std::string error;
  };
  std::filesystem::path assets_dir_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
