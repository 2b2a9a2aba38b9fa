/*
 * Turns JSON text into a checked list of named animations and caches the outcome per asset path.
 * Parsing is all or nothing: the first problem sets a one-line error and discards what was read so
 * far. The cache resolves the path, reads the file and parses it on the first request, then
 * answers later ones from the stored entry.
 */
#include "engine/render/SpriteFrames.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "engine/io/AssetPath.h"
#include "engine/io/AtomicFile.h"

namespace engine {
namespace {

using nlohmann::json;

// Returns false so that a check can set the error and leave in one statement.
bool fail(std::string& error, std::string line) {
  error = std::move(line);
  return false;
}

bool read_animation(const json& a, std::size_t index, SpriteAnimation& out, std::string& error) {
  // Errors use the zero-based position until the name has been read, and the name after that.
  const std::string where = "animation " + std::to_string(index);
  if (!a.is_object()) return fail(error, where + " is not an object");
  for (const auto& [key, value] : a.items()) {
    // Unknown keys are refused, so a misspelt one is reported by name before any missing key is.
    if (key != "name" && key != "frames" && key != "fps" && key != "loop")
      return fail(error, where + ": unknown key \"" + key + "\"");
  }
  const auto name = a.find("name");
  if (name == a.end() || !name->is_string() || name->get<std::string>().empty())
    return fail(error, where + ": \"name\" must be a non-empty text");
  out.name = name->get<std::string>();
  const std::string named = "animation \"" + out.name + "\"";

  const auto frames = a.find("frames");
  if (frames == a.end() || !frames->is_array() || frames->empty())
    return fail(error, named + ": \"frames\" must be a non-empty list of picture paths");
  for (const auto& f : *frames) {
    // A frame path is checked against a stand-in folder: only its form matters here.
    if (!f.is_string() || !resolve_asset_path("assets", f.get<std::string>()))
      return fail(error, named + ": a frame is not a picture path inside the assets folder");
    out.frames.push_back(f.get<std::string>());
  }

  const auto fps = a.find("fps");
  // The type is tested first because get<double>() throws on a value that is not a number.
  if (fps == a.end() || !fps->is_number() || !std::isfinite(fps->get<double>()) ||
      fps->get<double>() <= 0.0)
    return fail(error, named + ": \"fps\" must be a number above 0");
  out.fps = fps->get<double>();

  const auto loop = a.find("loop");
  if (loop == a.end() || !loop->is_boolean())
    return fail(error, named + ": \"loop\" must be true or false");
  out.loop = loop->get<bool>();
  return true;
}

}  // namespace

std::optional<SpriteFrames> SpriteFrames::parse(std::string_view json_text, std::string& error) {
  const json doc = json::parse(json_text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    error = "not JSON text";
    return std::nullopt;
  }
  // The size check together with contains() rules out extra keys. contains() must also precede the
  // lookup, since operator[] on a const object requires the key to exist.
  if (!doc.is_object() || doc.size() != 1 || !doc.contains("animations") ||
      !doc["animations"].is_array()) {
    error = "expected one key, \"animations\", holding a list";
    return std::nullopt;
  }
  SpriteFrames set;
  std::set<std::string, std::less<>> names;
  std::size_t index = 0;
  for (const auto& a : doc["animations"]) {
    SpriteAnimation anim;
    if (!read_animation(a, index++, anim, error)) return std::nullopt;
    // find() returns the first match, so a second animation of the same name could never be
    // reached.
    if (!names.insert(anim.name).second) {
      error = "animation \"" + anim.name + "\" is named twice";
      return std::nullopt;
    }
    set.animations_.push_back(std::move(anim));
  }
  return set;
}

// The pointer leads into animations_, so it must not outlive the set.
const SpriteAnimation* SpriteFrames::find(std::string_view name) const {
  for (const auto& a : animations_)
    if (a.name == name) return &a;
  return nullptr;
}

std::string SpriteFrames::first_frame() const {
  // front() on the frames is sound because read_animation() refuses an empty list; only the list
  // of animations may be empty.
  return animations_.empty() ? std::string() : animations_.front().frames.front();
}

SpriteFramesCache::SpriteFramesCache(std::filesystem::path assets_dir)
    : assets_dir_(std::move(assets_dir)) {}

std::shared_ptr<const SpriteFrames> SpriteFramesCache::get(const std::string& asset_path,
                                                           std::string* error) {
  auto it = entries_.find(asset_path);
  if (it == entries_.end()) {
    // The entry is stored whichever branch runs, with either frames or an error filled in. A file
    // changed later is therefore not read again by this cache.
    Entry entry;
    const auto file = resolve_asset_path(assets_dir_, asset_path);
    if (!file) {
      entry.error = "refused path " + asset_path;
    } else if (const auto text = read_file(*file); !text) {
      entry.error = "cannot read " + asset_path;
    } else if (auto set = SpriteFrames::parse(*text, entry.error)) {
      entry.frames = std::make_shared<const SpriteFrames>(std::move(*set));
    } else {
      // Puts the path before the parser's message, as in: cow.json: animation "Idle": "fps" must
      // be a number above 0.
      entry.error = asset_path + ": " + entry.error;
    }
    it = entries_.emplace(asset_path, std::move(entry)).first;
  }
  // Runs for cached entries too, so a repeated request gets the same error again, and a success
  // clears the caller's text.
  if (error != nullptr) *error = it->second.error;
  return it->second.frames;
}

}  // namespace engine
