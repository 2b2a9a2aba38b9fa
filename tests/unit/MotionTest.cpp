/*
 * Checks values that change over time: easing curves, the tweens built on them and the particles
 * of an emitter. Curves and tweens are called directly, while emitters are added to a SceneTree
 * and aged only by its frame() calls, so a test chooses how much time passes. The emitter tests
 * start from still_settings() and switch on just what they measure. Expected counts follow from
 * rate times elapsed time, limited by lifetime and budget.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"

using engine::Ease;
using engine::ParticleEmitter;
using engine::ParticleSettings;
using engine::Tween;
using engine::Vec2;

namespace {

TEST(TweenTest, EveryEaseStartsAndEndsInPlaceAndStaysInItsRange) {
  struct Case {
    Ease ease;
    float at_half;
  };
  // The quadratics at one half are 0.5² = 0.25 and 1 - 0.5² = 0.75. OutBack overshoots its end on
  // the way, so its value here is above 1; clamping results to 0..1 would break it.
  const Case cases[] = {{Ease::Linear, 0.5f},
                        {Ease::InQuad, 0.25f},
                        {Ease::OutQuad, 0.75f},
                        {Ease::InOutQuad, 0.5f},
                        {Ease::OutBack, 1.0876975f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_FLOAT_EQ(engine::ease(c.ease, 0.0f), 0.0f);
    // A tolerance rather than equality, because rounding may leave a curve a hair off 1.
    EXPECT_NEAR(engine::ease(c.ease, 1.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(engine::ease(c.ease, 0.5f), c.at_half, 1e-5f);
    // Outside the time it holds the ends, never runs on.
    EXPECT_FLOAT_EQ(engine::ease(c.ease, -3.0f), 0.0f);
    EXPECT_NEAR(engine::ease(c.ease, 7.0f), 1.0f, 1e-6f);
  }
}

TEST(TweenTest, RunsAfterItsDelayAndHoldsTheEndValue) {
  // From y = 100 to y = 40 in 0.2 s, after a delay of 0.1 s.
  Tween<Vec2> t({0, 100}, {0, 40}, 0.2, Ease::Linear, 0.1);
  EXPECT_EQ(t.value(), (Vec2{0, 100}));
  // This step uses up exactly the delay, so the value has not moved yet.
  t.advance(0.1);
  EXPECT_EQ(t.value(), (Vec2{0, 100}));
  EXPECT_FALSE(t.finished());
  t.advance(0.1);
  // Half of the 0.2 s has passed: 100 - 0.5 * 60 = 70.
  EXPECT_NEAR(t.value().y, 70.0f, 1e-4f);
  t.advance(0.5);
  EXPECT_TRUE(t.finished());
  EXPECT_EQ(t.value(), (Vec2{0, 40}));
  // A negative step (a clock set back) never moves it backwards.
  t.advance(-1.0);
  EXPECT_EQ(t.value(), (Vec2{0, 40}));
}

TEST(TweenTest, AZeroLengthTweenIsAtItsEndAtOnce) {
  // The tween is const, so no advance can have moved it: with no length it must be finished from
  // construction, where dividing elapsed time by length would give 0 / 0.
  const Tween<float> t(0.0f, 1.0f, 0.0);
  EXPECT_TRUE(t.finished());
  EXPECT_FLOAT_EQ(t.value(), 1.0f);
  engine::Motion m;
  EXPECT_TRUE(m.finished());
  EXPECT_FLOAT_EQ(m.opacity.value(), 1.0f);
}

ParticleSettings still_settings() {
  return {.rate = 0.0, .lifetime = 1.0, .spread_degrees = 0.0f, .speed = 0.0f};
}

TEST(ParticleEmitterTest, ARateEmitsThatManyASecondAndParticlesDieAtTheirLifetime) {
  engine::SceneTree tree;
  ParticleSettings s = still_settings();
  // At 8 a second, a frame of 0.25 s gives birth to exactly 2 particles.
  s.rate = 8.0;
  s.lifetime = 0.5;
  auto& e = tree.root().add<ParticleEmitter>("Rain", s, 7);
  tree.frame(0.25);
  EXPECT_EQ(e.live_count(), 2u);
  tree.frame(0.25);
  EXPECT_EQ(e.live_count(), 4u);
  // From then on the births of the last half second are alive, no more.
  for (int i = 0; i < 8; ++i) tree.frame(0.25);
  EXPECT_EQ(e.live_count(), 4u);
  e.set_emitting(false);
  // Two frames make up the lifetime of 0.5 s, so even the youngest particles die.
  tree.frame(0.25);
  tree.frame(0.25);
  EXPECT_EQ(e.live_count(), 0u);
}

TEST(ParticleEmitterTest, TheBudgetCapsLiveParticlesAndCountsTheDroppedBirths) {
  engine::SceneTree tree;
  ParticleSettings s = still_settings();
  s.rate = 40.0;
  // Longer than the second of frames below, so no death makes room while births are counted.
  s.lifetime = 10.0;
  s.max_particles = 25;
  auto& e = tree.root().add<ParticleEmitter>("Splash", s, 1);
  e.burst(20);
  EXPECT_EQ(e.dropped_count(), 0u);
  // One second at 40 a second asks for 40 births; the burst left room for 25 - 20 = 5, so 35 are
  // dropped.
  for (int i = 0; i < 4; ++i) tree.frame(0.25);
  EXPECT_EQ(e.live_count(), 25u);
  EXPECT_EQ(e.dropped_count(), 40u - 5u);
  // Dropped births are not owed: once room comes back the rate goes on as before.
  e.set_emitting(false);
  // One frame as long as the lifetime clears them all.
  tree.frame(10.0);
  EXPECT_EQ(e.live_count(), 0u);
  e.set_emitting(true);
  tree.frame(0.25);
  EXPECT_EQ(e.live_count(), 10u);
}

TEST(ParticleEmitterTest, ParticlesFlyAlongTheAngleUnderGravityWithinTheSpread) {
  engine::SceneTree tree;
  ParticleSettings s = still_settings();
  s.angle_degrees = 0.0f;
  // The spread is the full width of the fan: 40 degrees means up to 20 to either side of the
  // angle.
  s.spread_degrees = 40.0f;
  s.speed = 100.0f;
  s.gravity = {0.0f, 200.0f};
  auto& e = tree.root().add<ParticleEmitter>("Wind", s, 3);
  e.set_position({50, 50});
  e.burst(40);
  for (const auto& p : e.particles()) {
    const float degrees = p.velocity.angle() * 180.0f / 3.14159265f;
    EXPECT_LE(std::abs(degrees), 20.0f + 1e-3f);
    EXPECT_NEAR(p.velocity.length(), 100.0f, 1e-3f);
  }
  const float vy_before = e.particles().front().velocity.y;
  // Moving the emitter leaves the particles in flight where they are.
  e.set_position({500, 500});
  tree.frame(0.5);
  const auto& p = e.particles().front();
  // Gravity adds 200 * 0.5 = 100. The lifetime of 1 s outlasts the frame, so front() is still the
  // same particle.
  EXPECT_NEAR(p.velocity.y, vy_before + 100.0f, 1e-3f);
  EXPECT_GT(p.position.x, 50.0f);
  // At most 100 * 0.5 = 50 pixels from x = 50; a particle carried along with the emitter would be
  // near 550.
  EXPECT_LT(p.position.x, 110.0f);
}

TEST(ParticleEmitterTest, TheSameSeedGivesTheSameParticles) {
  ParticleSettings s = still_settings();
  s.speed = 80.0f;
  s.speed_jitter = 0.5f;
  s.spread_degrees = 180.0f;
  s.emission_box = {300.0f, 10.0f};
  engine::SceneTree a_tree;
  engine::SceneTree b_tree;
  auto& a = a_tree.root().add<ParticleEmitter>("A", s, 42);
  auto& b = b_tree.root().add<ParticleEmitter>("B", s, 42);
  a.burst(10);
  b.burst(10);
  ASSERT_EQ(a.live_count(), b.live_count());
  for (std::size_t i = 0; i < a.live_count(); ++i) {
    EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
    EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
    // The box is centred on the emitter, so a width of 300 reaches 150 to either side.
    EXPECT_LE(std::abs(a.particles()[i].position.x), 150.0f);
  }
}

TEST(ParticleEmitterTest, SmallAndLargeParticlesDrawWhereTheyAreAndFadeWithAge) {
  const auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_ASSETS);
  ASSERT_NE(renderer, nullptr);
  engine::SceneTree tree;
  ParticleSettings s = still_settings();
  s.color = engine::Color::rgb(0xff0000);
  for (const float size : {4.0f, 12.0f}) {
    SCOPED_TRACE(size);
    s.size = size;
    auto& e = tree.root().add<ParticleEmitter>("Drop", s, 9);
    // The centre of pixel (100, 200), so that pixel is covered at either size.
    e.set_position({100.5f, 200.5f});
    e.burst(1);
    renderer->clear(engine::Color::rgb(0x000000));
    tree.draw(*renderer);
    EXPECT_EQ(renderer->read_pixel(100, 200), engine::Color::rgb(0xff0000));
    // One full size to the right is outside, as the particle reaches only half its size from its
    // centre.
    EXPECT_EQ(renderer->read_pixel(100 + static_cast<int>(size), 200),
              engine::Color::rgb(0x000000));
    // Half the lifetime of 1 s, so the red should be roughly half of 255.
    tree.frame(0.5);
    renderer->clear(engine::Color::rgb(0x000000));
    tree.draw(*renderer);
    const engine::Color faded = renderer->read_pixel(100, 200);
    EXPECT_GT(faded.r, 100);
    EXPECT_LT(faded.r, 155);
    // Otherwise the half-aged drop would be drawn again with the next size.
    tree.root().remove_child(e);
  }
}

TEST(ParticleEmitterTest, AOneShotEmitterFreesItselfAfterItsLastParticle) {
  engine::SceneTree tree;
  ParticleSettings s = still_settings();
  s.lifetime = 0.2;
  auto& e = tree.root().add<ParticleEmitter>("Puff", s, 5);
  // The handle tells when the node is gone; the reference e must not be used after that.
  engine::NodeHandle<ParticleEmitter> handle(&e);
  e.set_emitting(false);
  e.set_free_when_done(true);
  e.burst(8);
  tree.frame(0.1);
  EXPECT_TRUE(handle);
  // The age is now 0.25 s, past the lifetime of 0.2 s.
  tree.frame(0.15);
  EXPECT_FALSE(handle);
}

}  // namespace
