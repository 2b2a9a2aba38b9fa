#include <gtest/gtest.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "TestGame.h"
#include "engine/app/App.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/Renderer.h"

using engine::Color;
using engine::Rect;

namespace {

constexpr Color red = Color::rgb(0xff0000);
constexpr Color blue = Color::rgb(0x0000ff);

// Near enough for a blend's rounding.
bool near(Color a, Color b) {
  const auto close = [](int x, int y) { return std::abs(x - y) <= 2; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

}  // namespace

// Opaque pictures skip blending; a faded or see-through one must still blend over what is below.
TEST(RendererDrawing, OpaquePicturesCopyButFadedAndTranslucentOnesBlend) {
  const auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_DATA);
  ASSERT_NE(renderer, nullptr);
  const auto opaque = renderer->texture("pictures/OpaqueBlue.png");
  const auto half = renderer->texture("pictures/HalfBlue.png");
  ASSERT_TRUE(opaque && half);
  EXPECT_TRUE(opaque->opaque());
  EXPECT_FALSE(half->opaque());

  const struct {
    const char* name;
    const engine::Texture& picture;
    Color modulate;
    double angle;
    Color expected;
  } cases[] = {
      {"opaque", *opaque, {}, 0.0, blue},
      {"opaque faded", *opaque, Color{}.with_alpha(128), 0.0, Color::rgb(0x7f0080)},
      {"opaque turned", *opaque, {}, 45.0, blue},
      {"translucent", *half, {}, 0.0, Color::rgb(0x7f0080)},
  };
  for (const auto& c : cases) {
    renderer->clear(red);
    renderer->draw_texture(c.picture, Rect{100, 100, 40, 40}, std::nullopt, false, c.modulate,
                           c.angle);
    renderer->present();
    EXPECT_TRUE(near(renderer->read_pixel(120, 120), c.expected)) << c.name;
    if (c.angle != 0.0) {
      EXPECT_EQ(renderer->read_pixel(101, 101), red) << c.name << ": its turned corner stays";
    }
  }
}

// Draws wholly off the frame are skipped; those reaching into it, also only by turning, are not.
TEST(RendererDrawing, OnlyDrawsOffTheFrameAreSkipped) {
  const auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_DATA);
  const auto picture = renderer->texture("pictures/OpaqueBlue.png");
  ASSERT_TRUE(picture);
  const struct {
    const char* name;
    Rect dst;
    double angle;
    int x, y;
    Color expected;
  } cases[] = {
      {"past the left edge by a pixel", {-39, 10, 40, 40}, 0.0, 0, 20, blue},
      {"past the bottom edge by a pixel", {10, 1423, 40, 40}, 0.0, 20, 1423, blue},
      {"turned corner reaching in", {-45, 100, 40, 40}, 45.0, 1, 120, blue},
      {"wholly off", {-40, 10, 40, 40}, 0.0, 0, 20, red},
  };
  for (const auto& c : cases) {
    renderer->clear(red);
    renderer->draw_texture(*picture, c.dst, std::nullopt, false, {}, c.angle);
    renderer->present();
    EXPECT_EQ(renderer->read_pixel(c.x, c.y), c.expected) << c.name;
  }
}

// A wide translucent fill (the shade under a menu) is drawn by another path than a small one;
// both must give the same blend and stop at the rectangle's edges.
TEST(RendererDrawing, WideAndSmallTranslucentFillsBlendAlike) {
  const auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_DATA);
  ASSERT_NE(renderer, nullptr);
  const Color shade = Color::rgb(0x0000ff, 128);
  renderer->clear(red);
  renderer->fill_rect(Rect{0, 0, 640, 1424}, shade);
  renderer->present();
  const Color wide = renderer->read_pixel(300, 700);
  renderer->clear(red);
  renderer->fill_rect(Rect{100, 100, 10, 10}, shade);
  renderer->fill_rect(Rect{200, 300, 100, 100}, shade);
  renderer->present();
  EXPECT_TRUE(near(wide, Color::rgb(0x7f0080)));
  EXPECT_TRUE(near(renderer->read_pixel(105, 105), wide)) << "the small fill";
  EXPECT_TRUE(near(renderer->read_pixel(250, 350), wide)) << "the wide fill";
  EXPECT_EQ(renderer->read_pixel(199, 350), red);
  EXPECT_EQ(renderer->read_pixel(300, 350), red);
  EXPECT_EQ(renderer->read_pixel(250, 400), red);
}

// A face is painted once into a picture and copied: each shape covers those before it, a
// translucent one still blends over the frame, the rounded corners show what is below, the same
// face drawn again elsewhere (from its kept picture) looks the same, and a clip set before the
// picture was painted still cuts the frame's draws after it.
TEST(RendererDrawing, FacesOfRoundedRectanglesLookAsTheirFills) {
  const auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_DATA);
  ASSERT_NE(renderer, nullptr);
  const Color green = Color::rgb(0x00ff00);
  const std::vector<engine::Renderer::RoundedRect> face{
      {.rect = {0, 0, 100, 60}, .radius = 20, .color = blue},
      {.rect = {10, 10, 80, 40}, .radius = 10, .color = green},
      {.rect = {20, 20, 60, 20}, .radius = 5, .color = Color::rgb(0xffffff, 128)}};
  const auto moved = [&](float dx, float dy) {
    auto shapes = face;
    for (auto& s : shapes) s.rect = {s.rect.x + dx, s.rect.y + dy, s.rect.w, s.rect.h};
    return shapes;
  };
  renderer->clear(red);
  renderer->set_clip(Rect{0, 0, 640, 600});
  renderer->fill_rounded_rects(moved(100, 100));
  renderer->fill_rounded_rects(moved(300, 400));
  renderer->fill_rounded_rect(Rect{100, 300, 100, 100}, 20, Color::rgb(0x0000ff, 128));
  renderer->fill_rect(Rect{0, 700, 640, 100}, blue);
  renderer->set_clip(std::nullopt);
  renderer->present();
  for (const float x : {100.0f, 300.0f}) {
    const float y = x == 100.0f ? 100.0f : 400.0f;
    const auto at = [&](int dx, int dy) {
      return renderer->read_pixel(static_cast<int>(x) + dx, static_cast<int>(y) + dy);
    };
    EXPECT_EQ(at(50, 3), blue) << x;
    EXPECT_EQ(at(15, 30), green) << x;
    EXPECT_TRUE(near(at(50, 30), Color::rgb(0x80ff80))) << x;
    EXPECT_EQ(at(1, 1), red) << x << ": a corner";
  }
  EXPECT_TRUE(near(renderer->read_pixel(150, 350), Color::rgb(0x7f0080))) << "translucent";
  EXPECT_EQ(renderer->read_pixel(101, 301), red) << "its corner";
  EXPECT_EQ(renderer->read_pixel(300, 750), red) << "the clip holds";
}

// Headless, the wide translucent fills and the large translucent pictures (made from pixels,
// painted as a face or loaded from a file) are blended by the renderer's own loops: over a frame
// of every kind of byte, with part of them off the frame or clipped, they must give exactly the
// bytes SDL gives for the same copies.
TEST(RendererDrawing, OwnBlendsGiveTheBytesOfSdlsBlends) {
  const auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_DATA);
  ASSERT_NE(renderer, nullptr);
  constexpr int w = engine::Renderer::logical_width;
  constexpr int h = engine::Renderer::logical_height;
  std::vector<Color> noise(static_cast<std::size_t>(w) * h);
  std::uint32_t seed = 7;
  for (Color& c : noise) {
    seed = seed * 1664525u + 1013904223u;
    c = {static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 16),
         static_cast<std::uint8_t>(seed >> 8), 255};
  }
  const auto under = renderer->texture_from_pixels(w, h, noise);
  // Every alpha from 0 to 255 across, colours changing down.
  std::vector<Color> glass(static_cast<std::size_t>(256) * 300);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 256; ++x)
      glass[static_cast<std::size_t>(y) * 256 + x] = {
          static_cast<std::uint8_t>(y * 7), static_cast<std::uint8_t>(255 - y),
          static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(x)};
  const auto made = renderer->texture_from_pixels(256, 300, glass);
  const auto loaded = renderer->texture("pictures/Glass.svg");
  ASSERT_TRUE(under && made && loaded);

  const auto frame = [&] {
    std::vector<Color> out;
    out.reserve(noise.size());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) out.push_back(renderer->read_pixel(x, y));
    return out;
  };
  const Rect clip{100, 200, 300, 500};
  std::vector<engine::Renderer::Copy> open;
  std::vector<engine::Renderer::Copy> clipped;
  renderer->record_copies(&open);
  renderer->draw_texture(*under, Rect{0, 0, w, h});
  renderer->draw_texture(*made, Rect{-30, 1200, 256, 300});
  renderer->draw_texture(*loaded, Rect{400, 40, 320, 240});
  renderer->fill_rect(Rect{0, 0, w, h}, Color{50, 62, 85, 60});
  renderer->fill_rect(Rect{-100, 600, 400, 300}, Color::rgb(0xffffff, 1));
  renderer->fill_rounded_rects(
      {{.rect = {40, 300, 500, 400}, .radius = 30, .color = red},
       {.rect = {60, 320, 460, 360}, .radius = 20, .color = Color::rgb(0x20c040, 140)}});
  renderer->record_copies(&clipped);
  renderer->set_clip(clip);
  renderer->draw_texture(*made, Rect{50, 150, 256, 300});
  renderer->fill_rect(Rect{0, 0, w, h}, Color::rgb(0x000000, 254));
  renderer->set_clip(std::nullopt);
  renderer->record_copies(nullptr);
  renderer->present();
  const std::vector<Color> own = frame();

  renderer->replay(open);
  renderer->set_clip(clip);
  renderer->replay(clipped);
  renderer->set_clip(std::nullopt);
  renderer->present();
  const std::vector<Color> sdl = frame();
  for (std::size_t i = 0; i < own.size(); ++i) {
    ASSERT_EQ(own[i], sdl[i]) << "at " << i % w << ", " << i / w;
  }
}

// A large translucent picture gets the copy the renderer blends from when it is first drawn,
// also when that first draw is one SDL makes (a scaled copy), which lets the picture's pixels go.
TEST(RendererDrawing, LargeTranslucentPicturesBlendHereWhicheverCopyComesFirst) {
  const auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_DATA);
  ASSERT_NE(renderer, nullptr);
  const auto glass = renderer->texture("pictures/Glass.svg");
  ASSERT_NE(glass, nullptr);
  renderer->draw_texture(*glass, Rect{0, 0, 160, 120});
  renderer->present();
  EXPECT_NE(glass->blended(), nullptr);
}

// Headless, a picture drawn scaled or mirrored again and again is drawn from a picture made
// once at that size and side: it must look as SDL's own scaled and mirrored copy does, within a
// blend's rounding.
TEST(RendererDrawing, ScaledAndMirroredCopiesLookAsSdlsOnes) {
  const auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_DATA);
  ASSERT_NE(renderer, nullptr);
  const auto glass = renderer->texture("pictures/Glass.svg");
  ASSERT_TRUE(glass);
  const Rect at{30, 40, 200, 333};
  const Rect part{0, 0, 160, 240};
  std::vector<std::vector<Color>> frames;
  for (int i = 0; i < 3; ++i) {
    renderer->clear(blue);
    renderer->draw_texture(*glass, at, part, true);
    renderer->present();
    std::vector<Color> f;
    for (int y = 30; y < 390; ++y)
      for (int x = 20; x < 240; ++x) f.push_back(renderer->read_pixel(x, y));
    frames.push_back(std::move(f));
  }
  for (int i = 1; i < 3; ++i)
    for (std::size_t p = 0; p < frames[0].size(); ++p)
      ASSERT_TRUE(near(frames[i][p], frames[0][p])) << "frame " << i << " at " << p;
}

// A screen drawn while preparing makes its pictures ready and puts nothing on the frame; drawn
// for real after that, it looks as it would without.
TEST(RendererDrawing, PreparingDrawsNothingAndLeavesTheNextDrawAsItWouldBe) {
  const auto fresh = engine::Renderer::create_headless(SKYACRE_TEST_DATA);
  const auto prepared = engine::Renderer::create_headless(SKYACRE_TEST_DATA);
  ASSERT_NE(fresh, nullptr);
  ASSERT_NE(prepared, nullptr);
  const auto draw = [](engine::Renderer& r) {
    const auto glass = r.texture("pictures/Glass.svg");
    ASSERT_TRUE(glass);
    r.fill_rect({0, 0, 640, 1424}, Color{0, 0, 0, 100});
    r.fill_rect({5, 5, 20, 20}, red);
    r.draw_texture(*glass, {30, 40, 200, 333}, Rect{0, 0, 160, 240}, true);
    r.draw_texture(*glass, {300, 40, 160, 240});
    r.fill_rounded_rects({{{300, 300, 120, 60}, 12, blue}, {{304, 304, 112, 40}, 10, red}});
    r.fill_circle({500, 100}, 30, blue);
    r.multiply(Color{200, 180, 160, 255});
    r.begin_lights();
    r.draw_light({400, 800}, 60, Color{255, 200, 100, 200});
    r.end_lights();
    r.draw_light({100, 1000}, 40, Color{100, 200, 255, 255});
  };
  const auto frame = [](engine::Renderer& r) {
    std::vector<Color> out;
    for (int y = 0; y < 1424; y += 7)
      for (int x = 0; x < 640; x += 5) out.push_back(r.read_pixel(x, y));
    return out;
  };
  const Color grey = Color::rgb(0x808080);
  prepared->clear(grey);
  prepared->set_preparing(true);
  draw(*prepared);
  prepared->set_preparing(false);
  prepared->present();
  for (const Color c : frame(*prepared)) ASSERT_EQ(c, grey) << "nothing reached the frame";

  for (auto* r : {fresh.get(), prepared.get()}) {
    r->clear(grey);
    draw(*r);
    r->present();
  }
  const auto want = frame(*fresh);
  const auto got = frame(*prepared);
  for (std::size_t i = 0; i < want.size(); ++i)
    ASSERT_TRUE(near(got[i], want[i])) << "at sample " << i;
}

// In a window, a batch of lights is added as one picture of their sum, kept while the same
// lights come again: it must brighten the frame as the same lights added one at a time do, again
// when the batch comes back and after one of its lights moves. (The window is scaled: a picture
// sampled from another corner may differ by a step of the glow's slope.)
TEST(RendererDrawing, LightsInAWindowAddAsTheyDoOneAtATime) {
  // A window of SDL's dummy video driver, which needs no display.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::string error;
  const auto app = engine::App::open(false, SKYACRE_TEST_DATA, std::nullopt, error);
  ASSERT_NE(app, nullptr) << error;
  engine::Renderer& renderer = app->renderer();
  ASSERT_FALSE(renderer.headless());
  const Color dark = Color::rgb(0x202020);
  const auto frame = [&](float moved, bool batched) {
    renderer.clear(dark);
    if (batched) renderer.begin_lights();
    for (int i = 0; i < 6; ++i)
      renderer.draw_light(
          {100.0f + 60.0f * static_cast<float>(i) + (i == 2 ? moved : 0.0f), 300.0f}, 80.0f,
          Color{255, 200, 120, 200});
    // Reaching off the frame's corner, and bright enough to saturate.
    renderer.draw_light({10.0f, 1410.0f}, 60.0f, Color{255, 255, 255, 255});
    renderer.draw_light({20.0f, 1400.0f}, 60.0f, Color{255, 255, 255, 255});
    if (batched) renderer.end_lights();
    std::vector<Color> seen;
    for (int x = 0; x < 640; x += 16) seen.push_back(renderer.read_pixel(x, 300));
    for (int y = 200; y < 420; y += 16) seen.push_back(renderer.read_pixel(220, y));
    for (int x = 0; x < 80; x += 8) seen.push_back(renderer.read_pixel(x, 1400));
    return seen;
  };
  const auto expect_alike = [](const std::vector<Color>& got, const std::vector<Color>& want,
                               const char* what) {
    const auto close = [](int a, int b) { return std::abs(a - b) <= 12; };
    for (std::size_t i = 0; i < want.size(); ++i)
      ASSERT_TRUE(close(got[i].r, want[i].r) && close(got[i].g, want[i].g) &&
                  close(got[i].b, want[i].b))
          << what << i;
  };
  const std::vector<Color> alone = frame(0.0f, false);
  EXPECT_GT(alone[220 / 16].g, 200) << "a light brightens the frame";
  expect_alike(frame(0.0f, true), alone, "summed, at ");
  expect_alike(frame(0.0f, true), alone, "the same lights again, at ");
  const std::vector<Color> moved = frame(30.0f, true);
  expect_alike(moved, frame(30.0f, false), "one light moved, at ");
}

// On a GPU, a scaled copy that a later opaque cover spans is scissored to the rows the cover
// leaves (it cannot be cut between its picture's rows): the frame must come out as the whole
// copy makes it. SDL's offscreen video driver gives a GPU renderer with no display where the
// system's GL can draw without one (Mesa's does); elsewhere the test is skipped.
TEST(RendererDrawing, ScaledCopiesScissoredUnderCoversLookAsWhole) {
#ifdef __SANITIZE_ADDRESS__
  // The GL driver keeps what it allocates to the process's end.
  const __lsan::ScopedDisabler driver_allocations;
#endif
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  const auto app = engine::App::open(false, SKYACRE_TEST_DATA, std::nullopt, error);
  if (app == nullptr) GTEST_SKIP() << error;
  engine::Renderer& renderer = app->renderer();
  if (!renderer.splits_copies()) GTEST_SKIP() << "no GPU renderer: copies are made whole";
  const auto glass = renderer.texture("pictures/Glass.svg");
  ASSERT_NE(glass, nullptr);
  const std::vector<Rect> covers{{0, 500, 640, 301}, {0, 1200, 640, 100}, {0, 0, 640, 40}};
  const test::TempDir dir;
  const auto frame = [&](bool hidden, const char* name) {
    renderer.clear(Color::rgb(0x202020));
    renderer.set_hidden(hidden ? covers : std::vector<Rect>{});
    // Scaled by a step that lands no row on a whole unit, and clipped at one side.
    renderer.set_clip(Rect{0, 20, 640, 1300});
    renderer.draw_texture(*glass, {-37.5f, 10.3f, 715.0f, 1263.7f});
    renderer.set_clip(std::nullopt);
    renderer.set_hidden({});
    for (const Rect& c : covers) renderer.fill_rect(c, red);
    const auto file = dir.path() / name;
    EXPECT_TRUE(renderer.save_png(file));
    return engine::read_file(file).value_or("");
  };
  const std::string whole = frame(false, "whole.png");
  ASSERT_FALSE(whole.empty());
  EXPECT_TRUE(frame(true, "scissored.png") == whole);
}

// A large translucent picture in a window is copied only where it shows anything: every pixel
// that is not clear, and those a scaled copy's filtering reaches from it, must lie in a part.
TEST(RendererDrawing, ShownPartsHoldEveryPixelThatShows) {
  using Dots = std::vector<std::pair<int, int>>;
  const struct {
    const char* name;
    int width;
    int height;
    Dots shown;
    std::vector<Rect> parts;
  } cases[] = {
      {"all clear", 200, 100, {}, {}},
      {"a dot", 256, 256, {{70, 10}}, {{64, 0, 64, 64}}},
      {"a dot by a tile's edge", 256, 256, {{63, 10}}, {{0, 0, 128, 64}}},
      {"a dot by a tile row's edge", 256, 256, {{70, 65}}, {{64, 0, 64, 128}}},
      {"a column, one part",
       256,
       256,
       {{130, 30}, {130, 90}, {130, 150}, {130, 220}},
       {{128, 0, 64, 256}}},
      {"two runs of a row", 256, 64, {{10, 10}, {200, 10}}, {{0, 0, 64, 64}, {192, 0, 64, 64}}},
      {"a ragged corner", 100, 100, {{90, 90}}, {{64, 64, 36, 36}}},
      {"nearly all", 128, 128, {{1, 1}, {100, 1}, {1, 100}, {100, 100}}, {{0, 0, 128, 128}}},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(c.width) * c.height * 4, 0);
    for (const auto& [x, y] : c.shown)
      rgba[(static_cast<std::size_t>(y) * c.width + x) * 4 + 3] = 1;
    EXPECT_EQ(engine::shown_parts(rgba.data(), c.width, c.height, c.width * 4), c.parts) << c.name;
  }
}

// Rows that a later opaque draw covers are taken out of a copy's parts only where the cover
// spans them across (to the frame's edges where it reaches them).
TEST(RendererDrawing, RowsLeftOutOnlyWhereACoverSpansThem) {
  const struct {
    const char* name;
    std::vector<Rect> parts;
    Rect band;
    float frame_left;
    std::vector<Rect> left;
  } cases[] = {
      {"a middle band",
       {{0, 0, 640, 400}},
       {0, 100, 640, 200},
       0,
       {{0, 0, 640, 100}, {0, 300, 640, 100}}},
      {"over the top", {{0, 0, 640, 400}}, {0, -50, 640, 100}, 0, {{0, 50, 640, 350}}},
      {"all of it", {{0, 10, 100, 20}}, {0, 0, 640, 100}, 0, {}},
      {"not across", {{0, 0, 640, 400}}, {10, 100, 630, 200}, 0, {{0, 0, 640, 400}}},
      {"across to the frame's edges",
       {{0, 0, 640, 400}},
       {101, 100, 640, 200},
       101,
       {{0, 0, 640, 100}, {0, 300, 640, 100}}},
      {"a part beside",
       {{0, 0, 64, 64}, {0, 64, 64, 64}},
       {0, 70, 640, 100},
       0,
       {{0, 0, 64, 64}, {0, 64, 64, 6}}},
  };
  for (const auto& c : cases) {
    std::vector<Rect> parts = c.parts;
    engine::cut_rows(parts, c.band, c.frame_left, 640.0f);
    EXPECT_EQ(parts, c.left) << c.name;
  }
}

TEST(RendererPictures, ReleasingKeepsThePicturesHeldAndLetsTheRestGo) {
  const auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_DATA);
  const auto held = renderer->texture("pictures/OpaqueBlue.png");
  std::weak_ptr<engine::Texture> left = renderer->texture("pictures/HalfBlue.png");
  ASSERT_FALSE(left.expired()) << "kept while no screen has left";
  renderer->release_unused();
  EXPECT_TRUE(left.expired());
  EXPECT_EQ(renderer->texture("pictures/OpaqueBlue.png"), held);
  EXPECT_NE(renderer->texture("pictures/HalfBlue.png"), nullptr) << "made again when asked for";
}
