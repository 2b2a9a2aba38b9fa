#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/PictureCache.h"

namespace engine {

// Pictures made ahead of need, on a worker, for the renderer to take.
using PreparedPictures = std::vector<std::pair<PictureKey, Picture>>;

// Makes the pixels of asset pictures on any thread: read from the cache folder when it holds a
// sound copy, else rasterised (and a copy queued for the cache). Both ways end in the same RGBA
// bytes, so a run that reads the cache draws exactly what one that rasterises draws.
class PictureStore final {
 public:
  // The folder of the cache directory it keeps its copies in.
  static constexpr const char* cache_folder = "pictures";

  // No cache folder: every picture is rasterised. Sets up the decoders on this thread, before
  // any worker uses the store.
  PictureStore(std::filesystem::path assets_dir, std::optional<std::filesystem::path> cache_dir);

  // The key a request is cached under: the size counts only for an SVG asked at a size.
  static PictureKey key_of(const std::string& asset_path, int width, int height);

  // Any thread. None, with `error` set, when the path is refused or the file cannot be read or
  // decoded.
  std::optional<Picture> make(const PictureKey& key, std::string& error) const;
  // Any thread: the ones that fail are left out (the main loop asks again and says why).
  // `done` hears the share made so far, 0 to 1, after each picture.
  PreparedPictures make_all(const std::vector<PictureKey>& keys,
                            const std::function<void(float)>& done = {}) const;

  // Null without a cache folder.
  PictureCache* cache() { return cache_.get(); }

 private:
  std::filesystem::path assets_dir_;
  std::unique_ptr<PictureCache> cache_;
};

}  // namespace engine
