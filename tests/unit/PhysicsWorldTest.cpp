/*
 * Checks the physics world together with the tile map that feeds it solid shapes. Positions are in
 * pixels with y growing downwards, and a tile is 32 pixels wide and high, so the top of row 10 is
 * at y = 320. Bodies move and contact signals arrive during SceneTree::frame(), while ray casts
 * and shape casts are asked directly between frames. A Body is an owning handle: assigning an
 * empty one destroys the body, so tests hold on to the bodies they need.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneTree.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileSet.h"

using engine::Body;
using engine::BodyDef;
using engine::BodyType;
using engine::Cell;
using engine::FixtureDef;
using engine::Node;
using engine::PhysicsWorld;
using engine::TileMap;
using engine::Vec2;

namespace {

constexpr double step = 1.0 / 60.0;
constexpr float ground_top = 1423.0f;

// A screen with a world, a tile map of the small test tile set and a floor box whose top is at
// y = 1423, like the bottom of the level's border.
class PhysicsScene : public ::testing::Test {
 protected:
  // The screen owns the world and the map, and the tree takes over the screen, so the two raw
  // pointers hold only until the screen is changed.
  void SetUp() override {
    std::string error;
    auto set = engine::TileSet::load(SKYACRE_TEST_DATA, "tiles/TestTiles.tsj", &error);
    ASSERT_TRUE(set) << error;
    auto screen = std::make_unique<Node>("screen");
    world = &screen->add<PhysicsWorld>();
    map = &screen->add<TileMap>("TileMapLevel",
                                std::make_shared<const engine::TileSet>(std::move(*set)), 2);
    // Links the map to the world before a test paints, so that painted tiles become solid bodies
    // there.
    map->set_physics_world(world);
    tree.change_screen(std::move(screen));
    floor = world->create_body({BodyType::Static, {}, false, 1.0f, 0.0f, nullptr});
    // The box is 1 pixel thick and placed by its centre, so half a pixel is added to put its top
    // at 1423.
    floor.add_box({640.0f, 1.0f}, {320.0f, ground_top + 0.5f});
  }

  // A box that cannot rotate, with `at` as its centre. The caller must keep the returned handle,
  // or the body is gone.
  Body drop_box(Vec2 at, Vec2 size = {20.0f, 20.0f}) {
    Body body = world->create_body({BodyType::Dynamic, at, true, 1.0f, 0.0f, nullptr});
    body.add_box(size);
    return body;
  }

  // Runs whole steps until the time is reached, so it may go past `seconds` by part of a step.
  void run(double seconds) {
    for (double t = 0.0; t < seconds; t += step) tree.frame(step);
  }

  engine::SceneTree tree;
  PhysicsWorld* world = nullptr;
  TileMap* map = nullptr;
  // Kept as a member so that the floor lasts for the whole test.
  Body floor;
};

}  // namespace

TEST_F(PhysicsScene, BodyRestsOnAPaintedTileAndFallsToTheFloorOnceItIsErased) {
  map->paint_terrain(0, std::vector<Cell>{{3, 10}, {4, 10}, {5, 10}}, 0, 0);
  // Over the middle of column 4. The box is 20 pixels wide, so it fits through the 32-pixel gap
  // made later.
  Body box = drop_box({4 * 32.0f + 16.0f, 200.0f});
  run(3.0);  // long enough for Box2D to put the resting body to sleep
  EXPECT_NEAR(box.position().y, 320.0f - 10.0f, 1.0f) << "resting on the row's top at y = 320";
  EXPECT_NEAR(box.velocity().y, 0.0f, 0.5f);
  EXPECT_TRUE(box.on_ground());

  // A sleeping body is not moved by the simulation, so removing its support must wake it, or it
  // would hang in the air.
  map->erase(0, {4, 10});
  run(0.2);
  EXPECT_GT(box.position().y, 320.0f) << "fell through the gap";
  run(3.0);
  EXPECT_NEAR(box.position().y, ground_top - 10.0f, 1.0f) << "landed on the floor";
  EXPECT_TRUE(box.on_ground());
}

TEST_F(PhysicsScene, AWallBesideABodyIsNoGround) {
  map->paint_terrain(0, std::vector<Cell>{{5, 2}, {5, 3}, {5, 4}, {5, 5}}, 0, 0);
  // No gravity, so the box stays at the height of the column instead of sliding down it.
  Body box = world->create_body({BodyType::Dynamic, {140.0f, 120.0f}, true, 0.0f, 0.0f, nullptr});
  box.add_box({20.0f, 20.0f});
  for (int i = 0; i < 30; ++i) {
    // Set again before each frame, because the wall takes the speed away. The box starts 10 pixels
    // short of it.
    box.set_velocity({200.0f, 0.0f});
    tree.frame(step);
  }
  EXPECT_NEAR(box.position().x, 5 * 32.0f - 10.0f, 1.0f) << "pressed against the column";
  // Shows that there is a contact at all; without one, on_ground() would be false for the wrong
  // reason.
  ASSERT_FALSE(box.touches().empty());
  EXPECT_FALSE(box.on_ground());
}

TEST_F(PhysicsScene, SolidRegionsAreRebuiltWherePaintingTouches) {
  // Columns 1 and 2 touch and form one region; column 4 is apart until column 3 is painted.
  map->paint_terrain(0, std::vector<Cell>{{1, 5}, {2, 5}}, 0, 0);
  map->paint_terrain(0, std::vector<Cell>{{4, 5}}, 0, 0);
  EXPECT_EQ(map->solid_body_count(), 2u);
  map->paint_terrain(0, std::vector<Cell>{{3, 5}}, 0, 0);
  EXPECT_EQ(map->solid_body_count(), 1u) << "the bridge joins both";
  // The middles of cells 1, 3 and 4, thus both old regions and the bridge. The top of row 5 is at
  // 5 * 32 = 160.
  for (const float x : {1.5f, 3.5f, 4.5f})
    EXPECT_NEAR(world->ray_cast({x * 32.0f, 100.0f}, {x * 32.0f, 1000.0f})->point.y, 160.0f, 0.01f)
        << "the joined outline runs over the row's top at x = " << x;
  map->paint_terrain(1, std::vector<Cell>{{3, 4}}, 1, 0);
  EXPECT_EQ(map->solid_body_count(), 1u) << "background tiles are not solid";
  // Taking the bridge away splits the region again, so one body must become two.
  map->erase(0, {3, 5});
  EXPECT_EQ(map->solid_body_count(), 2u);

  // A ring's hole is hollow: a body dropped into it lands on the ring's bottom side.
  map->paint_terrain(
      0,
      std::vector<Cell>{
          {10, 20}, {11, 20}, {12, 20}, {10, 21}, {12, 21}, {10, 22}, {11, 22}, {12, 22}},
      0, 0);
  // The hole runs from y = 672 to 704. The box starts at 676 to 688, clear of the ring, and should
  // come to rest with its centre 6 above 704.
  Body inside = drop_box({11 * 32.0f + 16.0f, 21 * 32.0f + 10.0f}, {12.0f, 12.0f});
  run(2.0);
  EXPECT_NEAR(inside.position().y, 22 * 32.0f - 6.0f, 1.0f);
}

TEST_F(PhysicsScene, RaysHitTheNearestSolidShape) {
  map->paint_terrain(0, std::vector<Cell>{{2, 10}}, 0, 0);
  // Its box reaches from y = 240 to 260, above the tile at 320 and on the same ray.
  Body sensor = world->create_body({BodyType::Static, {80.0f, 250.0f}, false, 1.0f, 0.0f, nullptr});
  FixtureDef sensor_def;
  sensor_def.sensor = true;
  sensor.add_box({40.0f, 20.0f}, {}, sensor_def);

  const auto hit = world->ray_cast({80.0f, 100.0f}, {80.0f, 1000.0f});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 320.0f, 0.01f) << "sensors are passed through";
  EXPECT_NEAR(hit->normal.y, -1.0f, 0.01f);
  EXPECT_EQ(hit->owner.get(), map);

  engine::RayFilter with_sensors;
  with_sensors.hit_sensors = true;
  // Now the sensor counts, and its top edge is met first.
  EXPECT_NEAR(world->ray_cast({80.0f, 100.0f}, {80.0f, 1000.0f}, with_sensors)->point.y, 240.0f,
              0.01f);

  engine::RayFilter skip_map;
  // Leaves out the body hit before, which is the map's region, so the ray goes on to the floor.
  skip_map.ignore_body = hit->body;
  EXPECT_NEAR(world->ray_cast({80.0f, 100.0f}, {80.0f, 1430.0f}, skip_map)->point.y, ground_top,
              0.01f);
  // This ray ends 20 pixels above the tile and crosses only the sensor, so it reports nothing.
  EXPECT_FALSE(world->ray_cast({80.0f, 100.0f}, {80.0f, 300.0f}));

  // A shape of a category the ray does not ask for is passed through, however near.
  Body crowd = world->create_body({BodyType::Static, {80.0f, 180.0f}, false, 1.0f, 0.0f, nullptr});
  crowd.add_box({40.0f, 20.0f}, {}, {.category = 0x0100});
  EXPECT_NEAR(world->ray_cast({80.0f, 100.0f}, {80.0f, 1000.0f})->point.y, 170.0f, 0.01f);
  engine::RayFilter not_crowd;
  // All bits but the crowd's. The complement is computed as an int, hence the cast back to 16
  // bits.
  not_crowd.mask = static_cast<std::uint16_t>(~0x0100);
  EXPECT_NEAR(world->ray_cast({80.0f, 100.0f}, {80.0f, 1000.0f}, not_crowd)->point.y, 320.0f,
              0.01f);
}

TEST_F(PhysicsScene, StaticOnlyRaysPassTheMovingCrowdAndFollowStaticBodies) {
  // A crowd of dynamic boxes of the ray's category over a static ledge.
  std::vector<Body> crowd;
  for (int i = 0; i < 20; ++i) {
    // Centres from y = 150 to 169, so the highest top edge is 150 - 15 = 135. No frame is run in
    // this test, so the overlapping boxes stay where they are put.
    crowd.push_back(world->create_body(
        {BodyType::Dynamic, {200.0f, 150.0f + static_cast<float>(i)}, true, 0.0f, 0.0f, nullptr}));
    crowd.back().add_box({30.0f, 30.0f});
  }
  Body ledge = world->create_body({BodyType::Static, {200.0f, 400.0f}, false, 1.0f, 0.0f, nullptr});
  ledge.add_box({60.0f, 20.0f});
  const Vec2 from{200.0f, 100.0f};
  const Vec2 to{200.0f, 1000.0f};
  engine::RayFilter still;
  still.static_only = true;
  EXPECT_NEAR(world->ray_cast(from, to)->point.y, 135.0f, 0.01f) << "the crowd is met first";
  ASSERT_TRUE(world->ray_cast(from, to, still));
  EXPECT_NEAR(world->ray_cast(from, to, still)->point.y, 390.0f, 0.01f);
  EXPECT_EQ(world->ray_cast(from, to, still)->body, ledge.id());

  // Rays must see the new place at once, without a frame between: 600 - 10 = 590.
  ledge.set_position({200.0f, 600.0f});
  EXPECT_NEAR(world->ray_cast(from, to, still)->point.y, 590.0f, 0.01f) << "moved";
  ledge.set_enabled(false);
  EXPECT_FALSE(world->ray_cast(from, to, still)) << "disabled";
  ledge.set_enabled(true);
  EXPECT_NEAR(world->ray_cast(from, to, still)->point.y, 590.0f, 0.01f) << "enabled again";
  ledge = Body();
  // The ray ends at y = 1000, well above the floor, so with the ledge gone nothing is left to hit.
  EXPECT_FALSE(world->ray_cast(from, to, still)) << "destroyed";

  // The tile map's regions, rebuilt as cells are painted and erased, are followed too.
  map->paint_terrain(0, std::vector<Cell>{{6, 20}, {7, 20}}, 0, 0);
  EXPECT_NEAR(world->ray_cast(from, to, still)->point.y, 640.0f, 0.01f);
  EXPECT_EQ(world->ray_cast(from, to, still)->owner.get(), map);
  map->erase(0, {6, 20});
  // The rest of the region, column 7, begins at x = 224, beside the ray. The ray is made longer
  // here so that it can reach the floor.
  EXPECT_NEAR(world->ray_cast(from, {200.0f, 1430.0f}, still)->point.y, ground_top, 0.01f)
      << "erased: the floor";
}

TEST_F(PhysicsScene, CrowdBodiesMeetStaticShapesButPassThroughOneAnother) {
  map->paint_terrain(0, std::vector<Cell>{{3, 10}, {4, 10}, {5, 10}}, 0, 0);
  // Gravity is a parameter because the pile has to fall, while the walker further down must keep
  // its height.
  auto crowd_box = [&](Vec2 at, float gravity_scale) {
    Body body = world->create_body({.type = BodyType::Dynamic,
                                    .position = at,
                                    .fixed_rotation = true,
                                    .gravity_scale = gravity_scale,
                                    .crowd = true});
    body.add_box({20.0f, 20.0f});
    return body;
  };
  std::vector<Body> pile;
  // The boxes are 20 high but only 5 apart, so they overlap from the start. Bodies that collided
  // with each other would be pushed apart or stacked.
  for (int i = 0; i < 10; ++i)
    pile.push_back(crowd_box({4 * 32.0f + 16.0f, 200.0f - 5.0f * static_cast<float>(i)}, 1.0f));
  run(2.0);
  for (const Body& box : pile) {
    EXPECT_NEAR(box.position().y, 320.0f - 10.0f, 1.0f) << "on the row, not on one another";
    EXPECT_TRUE(box.on_ground());
  }

  // Through the gap, falling fast, onto a floor one pixel thick.
  map->erase(0, {4, 10});
  run(3.0);
  for (const Body& box : pile) {
    EXPECT_NEAR(box.position().y, ground_top - 10.0f, 1.0f);
    EXPECT_TRUE(box.on_ground());
  }

  map->paint_terrain(0, std::vector<Cell>{{5, 2}, {5, 3}, {5, 4}, {5, 5}}, 0, 0);
  // The same approach as for an ordinary body: crowd bodies must still be stopped by a wall, and a
  // wall is still no ground.
  Body walker = crowd_box({140.0f, 120.0f}, 0.0f);
  for (int i = 0; i < 30; ++i) {
    walker.set_velocity({200.0f, 0.0f});
    tree.frame(step);
  }
  EXPECT_NEAR(walker.position().x, 5 * 32.0f - 10.0f, 1.0f) << "pressed against the column";
  ASSERT_FALSE(walker.touches().empty());
  EXPECT_FALSE(walker.on_ground());
}

TEST_F(PhysicsScene, CrowdSensorsFeelOnlyTheKindsTheyAskFor) {
  // One bit for each kind, so that a mask can name several kinds at once.
  constexpr std::uint16_t walkers = 0x0002;
  constexpr std::uint16_t others = 0x0008;
  constexpr std::uint16_t touch = 0x0010;
  Node walker_owner("walker");
  Node other_owner("other");
  auto crowd = [&](Vec2 at, Node* owner) {
    return world->create_body({.type = BodyType::Dynamic,
                               .position = at,
                               .fixed_rotation = true,
                               .gravity_scale = 0.0f,
                               .owner = owner,
                               .crowd = true});
  };
  // Two sensors of one kind on the same spot, a walker and a body of another kind coming in.
  std::vector<Body> sensors;
  for (int i = 0; i < 2; ++i) {
    sensors.push_back(crowd({300.0f, 300.0f}, nullptr));
    // The sensors ask for walkers only, so they feel neither each other nor the other kind.
    sensors.back().add_box({40.0f, 40.0f}, {},
                           {.sensor = true, .category = touch, .mask = walkers, .tag = 3});
  }
  Body walker = crowd({200.0f, 300.0f}, &walker_owner);
  walker.add_box({20.0f, 20.0f}, {}, {.category = walkers, .mask = touch});
  Body other = crowd({200.0f, 300.0f}, &other_owner);
  // This body asks for the sensors' kind, but they do not ask for its own. One willing side is not
  // enough for a contact.
  other.add_box({20.0f, 20.0f}, {}, {.category = others, .mask = touch});

  std::vector<std::pair<const Node*, int>> began;
  std::vector<const Node*> ended;
  std::vector<engine::Connection> connections;
  for (const Body& sensor : sensors) {
    connections.push_back(sensor.contact_began().connect(
        [&](const engine::ContactEvent& e) { began.emplace_back(e.other.get(), e.tag); }));
    connections.push_back(sensor.contact_ended().connect(
        [&](const engine::ContactEvent& e) { ended.push_back(e.other.get()); }));
  }
  int walker_felt = 0;
  connections.push_back(walker.contact_began().connect([&](const engine::ContactEvent& e) {
    // The walker hears of the same overlaps from its side, where the sensor's tag arrives as
    // other_tag.
    walker_felt += e.other_sensor && e.other_tag == 3 ? 1 : 0;
  }));
  walker.set_velocity({120.0f, 0.0f});
  other.set_velocity({120.0f, 0.0f});
  // The sensors begin at x = 280. In 0.75 s the walker moves 90 pixels to x = 290, which is inside
  // them.
  run(0.75);
  const std::vector<std::pair<const Node*, int>> both{{&walker_owner, 3}, {&walker_owner, 3}};
  EXPECT_EQ(began, both)
      << "each sensor feels the walker once; the other kind and each other never";
  EXPECT_EQ(walker_felt, 2);
  EXPECT_TRUE(ended.empty());
  // Another 60 pixels bring its centre to 350 and its left edge to 340, past the sensors' end at
  // 320.
  run(0.5);
  EXPECT_EQ(ended, (std::vector<const Node*>{&walker_owner, &walker_owner})) << "and its leaving";

  // Coming back and then destroyed inside, it ends its overlaps.
  ended.clear();
  walker.set_position({300.0f, 300.0f});
  walker.set_velocity({});
  // One frame is enough to notice a body placed inside: two more beginnings make four.
  tree.frame(step);
  EXPECT_EQ(began.size(), 4u);
  walker = Body();
  tree.frame(step);
  // The end is still reported for each sensor, but without an owner, since the body is gone by
  // then. Listeners must expect a null `other`.
  EXPECT_EQ(ended, (std::vector<const Node*>{nullptr, nullptr}));
}

TEST_F(PhysicsScene, ContactsAreHandedOutAfterTheStepWithTheOtherOwner) {
  map->paint_terrain(0, std::vector<Cell>{{2, 10}}, 0, 0);
  Node drop_owner("drop");
  Body drop =
      world->create_body({BodyType::Dynamic, {80.0f, 280.0f}, false, 1.0f, 0.0f, &drop_owner});
  FixtureDef def;
  // As a sensor the circle is not stopped by the tile, so it can both enter and leave it.
  def.sensor = true;
  def.tag = 7;
  drop.add_circle(3.0f, {}, def);

  std::vector<const Node*> began;
  std::vector<const Node*> ended;
  int tag = 0;
  auto c1 = drop.contact_began().connect([&](const engine::ContactEvent& e) {
    began.push_back(e.other.get());
    tag = e.tag;
  });
  auto c2 = drop.contact_ended().connect(
      [&](const engine::ContactEvent& e) { ended.push_back(e.other.get()); });
  // Long enough to fall the 37 pixels until the circle's edge reaches the tile at 320, but too
  // short to come out below 352.
  run(0.3);
  ASSERT_FALSE(began.empty()) << "a sensor falling into a tile reports it";
  EXPECT_EQ(began.front(), map);
  EXPECT_EQ(tag, 7);
  EXPECT_TRUE(ended.empty());
  run(0.5);
  ASSERT_FALSE(ended.empty()) << "and reports leaving it";
  EXPECT_EQ(ended.front(), map);
}

TEST_F(PhysicsScene, CastsStopAtTheFirstSolidShapeAndImpulsesMoveFreeBodies) {
  map->paint_terrain(0, std::vector<Cell>{{2, 10}}, 0, 0);
  Body box = world->create_body({BodyType::Dynamic, {80.0f, 200.0f}, true, 0.0f, 0.0f, nullptr});
  box.add_box({20.0f, 20.0f});
  // Sweeps the body's own shape along this offset without moving the body; the fraction is the
  // part of the offset that is free, here 110 / 200 = 0.55.
  const auto hit = box.cast({0.0f, 200.0f});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->fraction * 200.0f, 110.0f, 1.0f)
      << "from the box's bottom at 210 to the tile at 320";
  EXPECT_NEAR(hit->normal.y, -1.0f, 0.01f);
  EXPECT_FALSE(box.cast({0.0f, -100.0f}));

  Body ball = world->create_body({BodyType::Dynamic, {400.0f, 400.0f}, false, 0.0f, 0.0f, nullptr});
  ball.add_circle(8.0f);
  // An impulse changes the speed by impulse / mass, so scaling by the mass gives 60 whatever the
  // ball weighs. It takes effect before the next frame.
  ball.apply_impulse(Vec2{ball.mass() * 60.0f, 0.0f});
  EXPECT_NEAR(ball.velocity().x, 60.0f, 0.01f);
  run(0.5);
  // No gravity and nothing in the way: 400 + 60 * 0.5 = 430.
  EXPECT_NEAR(ball.position().x, 430.0f, 1.0f);
}

TEST_F(PhysicsScene, BodiesOutlivingTheirWorldAreInertAndTheKeyTogglesTheDebugView) {
  Body box = drop_box({100.0f, 100.0f});
  EXPECT_TRUE(box.valid());
  map->paint_terrain(0, std::vector<Cell>{{2, 10}, {3, 10}}, 0, 0);
  auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_ASSETS);
  // Draws on black and looks at one pixel on the top edge of the painted cells, which span x = 64
  // to 128 at y = 320.
  auto drawn_at_outline = [&] {
    renderer->clear({0, 0, 0, 255});
    tree.draw(*renderer);
    return renderer->read_pixel(90, 320) != engine::Color{0, 0, 0, 255};
  };
  EXPECT_FALSE(world->debug_view());
  EXPECT_FALSE(drawn_at_outline()) << "the test tiles have no picture: only the debug view draws";
  // The key press is only queued here; the frame that follows delivers it.
  tree.push_input(engine::InputEvent::make_key(PhysicsWorld::debug_key, true));
  tree.frame(step);
  EXPECT_TRUE(world->debug_view());
  EXPECT_TRUE(drawn_at_outline()) << "the tiles' outline is drawn";
  EXPECT_EQ(PhysicsWorld::of(*map), world);

  // Replaces the screen that owns the world and the map, so neither pointer may be used from here
  // on.
  tree.change_screen(std::make_unique<Node>("next"));
  tree.frame(step);
  EXPECT_FALSE(box.valid());
  // Calls on a body whose world is gone must do nothing, and its position reads as zero. The
  // fixture depends on this too, as its floor handle also outlives the world here.
  box.set_velocity({1.0f, 1.0f});
  EXPECT_EQ(box.position(), Vec2{});
}
