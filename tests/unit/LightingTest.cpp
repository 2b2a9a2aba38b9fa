/*
 * Checks gradients, point lights and animated sprites. The gradient tests work on values alone.
 * The light tests put nodes into a SceneTree, draw it with a headless renderer and read pixels
 * back, so they cover the order of world, tint, lights and interface as well as the sums. The
 * sprite test steps time by hand through process() and looks at the frame chosen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/SceneTree.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/Gradient.h"
#include "engine/render/PointLight.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrames.h"

using engine::Color;
using engine::Gradient;
using engine::Vec2;

namespace {

// The good text has extra blanks at both ends and between stops, which must not count as stops.
// Its middle colour has eight digits, the last two being alpha: 0x80 is 128. A colour of six
// digits is opaque.
TEST(Gradient, ReadsStopsInRisingOrderAndRefusesAnythingElse) {
  std::string error;
  const auto g = Gradient::parse("  0:#102030 0.25:#ff000080   1:#FFFFFF ", error);
  ASSERT_TRUE(g) << error;
  ASSERT_EQ(g->stops().size(), 3u);
  // 0.25 has an exact binary form, so comparing floats for equality is sound here.
  EXPECT_EQ(g->stops()[1].offset, 0.25f);
  EXPECT_EQ(g->stops()[1].color, (Color{255, 0, 0, 128}));
  EXPECT_EQ(g->stops()[2].color, Color::rgb(0xffffff));

  const struct {
    const char* text;
    const char* why;
  } faulty[] = {
      {"", "no stop"},
      {"   ", "no stop"},
      {"0.5", "is not OFFSET:#RRGGBB"},
      {"x:#000000", "no offset"},
      {"1.5:#000000", "no offset"},
      {"-0.1:#000000", "no offset"},
      {"nan:#000000", "no offset"},
      {"0:#00000", "no colour"},
      {"0:000000", "no colour"},
      {"0:#00000g", "no colour"},
      {"0:#+00000", "no colour"},
      {"0.6:#000000 0.4:#ffffff", "rising order"},
  };
  // The message starts empty for each text, so a reason left by the text before cannot satisfy the
  // search. Only a part of the message is compared.
  for (const auto& c : faulty) {
    std::string why;
    EXPECT_FALSE(Gradient::parse(c.text, why)) << c.text;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.text << " -> " << why;
  }
}

TEST(Gradient, BlendsBetweenNeighboursClampsAndKeepsHardEdges) {
  std::string error;
  // Two stops share the offset 0.6, which makes a hard edge. Equal offsets are therefore accepted,
  // while a falling pair such as 0.6 then 0.4 is refused above.
  const auto g = Gradient::parse("0.2:#000000 0.6:#c86400 0.6:#0000ff 1:#0000ff", error);
  ASSERT_TRUE(g) << error;
  EXPECT_EQ(g->sample(-3.0f), Color::rgb(0x000000)) << "before the first stop";
  EXPECT_EQ(g->sample(0.2f), Color::rgb(0x000000));
  // 0.4 lies midway between 0.2 and 0.6, so each channel is half of #c86400: 0xc8 becomes 0x64 and
  // 0x64 becomes 0x32.
  EXPECT_EQ(g->sample(0.4f), Color::rgb(0x643200)) << "half way";
  EXPECT_EQ(g->sample(0.6f), Color::rgb(0xc86400)) << "the edge belongs to the stop below";
  EXPECT_EQ(g->sample(0.61f), Color::rgb(0x0000ff));
  EXPECT_EQ(g->sample(7.0f), Color::rgb(0x0000ff));
  EXPECT_EQ(Gradient{}.sample(0.5f), Color{}) << "no stops: white";
  // An opaque colour is written with six digits; one with another alpha gets two more for it.
  EXPECT_EQ(engine::color_text(Color::rgb(0x0a0b0c)), "#0a0b0c");
  EXPECT_EQ(engine::color_text(Color{1, 2, 3, 4}), "#01020304");
}

// A rectangle of one colour, for drawing tests.
class Box final : public engine::Node {
 public:
  Box(engine::Rect r, Color c) : r_(r), c_(c) {}
  void draw(engine::Renderer& renderer) override { renderer.fill_rect(r_, c_); }

 private:
  engine::Rect r_;
  Color c_;
};

// Channels within 2 of each other (the glow's rounding).
void expect_near(Color got, Color want, const char* where) {
  // The channels are subtracted as ints, so a result below the wanted value gives a negative
  // number for abs() and does not wrap. Alpha is not compared.
  EXPECT_LE(std::abs(got.r - want.r), 2) << where;
  EXPECT_LE(std::abs(got.g - want.g), 2) << where;
  EXPECT_LE(std::abs(got.b - want.b), 2) << where;
}

TEST(PointLight, AddsOntoTheTintedWorldAfterItsLayerAndUnderTheInterface) {
  auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_ASSETS);
  ASSERT_TRUE(renderer);
  engine::SceneTree tree;
  const Color tint{64, 96, 160, 255};
  tree.set_world_tint(tint);
  auto& world = tree.root();
  // The light comes first in the tree and the world's picture after it: it still lands on top.
  auto& light = world.add<engine::PointLight>("Lamp", Color{200, 150, 40, 255}, 50.0f, 1.0f);
  light.set_position({200.0f, 300.0f});
  // The box is white, so once the tint is multiplied in, the world's pixels equal the tint itself.
  world.add<Box>(engine::Rect{0, 0, 640, 1424}, Color{});
  auto& ui = world.add<engine::CanvasLayer>("Interface", 1);
  // This box starts exactly at the light's centre. Pixel (199, 299) just outside it shows the lit
  // world, and (210, 310) inside it shows the interface.
  ui.add<Box>(engine::Rect{200, 300, 100, 100}, Color{10, 200, 30, 255});

  const auto frame = [&] {
    renderer->clear(Color{0, 0, 0, 255});
    tree.draw(*renderer);
  };
  frame();
  expect_near(renderer->read_pixel(400, 900), tint, "far from the light: the tint alone");
  // The light is added channel by channel and stops at 255: 64 + 200 gives 255, 96 + 150 gives
  // 246, 160 + 40 gives 200. Had the tint been applied to the light too, the sums would be lower.
  expect_near(renderer->read_pixel(199, 299), Color{255, 246, 200, 255},
              "at the centre: the light added onto the tint, untinted");
  // 25 units from the centre is half the radius of 50, so blue must lie between the bare tint's
  // 160 and the centre's 200. The pixel at x = 149 further down is 51 away, just past the edge.
  const Color half = renderer->read_pixel(175, 299);
  EXPECT_GT(half.b, tint.b) << "half way out it still brightens";
  EXPECT_LT(half.b, 200) << "but less than at the centre";
  expect_near(renderer->read_pixel(149, 299), tint, "beyond its radius nothing is added");
  EXPECT_EQ(renderer->read_pixel(210, 310), (Color{10, 200, 30, 255}))
      << "the interface covers the light and is not tinted";

  light.set_enabled(false);
  frame();
  expect_near(renderer->read_pixel(199, 299), tint, "switched off");
  // The light is switched on again first, so that hiding alone has to put it out.
  light.set_enabled(true);
  light.hide();
  frame();
  expect_near(renderer->read_pixel(199, 299), tint, "hidden");
}

// The tree adds a layer's lights as one batch, its sum kept while the lights stay: overlapping
// lights, some over the frame's edge, add as when added one by one up to the brightest one's
// centre, and a light that moves is seen at once.
TEST(PointLight, ABatchAddsWhatTheLightsAddOneByOneAndFollowsAMovedLight) {
  // One renderer draws through the tree, the other gets the same lights by hand, one call each, as
  // the reference.
  auto batched = engine::Renderer::create_headless(SKYACRE_TEST_ASSETS);
  auto single = engine::Renderer::create_headless(SKYACRE_TEST_ASSETS);
  ASSERT_TRUE(batched && single);
  engine::SceneTree tree;
  tree.set_world_tint(Color{90, 80, 120, 255});
  std::vector<engine::PointLight*> lights;
  for (int i = 0; i < 12; ++i) {
    auto& light = tree.root().add<engine::PointLight>(
        "Lamp", Color{255, static_cast<std::uint8_t>(120 + 10 * i), 60, 255}, 40.0f + 5.0f * i,
        0.6f + 0.03f * i);
    // The lamps stand 55 apart with radii from 40 to 95, so neighbours overlap. The first is
    // centred at x = -10, outside the frame, and the last reaches past the right edge at 595 + 95
    // = 690.
    light.set_position({-10.0f + 55.0f * i, 1400.0f - 20.0f * (i % 3)});
    lights.push_back(&light);
  }
  const auto draw_alone = [&](const engine::PointLight& l) {
    // A light's energy travels as the alpha of its colour: the last lamp's 0.93 becomes 237.
    const auto strength = static_cast<std::uint8_t>(std::lround(255.0f * l.energy()));
    single->draw_light(l.position(), l.radius(), l.color().with_alpha(strength));
  };
  // The most any one light adds, channel by channel.
  Color cap{0, 0, 0, 255};
  // Each lamp is drawn alone on black and only the square around it is read, cut to the 640 x 1424
  // frame. The largest value of each channel over all lamps becomes the cap.
  for (const engine::PointLight* l : lights) {
    single->clear(Color{0, 0, 0, 255});
    draw_alone(*l);
    const engine::Vec2 c = l->position();
    for (int y = std::max(0, static_cast<int>(c.y - l->radius()));
         y < 1424 && y < c.y + l->radius(); ++y)
      for (int x = std::max(0, static_cast<int>(c.x - l->radius()));
           x < 640 && x < c.x + l->radius(); ++x) {
        const Color p = single->read_pixel(x, y);
        cap = {std::max(cap.r, p.r), std::max(cap.g, p.g), std::max(cap.b, p.b), 255};
      }
  }
  const auto compare = [&](const char* when) {
    // Two frames are drawn and the second is compared, so that a sum kept from the first is put to
    // use.
    for (int k = 0; k < 2; ++k) {
      batched->clear(Color{0, 0, 0, 255});
      tree.draw(*batched);
    }
    single->clear(Color{0, 0, 0, 255});
    // The reference follows the tree's order, tint before lights. On a black frame the tint leaves
    // black, so the pixels compared hold light alone.
    single->multiply(Color{90, 80, 120, 255});
    for (const engine::PointLight* l : lights) draw_alone(*l);
    int differing = 0;
    int capped = 0;
    // Every second pixel is enough. As placed, no lamp reaches above row 1360 - 95 = 1265, so
    // starting at 1250 covers them all.
    for (int y = 1250; y < 1424; y += 2)
      for (int x = 0; x < 640; x += 2) {
        const Color one_by_one = single->read_pixel(x, y);
        const Color expected{std::min(one_by_one.r, cap.r), std::min(one_by_one.g, cap.g),
                             std::min(one_by_one.b, cap.b), one_by_one.a};
        // Counts the pixels where plain addition would have passed the cap. If there were none, a
        // batch without a cap would pass this test as well.
        capped += expected == one_by_one ? 0 : 1;
        differing += batched->read_pixel(x, y) == expected ? 0 : 1;
      }
    EXPECT_EQ(differing, 0) << when;
    EXPECT_GT(capped, 0) << when << ": some overlap passes the cap";
  };
  compare("as placed");
  // Only the place changes, not the colour, radius or energy, so the cap measured before still
  // holds.
  lights[4]->set_position({300.0f, 1300.0f});
  compare("one moved");
}

// 300 lamps at night, 16 units apart over the whole frame: the ground under them still shows,
// lit, never washed out to white.
TEST(PointLight, AFarmFullOfLampsStillShowsWhatTheyStandOn) {
  auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_ASSETS);
  ASSERT_TRUE(renderer);
  engine::SceneTree tree;
  // A night tint over two greys, side by side in stripes 8 units wide.
  struct Stripes final : engine::Node {
    Stripes() : Node("Ground") {}
    void draw(engine::Renderer& r) override {
      // Each turn paints one dark and one light stripe, 16 units together, which the sampling
      // below relies on.
      for (int x = 0; x < 640; x += 16) {
        r.fill_rect({static_cast<float>(x), 0.0f, 8.0f, 1424.0f}, Color{60, 60, 60, 255});
        r.fill_rect({static_cast<float>(x + 8), 0.0f, 8.0f, 1424.0f}, Color{160, 160, 160, 255});
      }
    }
  };
  tree.root().add<Stripes>();
  // In red, the tint takes the two greys down to about 60 * 70 / 255 = 16 and 160 * 70 / 255 = 44,
  // so the lamps have little contrast to preserve.
  tree.set_world_tint(Color{70, 80, 130, 255});
  for (int i = 0; i < 300; ++i) {
    auto& lamp = tree.root().add<engine::PointLight>("Lamp", Color::rgb(0xffb057), 88.0f, 0.7f);
    // Twenty lamps to a row, from x = 8 to 616, and fifteen rows, from y = 300 to 972. With a
    // radius of 88 each lamp overlaps several neighbours both ways.
    lamp.set_position(
        {8.0f + 32.0f * static_cast<float>(i % 20), 300.0f + 48.0f * static_cast<float>(i / 20)});
  }
  renderer->clear(Color{0, 0, 0, 255});
  tree.draw(*renderer);
  int washed_out = 0;
  int alike = 0;
  for (int y = 300; y < 1000; y += 7)
    for (int x = 0; x < 640; x += 16) {
      // x + 3 falls in the dark stripe and x + 11 in the light one beside it, in the same row. If
      // the lamps drove both to the same value, the ground would no longer be visible there.
      const Color dark = renderer->read_pixel(x + 3, y);
      const Color light = renderer->read_pixel(x + 11, y);
      washed_out += light == Color{255, 255, 255, 255} ? 1 : 0;
      alike += dark == light ? 1 : 0;
    }
  EXPECT_EQ(washed_out, 0);
  EXPECT_EQ(alike, 0) << "the stripes stay apart";
}

TEST(AnimatedSprite, PlaysNamedAnimationsAtTheirRateAndLoops) {
  auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_ASSETS);
  std::string error;
  auto set = engine::SpriteFrames::parse(R"({"animations": [
      {"name": "ON", "frames": ["Decorations/LampPost/On0.svg", "Decorations/LampPost/On1.svg"],
       "fps": 2, "loop": true},
      {"name": "ONCE", "frames": ["Decorations/LampPost/On0.svg", "Decorations/LampPost/On1.svg"],
       "fps": 4, "loop": false},
      {"name": "OFF", "frames": ["Decorations/LampPost/Off0.svg"], "fps": 1, "loop": true}]})",
                                         error);
  ASSERT_TRUE(set) << error;
  engine::AnimatedSprite sprite("Sprite");
  sprite.set_sprite_frames(std::make_shared<engine::SpriteFrames>(*set), *renderer);

  sprite.play("ON");
  EXPECT_EQ(sprite.frame_texture()->path(), "Decorations/LampPost/On0.svg");
  // At 2 frames a second each frame lasts 0.5 s. After 0.49 s the first still shows, at 0.51 s the
  // second, and at 1.01 s the loop is back at the first.
  sprite.process(0.49);
  EXPECT_EQ(sprite.frame(), 0);
  sprite.process(0.02);
  EXPECT_EQ(sprite.frame(), 1);
  sprite.process(0.5);
  EXPECT_EQ(sprite.frame(), 0) << "loops";
  sprite.process(0.3);
  sprite.play("ON");
  // The sprite was 0.31 s into its first frame, so another 0.25 s makes 0.56 s and passes the
  // change. Started afresh, it would stand at 0.25 s and still show frame 0.
  sprite.process(0.25);
  EXPECT_EQ(sprite.frame(), 1) << "playing it again does not restart it";

  sprite.play("Walking");
  EXPECT_EQ(sprite.animation(), "ON") << "an unknown name changes nothing";
  sprite.play("ONCE");
  // One step of 10 s spans 40 frame times at this rate; the animation must stop at its last frame
  // instead of running past the list.
  sprite.process(10.0);
  EXPECT_EQ(sprite.frame(), 1) << "stops on its last frame";
  EXPECT_FALSE(sprite.is_playing());

  sprite.play("OFF");
  sprite.set_scale(0.5f);
  sprite.set_position({100.0f, 200.0f});
  // Half of 32 x 64 is 16 x 32, and centring it on (100, 200) puts the corner at 100 - 8 = 92 and
  // 200 - 16 = 184.
  EXPECT_EQ(sprite.screen_rect(), (engine::Rect{92.0f, 184.0f, 16.0f, 32.0f}))
      << "the 32 x 64 picture, halved, centred on the point";
}

}  // namespace
