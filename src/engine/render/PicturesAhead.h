#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/BackgroundTask.h"
#include "engine/render/PictureStore.h"

namespace engine {

// Pictures made on a worker before there is a renderer to take them: the first screen's, while
// the window opens. Its store is its own, over the renderer's cache folder; keep it until the
// program ends, so that the copies it queued for the cache are written.
class PicturesAhead final {
 public:
  // Starts making `keys` at once. `cache_dir` as the renderer is given it.
  PicturesAhead(std::filesystem::path assets_dir,
                const std::optional<std::filesystem::path>& cache_dir,
                std::vector<PictureKey> keys);

  // Waits for the worker: the pictures made, for Renderer::adopt (once).
  PreparedPictures take();

 private:
  PictureStore store_;
  BackgroundTask<PreparedPictures> task_;
};

}  // namespace engine
