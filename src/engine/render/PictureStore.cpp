/*
 * Turns an asset path and a size into pixels, through a cache on disk when there is one. make()
 * resolves the path, reads the source file, looks up a digest of its contents and rasterises only
 * on a miss, storing the result for next time. make_all() does this for a list and reports
 * progress. Callers should build their keys with key_of(), which makes equal requests compare
 * equal.
 */
#include "engine/render/PictureStore.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sodium.h>

#include <cstring>

#include "engine/io/AssetPath.h"
#include "engine/io/AtomicFile.h"

namespace engine {
namespace {

// The case counts: a name ending in ".SVG" is not taken for one.
bool is_svg(const std::string& path) {
  return path.size() >= 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
}

// What makes the pixels: the source bytes, the size asked for and the rasteriser's version.
PictureCache::Digest digest_of(const PictureKey& key, const std::string& bytes) {
  // The version of the library loaded at run time, so replacing it leads to new digests and new
  // pictures.
  const SDL_version* image = IMG_Linked_Version();
  const std::int32_t parts[] = {static_cast<std::int32_t>(PictureCache::format_version),
                                image->major,
                                image->minor,
                                image->patch,
                                key.width,
                                key.height};
  PictureCache::Digest out{};
  crypto_generichash_state state;
  crypto_generichash_init(&state, nullptr, 0, out.size());
  // The numbers have a fixed length and go in before the file's bytes. Changing their order or
  // type changes every digest, and the files already cached would no longer be found.
  crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(parts), sizeof parts);
  crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(bytes.data()),
                            bytes.size());
  crypto_generichash_final(&state, out.data(), out.size());
  return out;
}

std::optional<Picture> rasterise(const PictureKey& key, const std::string& bytes,
                                 std::string& error) {
  // The stream reads from bytes without copying, so it is closed before this function returns.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (rw == nullptr) {
    error = SDL_GetError();
    return std::nullopt;
  }
  // The type by the name's extension, as IMG_Load gives it (the decoders check the bytes).
  const std::string type = std::filesystem::path(key.path).extension().string();
  // A width above zero picks the SVG loader, and key_of() gives one only to SVG paths. The other
  // loader wants the type without its dot, "png" for ".png"; its 0 leaves the stream open, so both
  // ways share the close below.
  SDL_Surface* made = key.width > 0
                          ? IMG_LoadSizedSVG_RW(rw, key.width, key.height)
                          : IMG_LoadTyped_RW(rw, 0, type.empty() ? nullptr : type.c_str() + 1);
  SDL_RWclose(rw);
  if (made == nullptr) {
    error = IMG_GetError();
    return std::nullopt;
  }
  // One layout for every picture (what the SVG and PNG decoders give already).
  SDL_Surface* rgba = made->format->format == SDL_PIXELFORMAT_RGBA32
                          ? made
                          : SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_RGBA32, 0);
  // A conversion makes a second surface, and the first is freed even when the conversion failed;
  // without one both names mean the same surface, which is still needed.
  if (rgba != made) SDL_FreeSurface(made);
  if (rgba == nullptr || SDL_LockSurface(rgba) != 0) {
    error = SDL_GetError();
    if (rgba != nullptr) SDL_FreeSurface(rgba);
    return std::nullopt;
  }
  const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  Picture p{.width = rgba->w,
            .height = rgba->h,
            .opaque = false,
            .pixels = std::vector<std::uint8_t>(row * static_cast<std::size_t>(rgba->h))};
  // Row by row, because a surface's pitch may be larger than its row and Picture has no padding.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(p.pixels.data() + row * static_cast<std::size_t>(y),
                static_cast<const std::uint8_t*>(rgba->pixels) +
                    static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  p.opaque = all_covered(p.pixels);
  return p;
}

}  // namespace

PictureStore::PictureStore(std::filesystem::path assets_dir,
                           std::optional<std::filesystem::path> cache_dir)
    : assets_dir_(std::move(assets_dir)) {
  static_cast<void>(IMG_Init(IMG_INIT_PNG));
  // digest_of() needs the library started. If that fails there is no cache, and each make()
  // rasterises afresh.
  if (cache_dir && sodium_init() >= 0)
    cache_ = std::make_unique<PictureCache>(std::move(*cache_dir));
}

// A size that does not apply is dropped, so a PNG asked for at 64 x 64 and at 32 x 32 shares one
// key and is made once for both.
PictureKey PictureStore::key_of(const std::string& asset_path, int width, int height) {
  if (width > 0 && height > 0 && is_svg(asset_path)) return {asset_path, width, height};
  return {asset_path, 0, 0};
}

std::optional<Picture> PictureStore::make(const PictureKey& key, std::string& error) const {
  const auto file = resolve_asset_path(assets_dir_, key.path);
  if (!file) {
    error = "refused path";
    return std::nullopt;
  }
  // Read even when the picture is cached, since the digest covers the contents: an edited asset
  // misses its old entry.
  const auto bytes = read_file(*file);
  if (!bytes) {
    error = "cannot read the file";
    return std::nullopt;
  }
  if (!cache_) return rasterise(key, *bytes, error);
  const PictureCache::Digest digest = digest_of(key, *bytes);
  if (auto kept = cache_->read(digest)) return kept;
  auto made = rasterise(key, *bytes, error);
  // A failure is not stored, so the next call tries again.
  if (made) cache_->write(digest, *made);
  return made;
}

// A picture that fails is left out and its error dropped, so the result can be shorter than keys,
// and each entry carries its own key. done is called after failures too: three keys report about
// 0.33, 0.67 and 1. With no keys it is not called.
PreparedPictures PictureStore::make_all(const std::vector<PictureKey>& keys,
                                        const std::function<void(float)>& done) const {
  PreparedPictures out;
  out.reserve(keys.size());
  std::string error;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (auto p = make(keys[i], error)) out.emplace_back(keys[i], std::move(*p));
    if (done) done(static_cast<float>(i + 1) / static_cast<float>(keys.size()));
  }
  return out;
}

}  // namespace engine
