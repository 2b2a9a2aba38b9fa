/*
 * Draws pictures, text, shapes and lights through SDL, either to a window or, headless, into a
 * memory surface whose bytes it also edits directly. Picture draws pass through copy, which
 * records them, blends them in place or cuts away what will not show, and then issue hands the
 * rest to SDL. A call made under a view converts its coordinates to the frame and runs again
 * without the view. Textures, texts, rounded shapes and glows are kept by key, so a repeated draw
 * reuses earlier work. SDL queues its commands, so direct writes to the surface flush that queue
 * first to keep the drawing order.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

// False when a draw of `dst` (turned about its centre) cannot touch a target of `width` x
// `height` (the logical frame unless given).
bool on_frame(const Rect& dst, double angle_degrees, int width = Renderer::logical_width,
              int height = Renderer::logical_height) {
  // A turned rectangle stays within half its diagonal of its centre. One of 30 by 40 has a half
  // diagonal of 25, so it may reach 10 further left and right and 5 further up and down.
  float reach_x = 0.0f;
  float reach_y = 0.0f;
  if (angle_degrees != 0.0) {
    const float half_diagonal = 0.5f * std::hypot(dst.w, dst.h);
    reach_x = half_diagonal - 0.5f * std::abs(dst.w);
    reach_y = half_diagonal - 0.5f * std::abs(dst.h);
  }
  // A negative width or height puts the far edge first, so each side is the smaller or larger of
  // the two. A rectangle that only touches the target's edge counts as off it.
  const float left = std::min(dst.x, dst.x + dst.w) - reach_x;
  const float top = std::min(dst.y, dst.y + dst.h) - reach_y;
  const float right = std::max(dst.x, dst.x + dst.w) + reach_x;
  const float bottom = std::max(dst.y, dst.y + dst.h) + reach_y;
  return right > 0.0f && bottom > 0.0f && left < static_cast<float>(width) &&
         top < static_cast<float>(height);
}

constexpr float pi = 3.14159265358979f;

SDL_Color to_sdl(Color c) { return {c.r, c.g, c.b, c.a}; }

void init_media() {
  if (TTF_WasInit() == 0) TTF_Init();
  static_cast<void>(IMG_Init(IMG_INIT_PNG));
}

// Byte arithmetic only (a wrapped sum is below either part), so it stays in byte-wide lanes.
std::uint8_t saturated_sum(std::uint8_t a, std::uint8_t b) {
  // 200 + 100 wraps to 44, which is below 200, so the mask is all ones and the result 255. 100 +
  // 50 does not wrap, the mask is 0 and 150 stays.
  const auto s = static_cast<std::uint8_t>(a + b);
  return static_cast<std::uint8_t>(s | -static_cast<std::uint8_t>(s < a));
}

// dst[i] = min(255, dst[i] + add[i]), in fixed runs of 16 the compiler turns into vector code.
void add_saturated(std::uint8_t* dst, const std::uint8_t* add, std::size_t n) {
  constexpr std::size_t span = 16;
  std::size_t i = 0;
  for (; i + span <= n; i += span)
    for (std::size_t k = 0; k < span; ++k) dst[i + k] = saturated_sum(dst[i + k], add[i + k]);
  // The bytes left over when n is no multiple of 16: for n = 20, one full run and then four single
  // bytes.
  for (; i < n; ++i) dst[i] = saturated_sum(dst[i], add[i]);
}

// Tint, alpha and blend mode belong to the SDL texture and not to the single copy, so all three
// are set before each one. Without that, a texture shared by several draws would keep the look of
// the last.
void issue(SDL_Renderer* renderer, const Renderer::Copy& c) {
  using Blend = Renderer::Copy::Blend;
  SDL_Texture* tex = c.texture->sdl();
  SDL_SetTextureColorMod(tex, c.modulate.r, c.modulate.g, c.modulate.b);
  SDL_SetTextureAlphaMod(tex, c.modulate.a);
  SDL_SetTextureBlendMode(tex, c.blend == Blend::None  ? SDL_BLENDMODE_NONE
                               : c.blend == Blend::Add ? SDL_BLENDMODE_ADD
                                                       : SDL_BLENDMODE_BLEND);
  const SDL_FRect d{c.dst.x, c.dst.y, c.dst.w, c.dst.h};
  // Source edges lose their fraction here, since SDL takes whole pixels. With no source the entire
  // texture is copied, and the null centre below turns it about the middle of its destination.
  SDL_Rect s{};
  if (c.src)
    s = {static_cast<int>(c.src->x), static_cast<int>(c.src->y), static_cast<int>(c.src->w),
         static_cast<int>(c.src->h)};
  SDL_RenderCopyExF(renderer, tex, c.src ? &s : nullptr, &d, c.angle_degrees, nullptr,
                    c.flip_h ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// A renderer that cannot be queried counts as software, which turns the splitting of copies off.
bool is_software(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::optional<std::filesystem::path> subfolder(const std::optional<std::filesystem::path>& dir,
                                               const char* name) {
  if (!dir) return std::nullopt;
  return *dir / name;
}

}  // namespace

// Takes over both pointers, which the destructor frees. A null surface means a window, and the
// rest of the class tells the two modes apart by it. The picture store is given the member
// assets_dir_ because the parameter has been moved from, so that member must stay declared before
// pictures_. Copies are split only for a window drawn by a GPU.
Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface, std::filesystem::path assets_dir,
                   std::optional<std::filesystem::path> cache_dir)
    : renderer_(renderer),
      surface_(surface),
      assets_dir_(std::move(assets_dir)),
      pictures_(assets_dir_, subfolder(cache_dir, PictureStore::cache_folder)),
      screens_(subfolder(cache_dir, "screens")),
      splits_copies_(surface == nullptr && !is_software(renderer)) {
  // Plain fills count on this mode, so code that switches to another one for a while sets it back.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<Renderer> Renderer::create_headless(
    std::filesystem::path assets_dir, std::optional<std::filesystem::path> cache_dir) {
  init_media();
  // RGBA32 lays the bytes out as R, G, B, A on any machine. The glow, multiply and read_pixel code
  // index the surface by that order.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, logical_width, logical_height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return nullptr;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    // No Renderer exists yet to own the surface, so it is freed by hand.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(
      new Renderer(renderer, surface, std::move(assets_dir), std::move(cache_dir)));
}

std::unique_ptr<Renderer> Renderer::create_for_window(
    SDL_Window* window, std::filesystem::path assets_dir,
    std::optional<std::filesystem::path> cache_dir) {
  init_media();
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Second try, for machines where no accelerated renderer can be made.
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) return nullptr;
  // SDL reads this hint when a texture is created, so it is set before the first one is.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Where the driver has vsync; a software renderer may not, and the loop paces itself then.
  SDL_RenderSetVSync(renderer, 1);
  SDL_RenderSetLogicalSize(renderer, logical_width, logical_height);
  return std::unique_ptr<Renderer>(
      new Renderer(renderer, nullptr, std::move(assets_dir), std::move(cache_dir)));
}

Renderer::~Renderer() {
  glows_.clear();
  light_picture_.reset();
  faces_.clear();
  texts_.clear();
  textures_.clear();
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
  // The software renderer draws into the surface, so the renderer goes first and the surface after
  // it.
  SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

// Fonts already opened stay in fonts_ under their size and weight, and rendered texts stay in
// texts_, so set the files before the first text is measured or drawn.
void Renderer::set_fonts(std::string regular, std::string bold) {
  font_regular_ = std::move(regular);
  font_bold_ = std::move(bold);
}

TTF_Font* Renderer::font(int size, bool bold) {
  const auto key = std::make_pair(size, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  // Bold text uses the regular file when no bold one is set.
  const std::string& file = bold && !font_bold_.empty() ? font_bold_ : font_regular_;
  TTF_Font* f = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), size);
  if (f == nullptr) std::cerr << "font: cannot open " << file << ": " << TTF_GetError() << '\n';
  // A failed open is kept as null too, so the message appears once for each size and weight
  // instead of at each draw.
  fonts_[key] = f;
  return f;
}

std::shared_ptr<Texture> Renderer::texture(const std::string& asset_path) {
  return load(asset_path, 0, 0);
}

std::shared_ptr<Texture> Renderer::texture_sized(const std::string& asset_path, int width,
                                                 int height) {
  return load(asset_path, width, height);
}

void Renderer::note_pictures_for(const std::string& screen) { screens_.begin(screen); }

// Leaves out pictures that are already textures and those waiting in prepared_. A picture that
// failed to load has a null entry in textures_, so it is not asked for again either.
std::vector<PictureKey> Renderer::pictures_to_prepare(const std::string& screen) {
  std::vector<PictureKey> out;
  for (const PictureKey& key : screens_.of(screen))
    if (!textures_.contains(key) && !prepared_.contains(key)) out.push_back(key);
  return out;
}

// Only stores the pixels; load turns them into a texture when the picture is first asked for. A
// picture that became a texture in the meantime is dropped, and a newer copy replaces one still
// waiting.
void Renderer::adopt(PreparedPictures pictures) {
  for (auto& [key, picture] : pictures) {
    if (!textures_.contains(key)) prepared_.insert_or_assign(key, std::move(picture));
  }
}

void Renderer::release_unused() {
  // A count of 1 means that only this map holds the texture. A failed load is a null pointer with
  // a count of 0, so its entry stays and the file is not tried again.
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

// Looks for the picture in three places, cheapest first: the textures already made, the pixels
// prepared ahead, and last the store, which reads or rasterises on the calling thread. Returns
// null when the store fails.
std::shared_ptr<Texture> Renderer::load(const std::string& asset_path, int width, int height) {
  const PictureKey key = PictureStore::key_of(asset_path, width, height);
  // Noted before the lookup, so a picture that an earlier screen loaded still counts for this one.
  screens_.note(key);
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;

  std::shared_ptr<Texture> out;
  const auto made = [&](Picture picture) {
    // Size, opacity and pixels are read here, before the picture is moved into the Texture below.
    const bool blends = keeps_blended(picture.width, picture.height, picture.opaque);
    auto shown = shown_of(picture.pixels.data(), picture.width, picture.height, picture.width * 4,
                          picture.opaque);
    auto tex = std::make_shared<Texture>(renderer_, std::move(picture), asset_path);
    if (blends) tex->blend_when_drawn();
    if (shown) tex->keep_shown(std::move(*shown));
    return tex;
  };
  // extract also takes the entry out of prepared_, so the pixels are not held twice.
  if (auto ahead = prepared_.extract(key)) {
    out = made(std::move(ahead.mapped()));
  } else {
    // Counts the pictures that were not ready ahead, failed ones included.
    ++pictures_made_here_;
    std::string error;
    if (auto picture = pictures_.make(key, error))
      out = made(std::move(*picture));
    else
      std::cerr << "picture: cannot load " << asset_path << ": " << error << '\n';
  }
  // Null is stored as well: a missing file costs one attempt and one message, not one for each
  // draw.
  textures_[key] = out;
  return out;
}

std::shared_ptr<Texture> Renderer::texture_from_pixels(int width, int height,
                                                       const std::vector<Color>& pixels) {
  // Exactly one colour for each pixel is required, since the upload below reads width * height * 4
  // bytes from the vector.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height)
    return nullptr;
  // Color is r, g, b, a bytes: the layout of RGBA32.
  SDL_Texture* tex =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (tex == nullptr) return nullptr;
  SDL_UpdateTexture(tex, nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  // One pixel below full alpha makes the texture not opaque, and then its draws are blended
  // instead of plainly copied.
  const bool covered =
      std::all_of(pixels.begin(), pixels.end(), [](Color c) { return c.a == 255; });
  auto out = std::make_shared<Texture>(tex, width, height, std::string{}, covered);
  const auto* rgba = reinterpret_cast<const std::uint8_t*>(pixels.data());
  out->keep_for_blending(blended_for(rgba, width, height, width * 4, covered));
  if (auto shown = shown_of(rgba, width, height, width * 4, covered))
    out->keep_shown(std::move(*shown));
  return out;
}

void Renderer::clear(Color c) {
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void Renderer::present() { SDL_RenderPresent(renderer_); }

void Renderer::flush() { SDL_RenderFlush(renderer_); }

// Needs a view to be set. Edges are rounded, not sizes, so neighbours still meet. A rectangle from
// 10.4 to 20.7 becomes 10 to 21, and one that starts at 20.7 starts at 21 too. At scale 1 nothing
// is rounded.
Rect Renderer::framed(Rect r) const {
  const Rect f = view_->to_frame(r);
  if (view_->scale == 1.0f) return f;
  const float left = std::round(f.x);
  const float top = std::round(f.y);
  return {left, top, std::round(f.x + f.w) - left, std::round(f.y + f.h) - top};
}

void Renderer::set_clip(std::optional<Rect> r) {
  // The rectangle comes in the view's units, while SDL's clip is in the frame's.
  if (r && view_) r = view_->to_frame(*r);
  if (!r) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Whole units inside the rectangle, so nothing bleeds a pixel past the edge.
  const int x0 = static_cast<int>(std::ceil(r->x));
  const int y0 = static_cast<int>(std::ceil(r->y));
  const int x1 = static_cast<int>(std::floor(r->x + r->w));
  const int y1 = static_cast<int>(std::floor(r->y + r->h));
  // A rectangle with no whole unit inside, such as 10.2 to 10.8, would give 10 - 11 = -1 here, so
  // the size stops at 0.
  const SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void Renderer::draw_texture(const Texture& tex, Rect dst, std::optional<Rect> src, bool flip_h,
                            Color modulate, double angle_degrees) {
  // The nested call must run without the view, or it would convert the rectangle a second time.
  if (view_) {
    const Rect at = framed(dst);
    in_frame([&] { draw_texture(tex, at, src, flip_h, modulate, angle_degrees); });
    return;
  }
  // Into a composed picture the pixels go as they are, alpha included, so a later draw replaces
  // what lies under it, even with its clear pixels. The bounds are the picture's size, not the
  // frame's. These copies skip copy(), so they are neither recorded nor cut.
  if (composing_) {
    if (!on_frame(dst, angle_degrees, composing_->first, composing_->second)) return;
    issue(renderer_, {.texture = &tex,
                      .src = src,
                      .dst = dst,
                      .flip_h = flip_h,
                      .modulate = modulate,
                      .angle_degrees = angle_degrees,
                      .blend = Copy::Blend::None});
    return;
  }
  if (!on_frame(dst, angle_degrees)) return;
  // Copying an opaque picture is much cheaper than blending it; a turned one has see-through
  // corners.
  const bool opaque = tex.opaque() && modulate.a == 255 && angle_degrees == 0.0;
  const Copy asked{.texture = &tex,
                   .src = src,
                   .dst = dst,
                   .flip_h = flip_h,
                   .modulate = modulate,
                   .angle_degrees = angle_degrees,
                   .blend = opaque ? Copy::Blend::None : Copy::Blend::Blend};
  // The software renderer scales and mirrors pixel by pixel on every copy.
  const Texture* made = angle_degrees == 0.0 ? derived(tex, src, dst, flip_h) : nullptr;
  if (made == nullptr) {
    copy(asked);
    return;
  }
  // The derived picture is already cut, scaled and mirrored, so it goes in whole at its own size.
  // The request itself is passed along for the recording, because a derived picture may later be
  // dropped from its texture's list.
  Copy drawn = asked;
  drawn.texture = made;
  drawn.src.reset();
  drawn.flip_h = false;
  copy(asked, drawn);
}

// Returns a copy of the picture already cut, scaled and mirrored for this draw, or null when the
// caller should copy the original. It works only headless and for whole, positive sizes, as the
// size becomes the key and the size of the new picture. During composing or painting the render
// target is in use, so none is made then.
const Texture* Renderer::derived(const Texture& tex, const std::optional<Rect>& src, Rect dst,
                                 bool flip_h) {
  if (surface_ == nullptr || composing_ || painting_ || dst.w != std::floor(dst.w) ||
      dst.h != std::floor(dst.h) || dst.w <= 0.0f || dst.h <= 0.0f)
    return nullptr;
  const Rect from = src.value_or(
      Rect{0.0f, 0.0f, static_cast<float>(tex.width()), static_cast<float>(tex.height())});
  // At its own size and not mirrored, the original is as quick to copy.
  if (!flip_h && from.w == dst.w && from.h == dst.h) return nullptr;
  const std::array<int, 7> key{static_cast<int>(from.x),
                               static_cast<int>(from.y),
                               static_cast<int>(from.w),
                               static_cast<int>(from.h),
                               static_cast<int>(dst.w),
                               static_cast<int>(dst.h),
                               flip_h ? 1 : 0};
  auto& kept = tex.derived();
  auto it = std::find_if(kept.begin(), kept.end(), [&](const auto& d) { return d.key == key; });
  if (it == kept.end()) {
    // Asked once: noted. A size that changes each frame (a tween) is never made. Preparing, it
    // is made now: the next draw is the screen's first.
    if (kept.size() >= derived_per_picture) kept.erase(kept.begin());
    // The first draw at a size leaves an entry without a picture, and the second draw makes it.
    kept.push_back({key, false, nullptr});
    if (!preparing_) return nullptr;
    it = std::prev(kept.end());
  }
  // Moves the entry to the back, so the erase at the front drops the one that has gone unused the
  // longest.
  std::rotate(it, it + 1, kept.end());
  Texture::Derived& d = kept.back();
  if (!d.made) {
    // Set before the attempt, so if compose returns null it is not tried at each draw; the caller
    // then goes on copying the original.
    d.made = true;
    const int w = static_cast<int>(dst.w);
    const int h = static_cast<int>(dst.h);
    // compose sets composing_, so the inner draw_texture takes its composing branch and does not
    // come back here.
    d.picture = compose(w, h, [&] { draw_texture(tex, {0.0f, 0.0f, dst.w, dst.h}, src, flip_h); });
  }
  return d.picture.get();
}

// asked is what the caller wanted and goes into the recording; drawn is what reaches the frame,
// perhaps through a derived picture. A drawn copy is blended straight into the surface, issued
// whole, or issued in pieces that leave out what is clear or hidden.
void Renderer::copy(const Copy& asked, const Copy& drawn) {
  if (discarding()) {
    drawn.texture->sdl();  // the upload, made now
    return;
  }
  // Recorded ahead of blend_here, so a copy that never reaches SDL is in the recording too.
  if (recording_ != nullptr) recording_->push_back(asked);
  if (blend_here(drawn)) return;
  const Texture& tex = *drawn.texture;
  const std::vector<Rect>* parts = tex.shown_parts();
  // Mirrored and turned copies go whole, because the mapping below from picture to frame only
  // shifts and scales. With no part list and nothing hidden there is nothing to leave out.
  if (!splits_copies_ || drawn.flip_h || drawn.angle_degrees != 0.0 ||
      (parts == nullptr && hidden_.empty())) {
    issue(renderer_, drawn);
    return;
  }
  // Only the parts that show and are not covered later: each pixel a copy covers costs the GPU,
  // clear or not.
  const Rect src = drawn.src.value_or(
      Rect{0.0f, 0.0f, static_cast<float>(tex.width()), static_cast<float>(tex.height())});
  // The pieces to copy, in the picture's own units.
  std::vector<Rect> copied;
  if (parts == nullptr) {
    copied.push_back(src);
  } else {
    for (const Rect& part : *parts)
      if (const Rect r = part.intersection(src); !r.empty()) copied.push_back(r);
  }
  // Frame units for one picture unit: 50 picture pixels shown 100 wide give 2.
  const float kx = drawn.dst.w / src.w;
  const float ky = drawn.dst.h / src.h;
  // Cut only a copy at its own size whose rows fall on whole units, so each cut falls between
  // the picture's rows.
  if (kx == 1.0f && ky == 1.0f && drawn.dst.y == std::floor(drawn.dst.y)) {
    // Each hidden area is moved from frame to picture units. For a copy at y = 100 whose source
    // starts at row 0, a cover at y = 130 starts at row 30. The last two arguments are the frame's
    // left edge in picture units and its width.
    for (const Rect& h : hidden_)
      cut_rows(copied, {h.x - drawn.dst.x + src.x, h.y - drawn.dst.y + src.y, h.w, h.h},
               src.x - drawn.dst.x, static_cast<float>(logical_width));
  }
  const auto at_x = [&](float v) { return drawn.dst.x + (v - src.x) * kx; };
  const auto at_y = [&](float v) { return drawn.dst.y + (v - src.y) * ky; };
  const auto issue_pieces = [&] {
    for (const Rect& from : copied) {
      Copy piece = drawn;
      piece.src = from;
      // The size is the distance between two mapped edges, so pieces that touch in the picture
      // also touch on the frame.
      piece.dst = {at_x(from.x), at_y(from.y), at_x(from.x + from.w) - at_x(from.x),
                   at_y(from.y + from.h) - at_y(from.y)};
      if (on_frame(piece.dst, 0.0)) issue(renderer_, piece);
    }
  };
  if (kx == 1.0f && ky == 1.0f) {
    issue_pieces();
    return;
  }
  // A scaled copy cannot be cut between its picture's rows; the rows it shows are scissored
  // instead, which leaves every pixel it draws as it was.
  const auto open = open_rows(drawn.dst);
  if (!open) {
    issue_pieces();
    return;
  }
  std::optional<Rect> clip;
  // The caller's clip narrows each band and is put back at the end. If there was none, clipping is
  // turned off again.
  if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
    SDL_Rect c{};
    SDL_RenderGetClipRect(renderer_, &c);
    clip = Rect{static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w),
                static_cast<float>(c.h)};
  }
  const auto scissor = [this](const std::optional<Rect>& r) {
    if (!r) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      return;
    }
    const SDL_Rect s{static_cast<int>(r->x), static_cast<int>(r->y), static_cast<int>(r->w),
                     static_cast<int>(r->h)};
    SDL_RenderSetClipRect(renderer_, &s);
  };
  // All pieces are issued again for each open band. The bands do not overlap, so no pixel is
  // blended twice.
  for (const Rect& rows : *open) {
    const Rect cut = clip ? rows.intersection(*clip) : rows;
    if (cut.empty()) continue;
    scissor(cut);
    issue_pieces();
  }
  scissor(clip);
}

// The rows of the copy that no full-width cover hides, as bands over the whole frame width. No
// value when no cover qualifies.
std::optional<std::vector<Rect>> Renderer::open_rows(const Rect& dst) const {
  // Bands across the whole frame, two of the window's pixels smaller at each edge: a scissor's
  // edge falls on the window's pixels, rounded, and so does the cover's own.
  float scale = 1.0f;
  SDL_RenderGetScale(renderer_, nullptr, &scale);
  // Two window pixels in frame units, rounded up: 1 at scale 2, 4 at scale 0.5. The floor of 0.1
  // on the scale keeps the margin at 20 or less.
  const float margin = std::ceil(2.0f / std::max(scale, 0.1f));
  const float top = std::max(0.0f, std::floor(dst.y));
  const float bottom = std::min(static_cast<float>(logical_height), std::ceil(dst.y + dst.h));
  std::vector<std::pair<float, float>> bands;
  // A cover counts only if it spans the frame's width, is taller than its two margins, and reaches
  // into the rows of this copy.
  for (const Rect& h : hidden_)
    if (h.x <= 0.0f && h.x + h.w >= static_cast<float>(logical_width) && h.h > 2.0f * margin &&
        h.y + h.h - margin > top && h.y + margin < bottom)
      bands.emplace_back(h.y + margin, h.y + h.h - margin);
  if (bands.empty()) return std::nullopt;
  // The sweep below moves downwards only, so the bands must come in order of their upper edge.
  std::sort(bands.begin(), bands.end());
  std::vector<Rect> out;
  // For rows 0 to 100 and a cover from 40 to 70 with margin 1, the band is 41 to 69 and the open
  // rows are 0 to 41 and 69 to 100. The max below handles a band that lies inside an earlier one.
  float at = top;
  for (const auto& [from, to] : bands) {
    if (from > at) out.push_back({0.0f, at, static_cast<float>(logical_width), from - at});
    at = std::max(at, to);
  }
  if (bottom > at) out.push_back({0.0f, at, static_cast<float>(logical_width), bottom - at});
  return out;
}

// Blends a copy straight into the surface's bytes and returns true, or returns false with nothing
// drawn, and the caller must go on. Two cases qualify, both unscaled and on whole units: a piece
// of a one-colour picture at partial alpha, and an entire untinted picture that holds a prepared
// blended form.
bool Renderer::blend_here(const Copy& c) {
  if (surface_ == nullptr || c.blend != Copy::Blend::Blend || c.flip_h || c.angle_degrees != 0.0)
    return false;
  const Texture& tex = *c.texture;
  const bool whole_units = c.dst.x == std::floor(c.dst.x) && c.dst.y == std::floor(c.dst.y) &&
                           c.dst.w == std::floor(c.dst.w) && c.dst.h == std::floor(c.dst.h);
  if (!whole_units) return false;
  const Rect whole{0.0f, 0.0f, static_cast<float>(tex.width()), static_cast<float>(tex.height())};
  const Rect src = c.src.value_or(whole);
  const bool white = c.modulate.r == 255 && c.modulate.g == 255 && c.modulate.b == 255;
  const bool fill = tex.one_color() && white && c.modulate.a > 0 && c.modulate.a < 255 &&
                    src.w == c.dst.w && src.h == c.dst.h;
  const bool picture = c.modulate == Color{} && src == whole && c.dst.w == whole.w &&
                       c.dst.h == whole.h && tex.blended() != nullptr;
  if (!fill && !picture) return false;
  const int left = static_cast<int>(c.dst.x);
  const int top = static_cast<int>(c.dst.y);
  // The area to write, cut to the surface. A picture at left = -5 starts writing at x = 0, while
  // draw below still gets -5 and can tell which column that is.
  FrameBytes frame{.pixels = static_cast<std::uint8_t*>(surface_->pixels),
                   .pitch = surface_->pitch,
                   .x0 = std::max(0, left),
                   .y0 = std::max(0, top),
                   .x1 = std::min(surface_->w, left + static_cast<int>(c.dst.w)),
                   .y1 = std::min(surface_->h, top + static_cast<int>(c.dst.h))};
  // Direct writes do not pass through SDL's clipping, so the clip is applied by hand.
  if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    frame.x0 = std::max(frame.x0, clip.x);
    frame.y0 = std::max(frame.y0, clip.y);
    frame.x1 = std::min(frame.x1, clip.x + clip.w);
    frame.y1 = std::min(frame.y1, clip.y + clip.h);
  }
  // What SDL still holds queued lies under this copy.
  SDL_RenderFlush(renderer_);
  if (fill) {
    // The strength comes from the tint's alpha, as the picture itself holds only the colour.
    const Color one = *tex.one_color();
    blend_fill(frame, {one.r, one.g, one.b, c.modulate.a});
  } else {
    tex.blended()->draw(frame, left, top);
  }
  return true;
}

std::optional<Texture::Shown> Renderer::shown_of(const std::uint8_t* rgba, int width, int height,
                                                 int pitch, bool opaque) const {
  // An opaque picture shows everywhere, and for a small one the scan and the extra copies are not
  // done. In both cases copy gets no part list.
  if (!splits_copies_ || opaque || width * height < blended_min_pixels) return std::nullopt;
  return Texture::Shown{.parts = shown_parts(rgba, width, height, pitch),
                        .opaque_rows = opaque_rows(rgba, width, height, pitch)};
}

std::unique_ptr<BlendedPicture> Renderer::blended_for(const std::uint8_t* rgba, int width,
                                                      int height, int pitch, bool opaque) const {
  if (!keeps_blended(width, height, opaque)) return nullptr;
  return std::make_unique<BlendedPicture>(rgba, width, height, pitch);
}

// load also calls this before it moves the pixels away, so the test is kept in one place for both
// ways of making a texture.
bool Renderer::keeps_blended(int width, int height, bool opaque) const {
  return surface_ != nullptr && !opaque && width * height >= blended_min_pixels;
}

// The recorded copies hold plain texture pointers, so the textures must still exist when they are
// replayed. They go directly to issue, so a replay is not recorded again and nothing is cut from
// it.
void Renderer::replay(const std::vector<Copy>& copies) {
  for (const Copy& c : copies) issue(renderer_, c);
}

void Renderer::draw_texture_tiled_h(const Texture& tex, float offset_x, float y, float scale,
                                    Color modulate) {
  if (view_) {
    const Vec2 at = view_->to_frame(Vec2{offset_x, y});
    const float s = scale * view_->scale;
    in_frame([&] { draw_texture_tiled_h(tex, at.x, at.y, s, modulate); });
    return;
  }
  const float w = static_cast<float>(tex.width()) * scale;
  const float h = static_cast<float>(tex.height()) * scale;
  // A width of zero would leave fmod without a result and the loop below without an end.
  if (w <= 0.0f) return;
  // Brings the first tile to x = 0 or less than one tile to the left of it. With tiles 100 wide,
  // an offset of 250 gives 50 and then -50, and an offset of -30 stays as it is.
  float x = std::fmod(offset_x, w);
  if (x > 0.0f) x -= w;
  for (; x < static_cast<float>(logical_width); x += w)
    draw_texture(tex, {x, y, w, h}, std::nullopt, false, modulate);
}

// The light batches keep the returned pointers and compare them from frame to frame, so entries of
// glows_ must not move or be erased while a batch refers to them. The radius must be above 0,
// because the distances are divided by it.
const Renderer::Glow* Renderer::glow(int radius, Color color) {
  const GlowKey key{radius, color.r, color.g, color.b, color.a};
  if (auto it = glows_.find(key); it != glows_.end()) return &it->second;
  const int side = 2 * radius;
  // What the glow adds at each pixel, in the frame's byte order (R, G, B, A): the colour times
  // its alpha times (1 - d^2)^2, which falls smoothly to 0 at the rim with no visible edge.
  Glow g;
  g.side = side;
  g.added.resize(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Measured from the pixel's middle, so the glow is symmetric. With radius 2 the columns lie
      // at -0.75, -0.25, 0.25 and 0.75.
      const float dx =
          (static_cast<float>(x) + 0.5f - static_cast<float>(radius)) / static_cast<float>(radius);
      const float dy =
          (static_cast<float>(y) + 0.5f - static_cast<float>(radius)) / static_cast<float>(radius);
      // With radius 2, pixel (1, 1) has k = 1 - 0.125 = 0.875 and k * k = 0.766, so at full alpha
      // a channel of 200 adds 153. At the corner (0, 0) the sum is 1.125, and the max turns the
      // negative rest into 0.
      const float k = std::max(0.0f, 1.0f - (dx * dx + dy * dy));
      const float strength = k * k * static_cast<float>(color.a) / 255.0f;
      std::uint8_t* px = &g.added[(static_cast<std::size_t>(y) * side + x) * 4];
      px[0] = static_cast<std::uint8_t>(std::lround(color.r * strength));
      px[1] = static_cast<std::uint8_t>(std::lround(color.g * strength));
      px[2] = static_cast<std::uint8_t>(std::lround(color.b * strength));
      // Adds nothing to alpha, so the frame keeps its own.
      px[3] = 0;
    }
  }
  // The highest byte of each channel, which cap_light_sum uses as its limit.
  for (std::size_t i = 0; i < g.added.size(); ++i)
    g.peak[i % 4] = std::max(g.peak[i % 4], g.added[i]);
  // Each row's run of pixels that add anything: the square's corners add nothing.
  g.rows.resize(static_cast<std::size_t>(side));
  for (int y = 0; y < side; ++y) {
    const std::uint8_t* row = &g.added[static_cast<std::size_t>(y) * side * 4];
    // A row that adds nothing keeps these values and is stored as {side, 0}. Its start lies past
    // its end, so the loops that use it skip it.
    int first = side;
    int last = -1;
    for (int x = 0; x < side; ++x) {
      if (row[x * 4] == 0 && row[x * 4 + 1] == 0 && row[x * 4 + 2] == 0) continue;
      first = std::min(first, x);
      last = x;
    }
    g.rows[static_cast<std::size_t>(y)] = {first, last + 1};
  }
  return &glows_.emplace(key, std::move(g)).first->second;
}

void Renderer::draw_light(Vec2 center, float radius, Color color) {
  if (view_) {
    const Vec2 at = view_->to_frame(center);
    const float r = radius * view_->scale;
    in_frame([&] { draw_light(at, r, color); });
    return;
  }
  // Whole radii let lights of nearly the same size share one glow: 63.6 and 64.3 both use 64.
  const int r = static_cast<int>(std::lround(radius));
  if (r <= 0 || color.a == 0) return;
  const Glow* g = glow(r, color);
  const int left = static_cast<int>(std::lround(center.x)) - r;
  const int top = static_cast<int>(std::lround(center.y)) - r;
  // Inside a batch a light is only placed; end_lights does the adding.
  if (batching_lights_) {
    light_batch_.push_back({left, top, g});
    return;
  }
  if (surface_ == nullptr) {
    // A window adds even a single light as a batch's picture.
    begin_lights();
    light_batch_.push_back({left, top, g});
    end_lights();
    return;
  }
  if (discarding()) return;
  // Headless: added byte by byte into the frame. SDL's software blitter has no fast path for
  // additive blending into this format and would cost several times the rest of a frame.
  SDL_RenderFlush(renderer_);
  add_glows({{left, top, g}}, static_cast<std::uint8_t*>(surface_->pixels), surface_->pitch, 0, 0,
            surface_->w, surface_->h);
}

// dst points at the pixel (x0, y0), not at the frame's origin, so the same code writes to the
// whole surface and to the smaller sum buffer. x1 and y1 are exclusive, and the glows may stick
// out on all sides.
void Renderer::add_glows(const std::vector<PlacedGlow>& glows, std::uint8_t* dst, int pitch, int x0,
                         int y0, int x1, int y1) {
  for (const auto& [left, top, g] : glows) {
    const int from_y = std::max(top, y0);
    const int to_y = std::min(top + g->side, y1);
    for (int y = from_y; y < to_y; ++y) {
      const auto [first, end] = g->rows[static_cast<std::size_t>(y - top)];
      // With left = -5, first = 2 and x0 = 0 the run starts at 0 and reads the glow from column 5.
      const int from = std::max(x0, left + first);
      const int to = std::min(x1, left + end);
      if (from >= to) continue;
      std::uint8_t* row = dst + static_cast<std::ptrdiff_t>(y - y0) * pitch + (from - x0) * 4;
      const std::uint8_t* add =
          &g->added[(static_cast<std::size_t>(y - top) * g->side + (from - left)) * 4];
      add_saturated(row, add, static_cast<std::size_t>(to - from) * 4);
    }
  }
}

// Lights drawn from here on wait for end_lights, which adds them as one sum.
void Renderer::begin_lights() {
  batching_lights_ = true;
  light_batch_.clear();
}

void Renderer::end_lights() {
  if (!batching_lights_) return;
  batching_lights_ = false;
  if (light_batch_.empty()) return;
  // Lights that neither moved nor changed since the last sum skip this block, and the kept sum is
  // added again.
  if (light_batch_ != summed_batch_) {
    // The sum over the part of the frame the lights reach.
    int x0 = logical_width;
    int y0 = logical_height;
    int x1 = 0;
    int y1 = 0;
    // The bounds start inside out and grow to the area that the lights reach, cut to the frame.
    for (const auto& [left, top, g] : light_batch_) {
      x0 = std::min(x0, std::max(left, 0));
      y0 = std::min(y0, std::max(top, 0));
      x1 = std::max(x1, std::min(left + g->side, logical_width));
      y1 = std::max(y1, std::min(top + g->side, logical_height));
    }
    x1 = std::max(x1, x0);
    y1 = std::max(y1, y0);
    // The sum starts at zero and is kept apart from the frame, so it can be capped before it is
    // added and used again later.
    light_sum_.assign(static_cast<std::size_t>(x1 - x0) * (y1 - y0) * 4, 0);
    add_glows(light_batch_, light_sum_.data(), (x1 - x0) * 4, x0, y0, x1, y1);
    cap_light_sum();
    light_sum_bounds_ = {static_cast<float>(x0), static_cast<float>(y0),
                         static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)};
    // Most of the bounds between scattered lights adds nothing: each row keeps only the columns
    // its glows reach.
    light_sum_rows_.assign(static_cast<std::size_t>(y1 - y0), {x1 - x0, 0});
    for (const auto& [left, top, g] : light_batch_) {
      for (int y = std::max(top, y0); y < std::min(top + g->side, y1); ++y) {
        const auto [first, last] = g->rows[static_cast<std::size_t>(y - top)];
        // Columns are stored relative to x0, the left edge of the sum buffer, not of the frame.
        const int from = std::max(x0, left + first) - x0;
        const int to = std::min(x1, left + last) - x0;
        if (from >= to) continue;
        auto& row = light_sum_rows_[static_cast<std::size_t>(y - y0)];
        row = {std::min(row.first, from), std::max(row.second, to)};
      }
    }
    summed_batch_ = light_batch_;
    // Only a window needs the sum as a texture; headless, its bytes go straight into the frame.
    if (surface_ == nullptr) light_picture_ = light_picture();
  }
  if (surface_ == nullptr) {
    // One additive copy of the sum instead of a copy per light: the lights overlap, and each
    // copy's every pixel costs the GPU (a software one most of all).
    if (light_picture_)
      copy({.texture = light_picture_.get(),
            .src = std::nullopt,
            .dst = light_sum_bounds_,
            .flip_h = false,
            .modulate = Color{},
            .angle_degrees = 0.0,
            .blend = Copy::Blend::Add});
    return;
  }
  // The sum is already kept at this point, so a later frame with the same lights only has to add
  // it.
  if (discarding()) return;
  SDL_RenderFlush(renderer_);
  const int x0 = static_cast<int>(light_sum_bounds_.x);
  const int y0 = static_cast<int>(light_sum_bounds_.y);
  const int w = static_cast<int>(light_sum_bounds_.w);
  for (int y = 0; y < static_cast<int>(light_sum_bounds_.h); ++y) {
    const auto [from, to] = light_sum_rows_[static_cast<std::size_t>(y)];
    if (from >= to) continue;
    add_saturated(
        static_cast<std::uint8_t*>(surface_->pixels) + (y0 + y) * surface_->pitch + (x0 + from) * 4,
        &light_sum_[(static_cast<std::size_t>(y) * w + from) * 4],
        static_cast<std::size_t>(to - from) * 4);
  }
}

// Keeps overlapping lights from adding up to more than the strongest of them. Two glows with a red
// peak of 200 that add 150 each at one pixel sum to 255 after saturation and are cut back to 200.
// The cap is separate for each channel, and alpha is left alone.
void Renderer::cap_light_sum() {
  std::array<std::uint8_t, 4> cap{};
  for (const auto& placed : light_batch_)
    for (std::size_t c = 0; c < cap.size(); ++c) cap[c] = std::max(cap[c], placed.glow->peak[c]);
  for (std::size_t i = 0; i < light_sum_.size(); i += 4)
    for (std::size_t c = 0; c < 3; ++c) light_sum_[i + c] = std::min(light_sum_[i + c], cap[c]);
}

std::unique_ptr<Texture> Renderer::light_picture() {
  const int w = static_cast<int>(light_sum_bounds_.w);
  const int h = static_cast<int>(light_sum_bounds_.h);
  if (w <= 0 || h <= 0) return nullptr;
  // Added at full strength: the glows' bytes hold the colour times its alpha already.
  for (std::size_t i = 3; i < light_sum_.size(); i += 4) light_sum_[i] = 255;
  // The last texture is used again when the size still fits, so moving lights do not always need a
  // new one. It is a streaming texture because its pixels are replaced often.
  std::unique_ptr<Texture> out = std::move(light_picture_);
  if (!out || out->width() != w || out->height() != h) {
    SDL_Texture* tex =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (tex == nullptr) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
    out = std::make_unique<Texture>(tex, w, h, std::string{});
  }
  SDL_UpdateTexture(out->sdl(), nullptr, light_sum_.data(), w * 4);
  return out;
}

void Renderer::multiply(Color c) {
  // The default colour changes nothing, so the pass over the frame is skipped.
  if (c == Color{} || discarding()) return;
  if (surface_ == nullptr) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MOD);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(renderer_, nullptr);
    // Later fills expect ordinary blending and would darken the frame if this mode stayed on.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  // Headless: one pass over the frame's bytes, many times faster than the software renderer's
  // modulating fill. (v * f + 255) >> 8 is v * f / 255 within one step, exact at 0 and 255.
  SDL_RenderFlush(renderer_);
  // Four pixels' factors side by side: a fixed inner loop the compiler turns into vector code.
  constexpr int span = 16;
  std::uint16_t factor[span];
  for (int i = 0; i < span; i += 4) {
    factor[i] = c.r;
    factor[i + 1] = c.g;
    factor[i + 2] = c.b;
    // A factor of 255 leaves a byte exactly as it was: for 200, (51000 + 255) >> 8 is 200. This
    // keeps the frame's alpha.
    factor[i + 3] = 255;
  }
  // With v = 200 and f = 128, (25600 + 255) >> 8 gives 100, where the exact value is 100.4.
  const auto scale = [](std::uint8_t v, std::uint16_t f) {
    return static_cast<std::uint8_t>((v * f + 255) >> 8);
  };
  for (int y = 0; y < surface_->h; ++y) {
    auto* px = static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const int n = surface_->w * 4;
    int i = 0;
    for (; i + span <= n; i += span)
      for (int k = 0; k < span; ++k) px[i + k] = scale(px[i + k], factor[k]);
    // i starts at a multiple of 16 here, so i % 4 still picks the right channel.
    for (; i < n; ++i) px[i] = scale(px[i], factor[i % 4]);
  }
}

// Fills by copying from a kept picture of one colour, so that blend_here can do the work. Returns
// false only if the picture cannot be made, and the caller then fills in the usual way. A
// rectangle off the frame returns true, as there is nothing left to do.
bool Renderer::fill_by_copy(Rect r, Color c) {
  // blend_here takes only whole units, so the edges are rounded and then cut to the frame.
  const int x0 = std::max(0, static_cast<int>(std::lround(r.x)));
  const int y0 = std::max(0, static_cast<int>(std::lround(r.y)));
  const int x1 = std::min(logical_width, static_cast<int>(std::lround(r.x + r.w)));
  const int y1 = std::min(logical_height, static_cast<int>(std::lround(r.y + r.h)));
  if (x1 <= x0 || y1 <= y0) return true;
  // Alpha is not in the key. It goes in as the tint of the copy, so a shade that fades uses one
  // picture all the way.
  const std::uint32_t rgb = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
  auto& fill = fills_[rgb];
  if (!fill) {
    // The frame's own channel order without alpha: the blit then takes its quickest path.
    const SDL_PixelFormat* frame = surface_->format;
    const Uint32 format =
        SDL_MasksToPixelFormatEnum(32, frame->Rmask, frame->Gmask, frame->Bmask, 0);
    SDL_PixelFormat* layout = SDL_AllocFormat(format);
    if (layout == nullptr) return false;
    const Uint32 pixel = SDL_MapRGB(layout, c.r, c.g, c.b);
    SDL_FreeFormat(layout);
    SDL_Texture* tex = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, logical_width,
                                         logical_height);
    if (tex == nullptr) return false;
    // The picture is as large as the frame, so the same rectangle serves as source and destination
    // and nothing is scaled.
    const std::vector<Uint32> pixels(static_cast<std::size_t>(logical_width) * logical_height,
                                     pixel);
    SDL_UpdateTexture(tex, nullptr, pixels.data(), logical_width * 4);
    fill = std::make_unique<Texture>(tex, logical_width, logical_height, std::string{}, true);
    // This mark is what lets blend_here take its one-colour path.
    fill->set_one_color({c.r, c.g, c.b, 255});
  }
  const Rect part{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                  static_cast<float>(y1 - y0)};
  copy({.texture = fill.get(),
        .src = part,
        .dst = part,
        .flip_h = false,
        .modulate = Color{255, 255, 255, c.a},
        .angle_degrees = 0.0,
        .blend = Copy::Blend::Blend});
  return true;
}

void Renderer::fill_rect(Rect r, Color c) {
  if (view_) {
    const Rect at = framed(r);
    in_frame([&] { fill_rect(at, c); });
    return;
  }
  const Color t = c;
  // Large translucent fills (shades over the screen) only; small ones stay exact.
  if (headless() && !painting_ && t.a > 0 && t.a < 255 && r.w * r.h >= 4096.0f &&
      fill_by_copy(r, t))
    return;
  // Checked only after fill_by_copy, whose copy has its own test for this and still uploads the
  // picture.
  if (discarding()) return;
  SDL_SetRenderDrawColor(renderer_, t.r, t.g, t.b, t.a);
  const SDL_FRect f{r.x, r.y, r.w, r.h};
  SDL_RenderFillRectF(renderer_, &f);
}

// The side strips leave out the corners that the top and bottom strips already cover, so a
// translucent colour is not laid on twice. For 100 by 50 and a width of 2 the sides are 46 high.
void Renderer::draw_rect(Rect r, Color c, float width) {
  fill_rect({r.x, r.y, r.w, width}, c);
  fill_rect({r.x, r.y + r.h - width, r.w, width}, c);
  fill_rect({r.x, r.y + width, width, r.h - 2 * width}, c);
  fill_rect({r.x + r.w - width, r.y + width, width, r.h - 2 * width}, c);
}

// Paints the shapes over one another into a single picture of their common bounds, keeps it under
// their sizes, places and colours, and from then on copies that picture. Later shapes lie on top.
// If no picture can be made, they are painted directly.
void Renderer::fill_rounded_rects(const std::vector<RoundedRect>& shapes) {
  if (shapes.empty()) return;
  if (view_) {
    std::vector<RoundedRect> at = shapes;
    for (RoundedRect& s : at) {
      s.rect = view_->to_frame(s.rect);
      s.radius *= view_->scale;
    }
    in_frame([&] { fill_rounded_rects(at); });
    return;
  }
  // A plain rectangle is no face: a fill is as cheap as a copy (wide shades are copies already).
  if (shapes.size() == 1 &&
      std::min({shapes[0].radius, shapes[0].rect.w * 0.5f, shapes[0].rect.h * 0.5f}) <= 0.5f) {
    fill_rect(shapes[0].rect, shapes[0].color);
    return;
  }
  float left = shapes[0].rect.x;
  float top = shapes[0].rect.y;
  float right = left + shapes[0].rect.w;
  float bottom = top + shapes[0].rect.h;
  for (const RoundedRect& s : shapes) {
    left = std::min(left, s.rect.x);
    top = std::min(top, s.rect.y);
    right = std::max(right, s.rect.x + s.rect.w);
    bottom = std::max(bottom, s.rect.y + s.rect.h);
  }
  // Whole outer edges, so the kept picture is copied at its own size without scaling.
  const Rect at{std::floor(left), std::floor(top), std::ceil(right) - std::floor(left),
                std::ceil(bottom) - std::floor(top)};
  if (at.w <= 0.0f || at.h <= 0.0f || !on_frame(at, 0.0)) return;
  // The key holds places and sizes in eighths of a unit: 0.25 becomes 2. Shapes that differ by
  // less than that may share a picture.
  const auto eighths = [](float v) { return static_cast<std::int32_t>(std::lround(v * 8.0f)); };
  FaceKey key;
  key.reserve(shapes.size() * 6);
  for (const RoundedRect& s : shapes) {
    const std::uint32_t rgba = (std::uint32_t{s.color.r} << 24) | (std::uint32_t{s.color.g} << 16) |
                               (std::uint32_t{s.color.b} << 8) | s.color.a;
    // Places are taken from the corner of the bounds, so the same button at another whole position
    // finds the same picture.
    key.insert(key.end(), {eighths(s.rect.x - at.x), eighths(s.rect.y - at.y), eighths(s.rect.w),
                           eighths(s.rect.h), eighths(s.radius), static_cast<std::int32_t>(rgba)});
  }
  std::shared_ptr<Texture> face;
  if (const auto* kept = faces_.find(key)) {
    face = *kept;
  } else {
    const int w = static_cast<int>(at.w);
    const int h = static_cast<int>(at.h);
    SDL_Texture* tex =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (tex == nullptr || SDL_SetRenderTarget(renderer_, tex) != 0) {
      // No picture to paint into: the fills go to the frame as they are.
      if (tex != nullptr) SDL_DestroyTexture(tex);
      for (const RoundedRect& s : shapes) paint_rounded_rect(s.rect, s.radius, s.color);
      return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // While this is set, fill_rect does not turn large fills into copies, and compose and derived
    // do not take over the render target.
    painting_ = true;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      // The first shape is written as it is, so a translucent one keeps its own alpha.
      SDL_SetRenderDrawBlendMode(renderer_, i == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      const RoundedRect& s = shapes[i];
      paint_rounded_rect({s.rect.x - at.x, s.rect.y - at.y, s.rect.w, s.rect.h}, s.radius, s.color);
    }
    painting_ = false;
    // Read while the texture is still the render target, since SDL reads from the current target.
    std::vector<std::uint8_t> painted(static_cast<std::size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, painted.data(), w * 4) !=
        0)
      painted.clear();
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // A GL driver keeps a picture it can draw into at several times the bytes of a plain one
    // (llvmpipe: about three): the face is kept as a plain picture of what was painted.
    if (SDL_Texture* kept = painted.empty() ? nullptr
                                            : SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                                                SDL_TEXTUREACCESS_STATIC, w, h)) {
      SDL_UpdateTexture(kept, nullptr, painted.data(), w * 4);
      SDL_DestroyTexture(tex);
      tex = kept;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // Small pictures get neither a blended form nor a part list, so their pixels can go.
    if (w * h < blended_min_pixels) painted.clear();
    face = std::make_shared<Texture>(tex, w, h, std::string{});
    if (!painted.empty()) {
      face->keep_for_blending(blended_for(painted.data(), w, h, w * 4, false));
      if (auto shown = shown_of(painted.data(), w, h, w * 4, false))
        face->keep_shown(std::move(*shown));
    }
    faces_.put(key, face, static_cast<std::size_t>(w) * h);
  }
  copy({.texture = face.get(),
        .src = std::nullopt,
        .dst = at,
        .flip_h = false,
        .modulate = Color{},
        .angle_degrees = 0.0,
        .blend = Copy::Blend::Blend});
}

void Renderer::paint_rounded_rect(Rect r, float radius, Color c) {
  // A radius above half a side would make the corners overlap. A 40 by 20 shape with radius 30
  // gets 10 and becomes a pill.
  radius = std::min({radius, r.w * 0.5f, r.h * 0.5f});
  if (radius <= 0.5f) {
    fill_rect(r, c);
    return;
  }
  // Plain rectangles for the body and small fans for the corners: the software renderer fills
  // rectangles far faster than one large polygon.
  fill_rect({r.x + radius, r.y, r.w - 2 * radius, r.h}, c);
  fill_rect({r.x, r.y + radius, radius, r.h - 2 * radius}, c);
  fill_rect({r.x + r.w - radius, r.y + radius, radius, r.h - 2 * radius}, c);
  const int seg = 6;
  const Vec2 corners[4] = {{r.x + r.w - radius, r.y + radius},
                           {r.x + r.w - radius, r.y + r.h - radius},
                           {r.x + radius, r.y + r.h - radius},
                           {r.x + radius, r.y + radius}};
  std::vector<Vec2> tris;
  tris.reserve(4 * seg * 3);
  for (int k = 0; k < 4; ++k) {
    // With y pointing down, -90 degrees is up. The quarter turns from there are top right, bottom
    // right, bottom left and top left, so the order of corners must match.
    const float start_angle = -pi / 2 + static_cast<float>(k) * pi / 2;
    for (int i = 0; i < seg; ++i) {
      const float a0 = start_angle + (pi / 2) * static_cast<float>(i) / seg;
      const float a1 = start_angle + (pi / 2) * static_cast<float>(i + 1) / seg;
      tris.insert(tris.end(),
                  {corners[k],
                   {corners[k].x + radius * std::cos(a0), corners[k].y + radius * std::sin(a0)},
                   {corners[k].x + radius * std::cos(a1), corners[k].y + radius * std::sin(a1)}});
    }
  }
  fill_triangles(tris, c);
}

void Renderer::draw_line(Vec2 a, Vec2 b, Color c, float width) {
  const Vec2 d = b - a;
  const float len = d.length();
  // A line without length has no direction, and the next step would divide by zero.
  if (len <= 0.0f) return;
  // Half the width, at right angles to the line. From (0, 0) to (10, 0) with width 2 it is (0, 1),
  // which gives a band from y = -1 to 1.
  const Vec2 n{-d.y / len * width * 0.5f, d.x / len * width * 0.5f};
  fill_triangles({a + n, b + n, b - n, a + n, b - n, a - n}, c);
}

void Renderer::fill_circle(Vec2 center, float radius, Color c) {
  // Larger circles get more sides, about one for each unit of radius: 50 for radius 50, and never
  // fewer than 12.
  const int seg = std::max(12, static_cast<int>(radius));
  std::vector<Vec2> pts;
  pts.reserve(static_cast<std::size_t>(seg));
  for (int i = 0; i < seg; ++i) {
    const float a = 2 * pi * static_cast<float>(i) / static_cast<float>(seg);
    pts.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
  }
  fill_polygon(pts, c);
}

void Renderer::draw_arc(Vec2 center, float radius, float from_rad, float to_rad, Color c,
                        float width) {
  // About one step for each 4 units along the arc, and at least 8. A half circle of radius 40 is
  // 125.6 long and gets 31.
  const int seg = std::max(8, static_cast<int>(std::abs(to_rad - from_rad) * radius / 4));
  std::vector<Vec2> tris;
  // The width is centred on the radius: radius 40 and width 4 give a ring from 38 to 42.
  const float r0 = radius - width * 0.5f;
  const float r1 = radius + width * 0.5f;
  for (int i = 0; i < seg; ++i) {
    const float a0 =
        from_rad + (to_rad - from_rad) * static_cast<float>(i) / static_cast<float>(seg);
    const float a1 =
        from_rad + (to_rad - from_rad) * static_cast<float>(i + 1) / static_cast<float>(seg);
    const Vec2 p0{center.x + r0 * std::cos(a0), center.y + r0 * std::sin(a0)};
    const Vec2 p1{center.x + r1 * std::cos(a0), center.y + r1 * std::sin(a0)};
    const Vec2 p2{center.x + r1 * std::cos(a1), center.y + r1 * std::sin(a1)};
    const Vec2 p3{center.x + r0 * std::cos(a1), center.y + r0 * std::sin(a1)};
    tris.insert(tris.end(), {p0, p1, p2, p0, p2, p3});
  }
  fill_triangles(tris, c);
}

// Splits the shape into a fan from its first point, so 5 points give 3 triangles. This fills the
// right area for convex shapes; with a dent, triangles may reach outside the outline.
void Renderer::fill_polygon(const std::vector<Vec2>& points, Color c) {
  if (points.size() < 3) return;
  std::vector<Vec2> tris;
  tris.reserve((points.size() - 2) * 3);
  for (std::size_t i = 1; i + 1 < points.size(); ++i)
    tris.insert(tris.end(), {points[0], points[i], points[i + 1]});
  fill_triangles(tris, c);
}

// Applies the view itself, point by point. Lines, circles, arcs and polygons therefore pass their
// points on unconverted and must not convert them first. Each three vertices form one triangle.
void Renderer::fill_triangles(const std::vector<Vec2>& vertices, Color c) {
  if (vertices.size() < 3 || discarding()) return;
  const View view = view_.value_or(View{});
  std::vector<SDL_Vertex> v(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vec2 p = view.to_frame(vertices[i]);
    v[i] = SDL_Vertex{{p.x, p.y}, to_sdl(c), {0.0f, 0.0f}};
  }
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void Renderer::fill_triangles(const std::vector<ColoredVertex>& vertices) {
  if (vertices.size() < 3 || discarding()) return;
  const View view = view_.value_or(View{});
  std::vector<SDL_Vertex> v(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vec2 p = view.to_frame(vertices[i].position);
    v[i] = SDL_Vertex{{p.x, p.y}, to_sdl(vertices[i].color), {0.0f, 0.0f}};
  }
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void Renderer::draw_text(const std::string& text, Vec2 pos, int size, Color c, bool bold,
                         HAlign align, float box_width) {
  if (text.empty()) return;
  if (view_) {
    // Drawn at the size it shows, so it stays sharp.
    const Vec2 at = view_->to_frame(pos);
    // Size 20 under a view of scale 1.5 is rendered at 30. The size never falls below 1.
    const int shown =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * view_->scale)));
    const float box = box_width * view_->scale;
    in_frame([&] { draw_text(text, at, shown, c, bold, align, box); });
    return;
  }
  // The colour is not in the key: text is rendered white and tinted when drawn, so one texture
  // serves all colours.
  const TextKey key{text, size, bold};
  std::shared_ptr<Texture> tex;
  if (const auto* kept = texts_.find(key)) {
    tex = *kept;
  } else {
    TTF_Font* f = font(size, bold);
    if (f == nullptr) return;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (s == nullptr) return;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    if (t != nullptr) {
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      tex = std::make_shared<Texture>(t, s->w, s->h, std::string{});
    }
    // Freed only after its width and height have gone into the texture above.
    SDL_FreeSurface(s);
    if (!tex) return;
    texts_.put(key, tex);
  }
  float x = pos.x;
  const auto w = static_cast<float>(tex->width());
  // A text 40 wide in a box of 100 moves right by 30. If it is wider than the box, the shift is
  // negative and it sticks out equally on both sides.
  if (align == HAlign::Center) x += (box_width - w) * 0.5f;
  if (align == HAlign::Right) x += box_width - w;
  // Whole positions keep each text pixel on one frame unit, so the letters stay sharp, and let
  // headless draws qualify for derived and blend_here.
  draw_texture(*tex, {std::round(x), std::round(pos.y), w, static_cast<float>(tex->height())},
               std::nullopt, false, c);
}

// Takes no account of the view; the result is in the units of the given size. Empty text has no
// width but still the height of a line.
Vec2 Renderer::measure_text(const std::string& text, int size, bool bold) {
  TTF_Font* f = font(size, bold);
  if (f == nullptr) return {};
  int w = 0;
  int h = TTF_FontHeight(f);
  if (!text.empty()) TTF_SizeUTF8(f, text.c_str(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// Headless this is the live surface, which the caller must not free and which holds the queued
// draws only after flush or present. For a window it is a new surface that the caller frees.
// Callers tell the two apart by comparing with surface_.
SDL_Surface* Renderer::read_frame() {
  if (surface_ != nullptr) return surface_;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, logical_width, logical_height, 32, SDL_PIXELFORMAT_RGBA32);
  if (s == nullptr) return nullptr;
  // Reads the window's output at the logical size through a scaled copy.
  int ow = 0;
  int oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect vp{};
  SDL_RenderGetViewport(renderer_, &vp);
  // With no rectangle SDL reads the viewport alone, from the top-left of the pixels it fills.
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, full->pixels, full->pitch);
  float sx = 1.0f;
  float sy = 1.0f;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  // The viewport is in logical units, and the scale turns it into pixels: 640 at scale 1.5 is 960.
  // The bars beside the picture are left out that way.
  SDL_Rect src{0, 0, static_cast<int>(vp.w * sx), static_cast<int>(vp.h * sy)};
  SDL_BlitScaled(full, &src, s, nullptr);
  SDL_FreeSurface(full);
  return s;
}

// Runs the draws into a new, clear picture of the given size instead of the frame and returns it.
// Only one can be made at a time, and none while a rounded shape is being painted, because both
// use the renderer's one target.
std::shared_ptr<Texture> Renderer::compose(int width, int height,
                                           const std::function<void()>& draws) {
  if (width <= 0 || height <= 0 || composing_ || painting_) return nullptr;
  SDL_Texture* tex =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (tex == nullptr) return nullptr;
  if (SDL_SetRenderTarget(renderer_, tex) != 0) {
    SDL_DestroyTexture(tex);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Switches draw_texture to unblended copies, bounded by this size instead of the frame's.
  composing_ = std::make_pair(width, height);
  // Its draws are in the picture's own units.
  in_frame(draws);
  composing_.reset();
  // The pixels tell whether the picture covers all, and are kept for blending or for the parts
  // that show.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  // Must come before the target is set back, or the frame's pixels would be read instead.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) !=
      0)
    pixels.clear();
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  // If the pixels could not be read, the picture counts as not covered and is blended, which is
  // right for both kinds.
  const bool covered = !pixels.empty() && all_covered(pixels);
  auto out = std::make_shared<Texture>(tex, width, height, std::string{}, covered);
  if (!pixels.empty()) {
    out->keep_for_blending(blended_for(pixels.data(), width, height, width * 4, covered));
    if (auto shown = shown_of(pixels.data(), width, height, width * 4, covered))
      out->keep_shown(std::move(*shown));
  }
  return out;
}

bool Renderer::save_png(const std::filesystem::path& file) {
  SDL_Surface* s = read_frame();
  if (s == nullptr) return false;
  const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  // Only a copy made by read_frame is freed; the headless surface belongs to the Renderer.
  if (s != surface_) SDL_FreeSurface(s);
  return ok;
}

Color Renderer::read_pixel(int x, int y) {
  SDL_Surface* s = read_frame();
  if (s == nullptr || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
  // Rows are pitch bytes apart and pixels 4 bytes, in the order R, G, B, A. In a window the entire
  // frame is read back for each call, so reading many pixels this way is slow.
  const auto* px = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  const Color c{px[0], px[1], px[2], px[3]};
  if (s != surface_) SDL_FreeSurface(s);
  return c;
}

}  // namespace engine
