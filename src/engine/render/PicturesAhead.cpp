/*
 * Makes pictures on a background task at construction and hands them over once it is done.
 */
#include "engine/render/PicturesAhead.h"

namespace engine {

// The task uses store_ at once, so store_ must be declared before it.
PicturesAhead::PicturesAhead(std::filesystem::path assets_dir,
                             const std::optional<std::filesystem::path>& cache_dir,
                             std::vector<PictureKey> keys)
    : store_(std::move(assets_dir),
             cache_dir ? std::optional(*cache_dir / PictureStore::cache_folder) : std::nullopt),
      task_([this, keys = std::move(keys)](const auto&) { return store_.make_all(keys); }) {}

PreparedPictures PicturesAhead::take() {
  task_.wait();
  return task_.take();
}

}  // namespace engine
