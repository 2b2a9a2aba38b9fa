#include <gtest/gtest.h>

#include <memory>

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
