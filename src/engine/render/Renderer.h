#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/LruCache.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureStore.h"
#include "engine/render/ScreenPictures.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class HAlign { Left, Center, Right };

// Draws in the logical frame (640 x 1424 by default) onto a window or, headless, onto a software
// surface. Pictures load once per path (relative to the assets folder) and are shared; their
// pixels come from the PictureStore (and its cache folder, when given) or, made ahead on a worker,
// from adopt(). The renderer notes which pictures each screen asks for, so that the next time the
// screen comes a worker can make them first.
class Renderer final {
 public:
  static constexpr int logical_width = 640;
  static constexpr int logical_height = 1424;

  // A software renderer drawing into a surface of the logical size; needs no display.
  // Without a cache folder, every picture is rasterised anew in each run.
  static std::unique_ptr<Renderer> create_headless(
      std::filesystem::path assets_dir,
      std::optional<std::filesystem::path> cache_dir = std::nullopt);
  // An accelerated (or, failing that, software) renderer for a window, letterboxed to the frame.
  static std::unique_ptr<Renderer> create_for_window(
      SDL_Window* window, std::filesystem::path assets_dir,
      std::optional<std::filesystem::path> cache_dir = std::nullopt);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  const std::filesystem::path& assets_dir() const { return assets_dir_; }
  // Fonts for text: a regular and a bold face (TrueType files).
  void set_fonts(std::string regular, std::string bold);

  // A shared picture from a PNG or SVG asset path; null (with a message on stderr) when the file
  // is missing or unreadable, or the path leaves the assets folder.
  std::shared_ptr<Texture> texture(const std::string& asset_path);
  // Like texture(), but an SVG is rasterised to fit width x height logical units (crisper when
  // drawn larger than its natural size).
  std::shared_ptr<Texture> texture_sized(const std::string& asset_path, int width, int height);
  // A picture of `width` x `height` pixels given row by row (a look the game works out itself);
  // null when the renderer cannot make it.
  std::shared_ptr<Texture> texture_from_pixels(int width, int height,
                                               const std::vector<Color>& pixels);

  // From now on the pictures asked for are noted as `screen`'s (a name of the caller's choice).
  void note_pictures_for(const std::string& screen);
  // What `screen` asked for before (in this run or, with a cache folder, an earlier one) that
  // this renderer has neither loaded nor been given: the work for a worker to do with
  // picture_store().make_all() while something else shows.
  std::vector<PictureKey> pictures_to_prepare(const std::string& screen);
  // Safe to use from any thread while the renderer lives.
  const PictureStore& picture_store() const { return pictures_; }
  PictureStore& picture_store() { return pictures_; }
  // Pictures made on a worker: texture() takes them from here; they upload when first drawn.
  void adopt(PreparedPictures pictures);
  // Lets go of the loaded pictures nobody holds any more (a screen that left): a later screen
  // that asks for one makes it again, from the cache folder when there is one.
  void release_unused();
  // How many pictures texture() had to make itself, on the main loop (rasterised or read from the
  // cache folder) instead of taking them made ahead.
  long pictures_made_here() const { return pictures_made_here_; }

  // While on, draws make what they need once (uploads, faces, text lines, composed and scaled
  // pictures, a batch of lights' sum) but put nothing on the frame: a screen drawn so before it
  // shows pays its first draw's one-time work then.
  void set_preparing(bool on) { preparing_ = on; }

  void clear(Color c);
  void present();
  // Finishes every draw SDL may still hold queued (benchmarks time the whole of a frame).
  void flush();

  // From now on every draw but multiply() takes its coordinates through `view` (a camera's):
  // positions land at view.to_frame(), sizes, widths and text grow with its scale. None draws
  // in frame units.
  void set_view(std::optional<View> view) { view_ = view; }

  // Cuts every draw to this rectangle (logical units) until reset; none draws everywhere.
  void set_clip(std::optional<Rect> r);
  // Rectangles (logical units) that draws still to come this frame cover with opaque pixels: in
  // a window, picture copies leave out the rows of them they span, until set again.
  void set_hidden(std::vector<Rect> rects) { hidden_ = std::move(rects); }

  // Multiplies what the frame holds so far by `c`, channel by channel (the world tint).
  void multiply(Color c);

  void draw_texture(const Texture& tex, Rect dst, std::optional<Rect> src = std::nullopt,
                    bool flip_h = false, Color modulate = {}, double angle_degrees = 0.0);
  // Repeats a picture across the whole frame width, starting at x = offset (wrapped).
  void draw_texture_tiled_h(const Texture& tex, float offset_x, float y, float scale = 1.0f,
                            Color modulate = {});
  // A soft round glow of `radius` units around `center`, added onto what is drawn (brightening,
  // never darkening): `color` at the centre, scaled by its alpha, fading to nothing at the rim.
  void draw_light(Vec2 center, float radius, Color color);
  // The lights drawn between these two are added as one: where they are the same as the last
  // time, their sum is reused and added in one pass (headless) or one additive copy of it (in a
  // window). The sum adds nowhere more than the brightest of them at its centre, so a crowd of
  // lights lights what they stand on without washing it out to white; where it stays below
  // that, it equals the additions made one by one.
  void begin_lights();
  void end_lights();
  void fill_rect(Rect r, Color c);
  void draw_rect(Rect r, Color c, float width = 1.0f);
  void fill_rounded_rect(Rect r, float radius, Color c) { fill_rounded_rects({{r, radius, c}}); }
  // A rounded rectangle, one of the shapes of a face (a button's rim, lip and face).
  struct RoundedRect {
    Rect rect;
    float radius = 0.0f;
    Color color;
  };
  // Fills the shapes in order, each over those before, as one picture of them made at its drawn
  // size and kept while it is drawn again: a face costs one plain copy, not its fills each frame.
  // A shape over a translucent one blends as it would onto an opaque one.
  void fill_rounded_rects(const std::vector<RoundedRect>& shapes);
  void draw_line(Vec2 a, Vec2 b, Color c, float width = 1.0f);
  void fill_circle(Vec2 center, float radius, Color c);
  void draw_arc(Vec2 center, float radius, float from_rad, float to_rad, Color c, float width);
  // A convex or simple polygon, drawn as a triangle fan from its first point.
  void fill_polygon(const std::vector<Vec2>& points, Color c);
  void fill_triangles(const std::vector<Vec2>& vertices, Color c);
  // Triangles with a colour per corner, in one call (many small shapes at once).
  struct ColoredVertex {
    Vec2 position;
    Color color;
  };
  void fill_triangles(const std::vector<ColoredVertex>& vertices);

  // Text in the font at `size` points; `pos` is the top-left of the line box, moved by align
  // within `box_width` when given.
  void draw_text(const std::string& text, Vec2 pos, int size, Color c, bool bold = false,
                 HAlign align = HAlign::Left, float box_width = 0.0f);
  Vec2 measure_text(const std::string& text, int size, bool bold = false);

  // A picture of `width` x `height` units holding what `draws` copies into it (the picture's
  // top-left corner at 0, 0), each copy's pixels as they are, unblended: for many copies that
  // change seldom and do not overlap (a tile map's layer), drawn after that as one. Null when the
  // renderer cannot make it.
  std::shared_ptr<Texture> compose(int width, int height, const std::function<void()>& draws);

  // Writes the last drawn frame as PNG; false when it cannot.
  bool save_png(const std::filesystem::path& file);
  // Reads the colour of one logical pixel of the last frame (tests).
  Color read_pixel(int x, int y);

  // One picture copy as the renderer hands it to SDL.
  struct Copy {
    enum class Blend { None, Blend, Add };
    const Texture* texture = nullptr;
    std::optional<Rect> src;
    Rect dst;
    bool flip_h = false;
    Color modulate;
    double angle_degrees = 0.0;
    Blend blend = Blend::Blend;
  };
  // While set, every picture copy is also appended to `copies` (benchmarks: the same pictures at
  // the same places, drawn again by replay()); null stops.
  void record_copies(std::vector<Copy>* copies) { recording_ = copies; }
  // Issues each copy with bare SDL calls, nothing else.
  void replay(const std::vector<Copy>& copies);

  SDL_Renderer* sdl() const { return renderer_; }
  // Copies are cut to what shows and is not covered (a renderer that rasterises a piece's edges
  // exactly: not SDL's software one).
  bool splits_copies() const { return splits_copies_; }
  bool headless() const { return surface_ != nullptr; }

 private:
  Renderer(SDL_Renderer* renderer, SDL_Surface* surface, std::filesystem::path assets_dir,
           std::optional<std::filesystem::path> cache_dir);
  TTF_Font* font(int size, bool bold);
  std::shared_ptr<Texture> load(const std::string& asset_path, int width, int height);
  // The rows of `dst` on the frame (whole units, across it) that no hidden band covers; none
  // when no band reaches into it.
  std::optional<std::vector<Rect>> open_rows(const Rect& dst) const;
  SDL_Surface* read_frame();
  // Hands one picture copy to SDL, or blends it here (recorded when asked).
  void copy(const Copy& c) { copy(c, c); }
  // Records `asked` when asked and draws `drawn`, the same copy from a picture made for it.
  void copy(const Copy& asked, const Copy& drawn);
  // Headless: a picture of `tex` scaled to `dst` and mirrored as asked, when the same copy came
  // before (a second time in a row of draws); null draws `tex` itself.
  const Texture* derived(const Texture& tex, const std::optional<Rect>& src, Rect dst, bool flip_h);
  // Pictures kept of one picture scaled or mirrored.
  static constexpr std::size_t derived_per_picture = 32;
  // Headless: a 1:1 copy of a kept translucent picture, or a faded copy of a wide fill's picture,
  // blended by the renderer's own loops into the frame; false leaves it to SDL.
  bool blend_here(const Copy& c);
  // A large translucent picture's pixels kept for blend_here(); null for the rest (and in a
  // window).
  std::unique_ptr<BlendedPicture> blended_for(const std::uint8_t* rgba, int width, int height,
                                              int pitch, bool opaque) const;
  // In a window, the parts of a large translucent picture that show and the rows it covers;
  // nothing for the rest (and headless).
  std::optional<Texture::Shown> shown_of(const std::uint8_t* rgba, int width, int height, int pitch,
                                         bool opaque) const;
  // Whether a picture of this size is kept for blend_here() (headless, large, translucent).
  bool keeps_blended(int width, int height, bool opaque) const;
  // Pictures from this many pixels on are worth keeping for blend_here().
  static constexpr int blended_min_pixels = 1 << 16;
  struct Glow {
    int side = 0;
    // The bytes added at each pixel, row by row, and each row's columns [first, end) that add
    // anything.
    std::vector<std::uint8_t> added;
    std::vector<std::pair<int, int>> rows;
    // The most it adds anywhere, byte by byte (at its centre).
    std::array<std::uint8_t, 4> peak{};
  };
  const Glow* glow(int radius, Color color);
  // Lowers the batch's sum, byte by byte, to the highest peak of its glows.
  void cap_light_sum();
  // In a window: the sum as a picture to add, the last one's texture used again at the same size.
  std::unique_ptr<Texture> light_picture();
  // One light of a batch: where its glow's top-left corner falls.
  struct PlacedGlow {
    int left;
    int top;
    const Glow* glow;
    bool operator==(const PlacedGlow&) const = default;
  };
  // Adds each glow's bytes into `dst`, rows of `pitch` bytes whose first pixel is (x0, y0) and
  // that end at x1, y1.
  static void add_glows(const std::vector<PlacedGlow>& glows, std::uint8_t* dst, int pitch, int x0,
                        int y0, int x1, int y1);
  // Runs `draws`, whose coordinates are in frame units already, with no view.
  template <class F>
  void in_frame(F&& draws) {
    const std::optional<View> kept = view_;
    view_.reset();
    draws();
    view_ = kept;
  }
  // `r` through the view, its edges on whole units of the frame when it scales (neighbouring
  // pictures meet without a seam, and scaled copies keep whole sizes).
  Rect framed(Rect r) const;
  // The fills of a rounded rectangle at `r`, onto whatever is the target.
  void paint_rounded_rect(Rect r, float radius, Color c);
  // A translucent fill as a copy of a frame-sized opaque picture of its colour, at the surface's
  // own alpha: far cheaper on the software renderer than blending a filled rectangle.
  bool fill_by_copy(Rect r, Color c);

  struct TextKey {
    std::string text;
    int size;
    bool bold;
    bool operator==(const TextKey&) const = default;
    bool operator<(const TextKey& o) const {
      return std::tie(text, size, bold) < std::tie(o.text, o.size, o.bold);
    }
  };

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;
  std::filesystem::path assets_dir_;
  std::string font_regular_;
  std::string font_bold_;
  PictureStore pictures_;
  ScreenPictures screens_;
  std::map<PictureKey, Picture> prepared_;
  long pictures_made_here_ = 0;
  std::map<PictureKey, std::shared_ptr<Texture>> textures_;
  // Glow pictures by whole radius and colour, made on first use.
  struct GlowKey {
    int radius;
    std::uint8_t r, g, b, a;
    bool operator==(const GlowKey&) const = default;
    bool operator<(const GlowKey& o) const {
      return std::tie(radius, r, g, b, a) < std::tie(o.radius, o.r, o.g, o.b, o.a);
    }
  };
  std::map<GlowKey, Glow> glows_;
  // The lights of the batch being drawn, and the last batch's sum over its bounds (in a window,
  // also as a picture added in one copy).
  bool batching_lights_ = false;
  std::vector<PlacedGlow> light_batch_;
  std::vector<PlacedGlow> summed_batch_;
  std::vector<std::uint8_t> light_sum_;
  Rect light_sum_bounds_;
  // Each row of the sum's columns [first, end) that add anything, relative to its bounds.
  std::vector<std::pair<int, int>> light_sum_rows_;
  std::unique_ptr<Texture> light_picture_;
  // Frame-sized pictures of one colour each (0xRRGGBB), made on the first translucent fill.
  std::unordered_map<std::uint32_t, std::unique_ptr<Texture>> fills_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  // Rendered text lines in white, tinted per draw: the 512 last drawn.
  LruCache<TextKey, std::shared_ptr<Texture>> texts_{512};
  std::vector<Copy>* recording_ = nullptr;
  std::vector<Rect> hidden_;
  std::optional<View> view_;
  // In a window whose rasteriser puts a copy's edges where its coordinates say, a copy may be
  // drawn in pieces (SDL's software renderer rounds each piece's rectangle in a scaled window).
  const bool splits_copies_;
  // Faces made by fill_rounded_rects, keyed by their shapes relative to the picture's corner in
  // eighths of a unit; the last drawn, within a budget of pixels.
  using FaceKey = std::vector<std::int32_t>;
  static constexpr std::size_t face_pixel_budget = 4u << 20;
  LruCache<FaceKey, std::shared_ptr<Texture>> faces_{face_pixel_budget};
  // While a face is painted: its fills go straight to its picture.
  bool painting_ = false;
  // While compose() runs: the size of the picture copies go to, unblended and unrecorded.
  std::optional<std::pair<int, int>> composing_;
  bool preparing_ = false;
  // Preparing, and not painting a face or composing a picture: nothing reaches the frame.
  bool discarding() const { return preparing_ && !painting_ && !composing_; }
};

}  // namespace engine
