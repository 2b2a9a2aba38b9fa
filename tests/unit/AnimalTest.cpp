/*
 * Plays whole animals in a farm level: their bodies and tap areas, walking and turning, carrying,
 * emoji, produce, feeding and saving. Input goes through the pointer helpers of the fixture, which
 * act between frames, so a test can read what an event did by itself before physics moves
 * anything. Frames are then run to let animals fall, walk or wait. The wander timer is stopped
 * wherever a random change of direction would spoil the result. Loops over several cases remove
 * their animal and run a frame before the next one, so that cases do not meet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "AnimalFarmFixture.h"
#include "CustomResourceScripts/ResourcesProduce.h"
#include "GUI/AnimalPopUpBoard.h"
#include "GUI/AnimalsInventoryGrid.h"
#include "GUI/DecorationsInventoryGrid.h"
#include "GUI/DeleteAnimalPop.h"
#include "GUI/FloatingButton.h"
#include "GUI/ItemCollectedMSGLayer.h"
#include "GUI/PlantsInventoryGrid.h"
#include "GUI/ResourcesInventoryGrid.h"
#include "GUI/Theme.h"
#include "GUI/TilesInventoryGrid.h"
#include "GameLevel/WallBody.h"
#include "Music/AnimalSoundFX.h"
#include "Music/SoundAssets.h"
#include "ResourcesProduce/ResourcesProduceAbstract.h"
#include "engine/core/Timer.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchArea.h"

using engine::Vec2;
using game::AnimalAbstract;

namespace {

class Animals : public test::AnimalFarm {
 protected:
  // Builds a definition in memory, borrowing only the chicken's pictures, so a subtype can be
  // tried whatever the catalog holds. The path is filled in but nothing is loaded from it here.
  std::shared_ptr<game::PlacingAnimal> of_subtype(const std::string& subtype) {
    auto def = std::make_shared<game::PlacingAnimal>();
    const auto base = definition();
    def->name = subtype;
    def->subtype = subtype;
    def->resource_path = "Catalog/Animals/" + subtype + ".json";
    def->AnimatedSpriteIcon = base->AnimatedSpriteIcon;
    def->quantity = 1;
    return def;
  }
};

}  // namespace

TEST_F(Animals, BoxesAndTapCallsBySubtype) {
  struct Case {
    const char* subtype;
    Vec2 box;
    Vec2 tap;               // never under a fingertip's 48 x 48
    std::string_view call;  // empty: silent
  };
  // The tap area is the box with any side under 48 raised to 48: the chicken's 32 x 34 becomes 48
  // x 48, while the pig's 70 x 80 stays. Llama stands for a subtype with no entry of its own,
  // which gets the template box and makes no sound.
  const Case cases[] = {
      {"Chicken", {32, 34}, {48, 48}, game::sounds::chicken},
      {"Cow", {80, 80}, {80, 80}, game::sounds::mooing},
      {"Duck", {12, 12}, {48, 48}, game::sounds::duck_quaking},
      {"Pig", {70, 80}, {70, 80}, game::sounds::pig_grunt},
      {"Goat", {70, 80}, {70, 80}, game::sounds::goat_noise},
      {"Sheep", {80, 80}, {80, 80}, game::sounds::sheep},
      {"Llama", AnimalAbstract::template_box, {48, 48}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subtype);
    AnimalAbstract& animal = place(of_subtype(c.subtype), spot());
    settle(animal);
    EXPECT_EQ(animal.box(), c.box);
    EXPECT_EQ(animal.tap_area().box(), c.tap);
    // The position is the middle of the box, so a chicken 34 high rests at 1280 - 17 = 1263.
    EXPECT_NEAR(animal.global_position().y, floor_top - c.box.y / 2, 1.0f) << "stands on its box";
    hold(animal, 0.1);
    EXPECT_EQ(animal.sound().current_sound(), c.call);
    animal.remove_from_farm();
    t.frames(1);
  }
}

TEST_F(Animals, AboutOneThirdOfDirectionsGoRightAtDoubleSpeed) {
  AnimalAbstract& animal = place({300.0f, 1100.0f});
  std::map<float, int> seen;
  constexpr int draws = 3000;
  for (int i = 0; i < draws; ++i) {
    animal.choose_new_direction();
    ++seen[animal.direction.x];
  }
  // Checked before the next loop, because seen[d] would itself add a missing key to the map.
  EXPECT_EQ(seen.size(), 3u) << "only -1, 1 and 2";
  // 1000 draws are expected for each value, with a standard deviation of about 26, so a tolerance
  // of 90 leaves about three and a half deviations for chance.
  for (const float d : {-1.0f, 1.0f, 2.0f}) EXPECT_NEAR(seen[d], draws / 3, 90) << d;
}

TEST_F(Animals, TurnsAtALedgeAndAWallButNotInTheAir) {
  // On the ledge, walking right at double speed: it turns at both ends and never falls.
  AnimalAbstract& on_ledge = place({208.0f, 900.0f});
  settle(on_ledge);
  walk(on_ledge, 2.0f);
  int turns = 0;
  float last = on_ledge.direction.x;
  for (int i = 0; i < 600; ++i) {
    t.frames(1);
    // Stopped again after the frame, so that a timer started in the meantime cannot choose a
    // direction and be counted as a turn at the edge.
    on_ledge.wander_timer().stop();
    if (on_ledge.direction.x != last) ++turns;
    last = on_ledge.direction.x;
    // Standing on the ledge, the chicken's middle is at 960 - 17 = 943; a middle below 960 means
    // it has dropped past the edge.
    ASSERT_LT(on_ledge.global_position().y, ledge_top) << "fell off at frame " << i;
  }
  EXPECT_GE(turns, 4);
  EXPECT_TRUE(on_ledge.sprite().animation() == "Walking");

  // In the air nothing turns it, however the rays find the way ahead.
  AnimalAbstract& falling = place({20.0f, 200.0f});
  walk(falling, 1.0f);
  // From a height of 200 half a second is too short to reach the floor at 1280, so the animal is
  // airborne in each of these frames.
  for (int i = 0; i < 30; ++i) {
    t.frames(1);
    ASSERT_FALSE(falling.on_ground());
    EXPECT_EQ(falling.direction.x, 1.0f);
  }
  EXPECT_TRUE(falling.sprite().flip_h()) << "drawn facing left, mirrored to the right";

  // Walking into the level's right border: it turns there.
  AnimalAbstract& walker = place({600.0f, 1200.0f});
  settle(walker);
  walk(walker, 1.0f);
  // Ends at the first turn, or after two seconds if none comes. Walking on after the turn could
  // bring the animal back past x = 600 and spoil the last check.
  for (int i = 0; i < 120 && walker.direction.x > 0.0f; ++i) {
    t.frames(1);
    walker.wander_timer().stop();
  }
  EXPECT_EQ(walker.direction.x, -1.0f);
  EXPECT_GT(walker.global_position().x, 600.0f);
}

TEST_F(Animals, AnIdleAnimalHangsWhereItIs) {
  AnimalAbstract& animal = place({300.0f, 600.0f});
  animal.is_idling = true;
  animal.wander_timer().stop();
  // A full second without falling shows that idling suspends gravity; clearing the flag below lets
  // the fall begin.
  t.frames(60);
  EXPECT_NEAR(animal.global_position().y, 600.0f, 0.5f);
  animal.is_idling = false;
  t.frames(120);
  EXPECT_TRUE(animal.on_ground());
}

TEST_F(Animals, AShortPressIsATapALongOneOnlyACarry) {
  struct Case {
    double seconds;
    bool opens_board;
  };
  // The limit is half a second, and exactly 0.5 already counts as a carry. In both cases the
  // release saves, frees the lock and starts the wandering again.
  for (const Case& c : {Case{0.49, true}, Case{0.5, false}}) {
    SCOPED_TRACE(c.seconds);
    AnimalAbstract& animal = place(spot());
    settle(animal);
    const std::size_t saved_before = records().size();
    // Stopped beforehand, so finding it running afterwards proves that the release started it.
    animal.wander_timer().stop();
    hold(animal, c.seconds);
    EXPECT_EQ(animal.pop_up_board().visible(), c.opens_board);
    EXPECT_FALSE(animal.wander_timer().is_stopped()) << "wandering again";
    EXPECT_TRUE(animal.just_dropped);
    // The release rewrites the animal's own record instead of adding another.
    EXPECT_EQ(records().size(), saved_before);
    EXPECT_FALSE(record_of(animal).is_null()) << "saved at the release";
    EXPECT_FALSE(placer().global_drag_lock) << "the lock is free again";
    animal.remove_from_farm();
    t.frames(1);
  }
}

TEST_F(Animals, ACarriedAnimalGoesWhereItIsDroppedAndItsRecordFollows) {
  AnimalAbstract& animal = place({200.0f, 1200.0f});
  settle(animal);
  const Vec2 from = animal.global_position();
  press(from);
  t.frames(5);
  // Up and to the right, into open air: from about (200, 1263) to (460, 1063).
  move(from + Vec2{260.0f, -200.0f});
  t.frames(30);
  EXPECT_TRUE(animal.is_dragging);
  EXPECT_NEAR(animal.global_position().x, from.x + 260.0f, 0.5f) << "held in the air";
  EXPECT_NEAR(animal.global_position().y, from.y - 200.0f, 0.5f);
  release(from + Vec2{260.0f, -200.0f});
  EXPECT_FALSE(animal.pop_up_board().visible()) << "a carry opens nothing";
  t.frames(180);
  EXPECT_TRUE(animal.on_ground());
  // Its first landing saved already: a later drop saves at its release only.
  const engine::Cell cell = level().tile_map().cell_at(from + Vec2{260.0f, -200.0f});
  // The record keeps the cell of the drop, not of the landing: (460, 1063) lies in column 14, row
  // 33, while the animal ends up standing in row 39.
  EXPECT_EQ(record_of(animal).value("position", ""), (game::CellPos{cell.x, cell.y}.text()));
}

TEST_F(Animals, ASecondAnimalIsNeitherCarriedNorTappedWhileOneIsCarried) {
  AnimalAbstract& first = place({200.0f, 1200.0f});
  AnimalAbstract& second = place({480.0f, 1200.0f});
  settle(first);
  settle(second);
  press(first.global_position());
  // Sent while the first press is still held. The lock already belongs to the first animal, so the
  // second must ignore both this press and the release over it.
  press(second.global_position());
  EXPECT_TRUE(first.is_dragging);
  EXPECT_FALSE(second.is_dragging);
  EXPECT_EQ(placer().global_drag_lock.get(), &first);
  release(second.global_position());
  EXPECT_FALSE(second.pop_up_board().visible());
  EXPECT_TRUE(second.sound().current_sound().empty());
  EXPECT_FALSE(first.is_dragging) << "the held press ends where it is released";
  EXPECT_FALSE(placer().global_drag_lock);
}

TEST_F(Animals, EveryUseModeBlocksTheAnimal) {
  // The decorations' too: a fence tapped down beside a chicken goes down, the chicken stays.
  const char* const names[] = {"tiles", "plants", "resources", "animals", "decorations"};
  // The loop variable has to be a reference: its address minus the start of names gives the index
  // into grids. A copy would have an unrelated address. For the same reason both arrays must keep
  // the same order.
  for (const char* const& name : names) {
    SCOPED_TRACE(name);
    AnimalAbstract& animal = place(spot());
    settle(animal);
    game::FarmLevelContext& parts = level();
    game::InventoryGrid* grids[] = {&parts.tiles_grid(), &parts.plants_grid(),
                                    &parts.resources_grid(), &parts.animals_grid(),
                                    &parts.decorations_grid()};
    game::InventoryGrid* grid = grids[&name - names];
    grid->use_mode_active = true;
    hold(animal, 0.1);
    EXPECT_FALSE(animal.pop_up_board().visible());
    // A tap has been tried already; this press is checked before its release, to show that a carry
    // does not start either.
    press(animal.global_position());
    EXPECT_FALSE(animal.is_dragging);
    release(animal.global_position());
    // Cleared before the next round, so that only one grid is in use mode at a time and its block
    // is tested alone.
    grid->use_mode_active = false;
    animal.remove_from_farm();
    t.frames(1);
  }
}

TEST_F(Animals, ADropIntoAWallPushesFivePixelsOut) {
  AnimalAbstract& animal = place(spot());
  settle(animal);
  const Vec2 start = animal.global_position();
  press(start);
  // 6 pixels into the ledge's left side, level with it.
  const Vec2 into_wall{ledge_first * 32.0f - 16.0f + 6.0f, ledge_top + 16.0f};
  // The middle goes to x = 128 - 16 + 6 = 118, so the chicken's right edge is at 134, six past the
  // ledge's left face at 128. No frame runs before the checks, so they read what the release did,
  // untouched by gravity.
  move(into_wall);
  release(into_wall);
  // The push is a fixed five, not the depth of the overlap: 118 becomes 113.
  EXPECT_NEAR(animal.global_position().x, into_wall.x - 5.0f, 0.01f);
  EXPECT_NEAR(animal.global_position().y, into_wall.y, 0.01f);

  // Dropped in open air it stays where it was let go.
  press(animal.global_position());
  move({320.0f, 700.0f});
  release({320.0f, 700.0f});
  EXPECT_EQ(animal.global_position(), Vec2(320.0f, 700.0f));
}

TEST_F(Animals, TheDragLockIsFreedWhenTheCarriedAnimalLeaves) {
  AnimalAbstract& first = place({200.0f, 1200.0f});
  AnimalAbstract& second = place({480.0f, 1200.0f});
  settle(first);
  settle(second);
  press(first.global_position());
  // The animal leaves in the middle of a carry, with no release to give the lock back.
  first.remove_from_farm();
  t.frames(1);
  EXPECT_FALSE(placer().global_drag_lock);
  // 0.6 seconds is beyond the tap limit, so this is a carry, which needs the lock.
  hold(second, 0.6);
  EXPECT_TRUE(second.just_dropped) << "the second one could be carried";
}

TEST_F(Animals, TheEmojiShowsTwoSecondsAtMostOnceAMinute) {
  AnimalAbstract& animal = place(spot());
  t.frames(1);
  EXPECT_TRUE(animal.emoji().visible()) << "a new animal is unhappy at once";
  EXPECT_EQ(animal.emoji().animation(), "Unhappy");
  t.seconds(1.9);
  EXPECT_TRUE(animal.emoji().visible());
  t.seconds(0.2);
  EXPECT_FALSE(animal.emoji().visible());
  // The emoji went away about two seconds in, and the minute counts from then, not from when it
  // appeared. Here 61.6 seconds have passed, still short of 62; the extra second below goes beyond
  // it.
  t.seconds(59.5);
  EXPECT_FALSE(animal.emoji().visible()) << "cooling down";
  t.seconds(1.0);
  EXPECT_TRUE(animal.emoji().visible());

  // The open board hides it; closed again, the next may show at once.
  animal.show_pop_up_board_button();
  t.frames(1);
  EXPECT_FALSE(animal.emoji().visible());
  // The same call opens and closes the board. Closing also drops the rest of the cooldown, or the
  // emoji would stay away for most of a minute.
  animal.show_pop_up_board_button();
  t.frames(1);
  EXPECT_TRUE(animal.emoji().visible());

  struct Mood {
    double hunger;
    double happiness;
    const char* shown;  // null: none
  };
  // A new animal is used for each mood, because the cooldown of an earlier emoji would hide the
  // next. Hunger 80 wins over a middling happiness, and 10 with 50 falls between the moods and
  // shows nothing.
  for (const Mood& m : {Mood{80, 50, "Hungry"}, Mood{10, 80, "Happy"}, Mood{10, 50, nullptr}}) {
    AnimalAbstract& other = place(spot());
    other.needs.hunger = m.hunger;
    other.needs.happiness = m.happiness;
    t.frames(1);
    EXPECT_EQ(other.emoji().visible(), m.shown != nullptr);
    if (m.shown != nullptr) {
      EXPECT_EQ(other.emoji().animation(), m.shown);
    }
  }
}

TEST_F(Animals, TheProduceButtonShowsAtSixtyAndItsPickupGoesToTheResourcesTab) {
  AnimalAbstract& unhappy = place({200.0f, 1200.0f});
  AnimalAbstract& happy = place({480.0f, 1200.0f});
  for (AnimalAbstract* a : {&unhappy, &happy}) {
    settle(*a);
    a->needs.day_age = 6;
  }
  unhappy.needs.happiness = 59.99;
  // Just under the limit of 70 for large produce, yet above the 60 needed to produce.
  happy.needs.happiness = 69.99;
  t.frames(1);
  // The button does not exist until the animal qualifies, so the pointer is null rather than
  // leading to a hidden button.
  EXPECT_EQ(unhappy.produce_button(), nullptr);
  ASSERT_NE(happy.produce_button(), nullptr);
  EXPECT_TRUE(happy.produce_button()->is_visible_in_tree());
  EXPECT_FALSE(happy.emoji().visible()) << "the button hides the emoji";
  // Centred over the chicken: 32 wide, one picture height and 6 more over its top edge.
  EXPECT_EQ(happy.produce_button()->position(), Vec2(-16.0f, -17.0f - 34.0f - 6.0f));

  t.tap(happy.produce_button()->rect().center());
  EXPECT_EQ(happy.produce_button(), nullptr);
  EXPECT_EQ(happy.sound().current_sound(), game::sounds::animal_placing);
  game::ResourcesProduceAbstract* pickup = nullptr;
  for (const auto& c : placer().children())
    if (auto* p = dynamic_cast<game::ResourcesProduceAbstract*>(c.get())) pickup = p;
  ASSERT_NE(pickup, nullptr);
  EXPECT_EQ(pickup->name(), "ProducePickup");
  EXPECT_EQ(pickup->statsresources->name, "Egg") << "69.99 gives the normal produce";
  // The press is handled before the tap's one frame of 1/60 second runs, so the saved time lies
  // that much behind the clock.
  EXPECT_NEAR(record_of(happy).value("last_production_time", 0.0),
              t.game().clock().unix_time() - 1.0 / 60.0, 1e-6)
      << "counted from the press";

  // It jumps, then rests on the floor.
  t.frames(3);
  // y grows downwards, so a smaller value means the pickup has risen above the hen.
  EXPECT_LT(pickup->global_position().y, happy.global_position().y);
  t.seconds(3.0);
  EXPECT_NEAR(pickup->global_position().y + pickup->sprite().draw_size().y / 2, floor_top, 2.0f);

  // Two quick taps add one piece and show one message.
  auto& grid = level().resources_grid();
  t.tap(pickup->global_position());
  // The pickup is still in the level for a moment after it is collected, so a second tap can reach
  // it and must add nothing.
  t.tap(pickup->global_position());
  ASSERT_TRUE(grid.slots()[0]->stats());
  EXPECT_EQ(grid.slots()[0]->stats()->name, "Egg");
  EXPECT_EQ(grid.slots()[0]->stats()->quantity, 1);
  EXPECT_NE(level().item_collected_msg_layer().label().shown_text()->find("Egg : 1 pcs"),
            std::string::npos);
  EXPECT_EQ(t.answers(), std::vector<std::string>{"+1"}) << "one answer for the one piece";
  engine::NodeHandle<game::ResourcesProduceAbstract> gone(pickup);
  t.seconds(0.25);
  EXPECT_FALSE(gone) << "removed 0.2 s after the collection";

  // The next one waits 12 hours from the press; at 70 it is the large egg.
  happy.needs.happiness = 70.0;
  // The three seconds and more played since the press count as well, so several seconds of the
  // twelve hours are still missing here. The second jump makes up for them.
  t.clock().jump(43200.0 - 10.0);
  t.frames(1);
  EXPECT_EQ(happy.produce_button(), nullptr);
  t.clock().jump(10.0);
  t.frames(1);
  ASSERT_NE(happy.produce_button(), nullptr);
  happy.collect_produce();
  // The first pickup has been removed by now, so a pickup found here is the new one.
  for (const auto& c : placer().children())
    if (auto* p = dynamic_cast<game::ResourcesProduceAbstract*>(c.get())) {
      EXPECT_EQ(p->statsresources->name, "Large Egg");
    }
}

TEST_F(Animals, ProduceWithoutRoomStaysToBeCollectedLater) {
  auto& grid = level().resources_grid();
  std::vector<std::shared_ptr<game::ResourcesProduce>> fillers;
  // The names differ, so the fillers do not stack and each takes a slot of its own. With no Egg
  // among them, the produce has neither a free slot nor a stack to join.
  for (int i = 0; i < game::InventoryGrid::slot_count; ++i) {
    auto f = std::make_shared<game::ResourcesProduce>();
    f->name = "Filler " + std::to_string(i);
    f->type = "Resources Food";
    fillers.push_back(f);
    grid.add_item(f, 1, false);
  }
  ASSERT_TRUE(grid.is_full());
  AnimalAbstract& hen = place({300.0f, 1200.0f});
  settle(hen);
  hen.needs.day_age = 6;
  hen.needs.happiness = 65.0;
  t.frames(1);
  hen.collect_produce();
  t.seconds(3.0);
  game::ResourcesProduceAbstract* pickup = nullptr;
  for (const auto& c : placer().children())
    if (auto* p = dynamic_cast<game::ResourcesProduceAbstract*>(c.get())) pickup = p;
  ASSERT_NE(pickup, nullptr);
  t.tap(pickup->global_position());
  EXPECT_FALSE(pickup->collected());
  EXPECT_TRUE(t.answers().empty()) << "a refused pickup floats no answer";
  EXPECT_EQ(level().item_collected_msg_layer().label().shown_text(),
            "No room in the inventory for Egg.\n");
  // Much longer than the 0.2 seconds after which a collected pickup disappears, so a refused one
  // wrongly marked for removal would be noticed.
  t.seconds(1.0);
  ASSERT_FALSE(pickup->is_queued_for_deletion());

  // Room made: the same pickup goes in.
  grid.slots()[29]->clear_slot();
  t.tap(pickup->global_position());
  EXPECT_TRUE(pickup->collected());
  // Slot 29 was the only one emptied, so the egg can only have gone there.
  EXPECT_EQ(grid.slots()[29]->stats()->name, "Egg");
}

TEST_F(Animals, DumpTreeShowsTheAnimalsState) {
  AnimalAbstract& animal = place(spot());
  animal.needs.hunger = 100.0;
  animal.needs.day_age = 6;
  animal.direction.x = -2.0f;
  // No frame runs after the placing, so hunger has not grown and happiness is still at its
  // starting 20. Both are written with two decimals, the direction without.
  EXPECT_EQ(animal.state_text(), "hunger 100.00 happiness 20.00 day_age 6 direction -2");
}

TEST_F(Animals, FeedingEmptiesHungerKeepsHappinessAndSaves) {
  AnimalAbstract& animal = place(spot());
  animal.needs.hunger = 100.0;
  animal.needs.happiness = 35.0;
  // Makes sure that the sparks found later come from the feeding.
  EXPECT_EQ(t.find("Puff"), nullptr);
  animal.feed();
  EXPECT_DOUBLE_EQ(animal.needs.hunger, 0.0);
  EXPECT_DOUBLE_EQ(animal.needs.happiness, 35.0);
  EXPECT_DOUBLE_EQ(record_of(animal)["hunger"].get<double>(), 0.0);
  EXPECT_DOUBLE_EQ(record_of(animal)["happiness"].get<double>(), 35.0);
  // It answers with sparks over its head, and a pat with pink ones.
  const auto sparks = [&] { return t.find<engine::ParticleEmitter>("Puff"); };
  ASSERT_NE(sparks(), nullptr);
  EXPECT_EQ(sparks()->settings().color, game::theme::gold);
  EXPECT_LT(sparks()->global_position().y, animal.global_position().y);
  // Waits for the first sparks to go, since both kinds share the name Puff and the lookup after
  // the pat could otherwise find the golden ones.
  t.seconds(1.0);
  EXPECT_EQ(sparks(), nullptr);
  animal.pet();
  ASSERT_NE(sparks(), nullptr);
  EXPECT_EQ(sparks()->settings().color, game::theme::heart_pink);
}

namespace {

// The room inside the level's border, which every animal's box stays wholly in.
bool wholly_inside(const AnimalAbstract& a) {
  // The box is measured from its middle, so half its size is taken off at each side. The level is
  // 640 by 1424; the slack only absorbs float rounding.
  const float t = game::WallBody::border_thickness;
  const Vec2 p = a.global_position();
  const Vec2 half = a.box() * 0.5f;
  constexpr float slack = 0.01f;
  return p.x - half.x >= t - slack && p.x + half.x <= 640.0f - t + slack &&
         p.y - half.y >= t - slack && p.y + half.y <= 1424.0f - t + slack;
}

}  // namespace

TEST_F(Animals, ACarriedAnimalStaysInsideTheLevelWhateverThePointerDoes) {
  struct Case {
    const char* what;
    const char* definition;
    Vec2 grab;  // from the animal's middle
    Vec2 to;
  };
  // The cow's box is 80 wide, so a grip 38 right of the middle is just inside it. If that grip is
  // kept, a pointer at x = 0 aims the middle at -38, far outside, so limiting the pointer alone
  // would not be enough.
  const Case cases[] = {
      {"far past the left side", chicken, {0, 0}, {-100, 1100}},
      {"a cow grabbed right of its middle, to x = 0",
       "Catalog/Animals/Cow.json",
       {38, 0},
       {0, 1000}},
      {"into the letterbox below", chicken, {0, 0}, {300, 1700}},
      {"past the right side and the top", chicken, {0, 0}, {900, -300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnimalAbstract& animal = place(definition(c.definition), spot());
    settle(animal);
    press(animal.global_position() + c.grab);
    // Checked at once and again after ten frames, because the pointer event and the physics steps
    // both place a carried animal, and either could let it out.
    move(c.to);
    EXPECT_TRUE(wholly_inside(animal)) << "moved with the pointer";
    t.frames(10);
    EXPECT_TRUE(wholly_inside(animal)) << "held by the steps";
    release(c.to);
    t.seconds(3.0);
    EXPECT_TRUE(wholly_inside(animal));
    EXPECT_TRUE(animal.on_ground()) << "landed, not falling for ever";
    const game::CellPos cell = game::CellPos::from_text(record_of(animal).value("position", ""));
    // The level is 20 cells of 32 wide and 44.5 high, so the last row, 44, is only half inside.
    EXPECT_TRUE(cell.x >= 0 && cell.x < 20 && cell.y >= 0 && cell.y < 45) << cell.text();
    animal.remove_from_farm();
    t.frames(1);
  }
}

TEST_F(Animals, ADropInsideTheGroundLiftsOntoTheSurfaceAbove) {
  struct Case {
    const char* what;
    const char* definition;
    Vec2 drop;
    float surface;
  };
  // Deeper than the push of five can solve. The first chicken's middle is at 985, inside ledge row
  // 960 to 992, with its feet at 1002, below the ledge. The cow, 80 high, reaches from 1256 to
  // 1336 and so covers the floor row from 1280 to 1312 completely.
  const Case cases[] = {
      {"a chicken deep in the ledge", chicken, {208, ledge_top + 25}, ledge_top},
      {"a chicken deep in the floor", chicken, {400, floor_top + 20}, floor_top},
      {"a cow across the whole floor",
       "Catalog/Animals/Cow.json",
       {400, floor_top + 16},
       floor_top},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnimalAbstract& animal = place(definition(c.definition), spot());
    settle(animal);
    press(animal.global_position());
    move(c.drop);
    release(c.drop);
    // The lift goes straight up: x stays where the pointer let go, and the feet are already at or
    // above the surface before a frame runs.
    EXPECT_NEAR(animal.global_position().x, c.drop.x, 0.01f);
    EXPECT_LE(animal.global_position().y + animal.box().y / 2, c.surface + 0.01f);
    // A direction of zero with the timer stopped keeps the animal on the spot, so it is tested on
    // the surface it was lifted to.
    walk(animal, 0.0f);
    t.seconds(2.0);
    EXPECT_TRUE(animal.on_ground());
    EXPECT_NEAR(animal.global_position().y + animal.box().y / 2, c.surface, 1.0f)
        << "standing on it, not in it";
    const engine::Cell cell = level().tile_map().cell_at(animal.global_position());
    EXPECT_FALSE(level().tile_map().is_solid(cell));
    animal.remove_from_farm();
    t.frames(1);
  }
}

TEST_F(Animals, TallAnimalsTurnAtAStepOneCellHighAndALedgeAtHeadHeight) {
  engine::TileMap& map = level().tile_map();
  const int tile = map.tile(0, {0, floor_row});
  struct Obstacle {
    const char* what;
    engine::Cell cell;  // its left face at x = 480
  };
  // Row 39 puts a step 32 high on the floor. Row 37 fills 1184 to 1216, which leaves 64 free
  // beneath it: an animal 80 high has its top at 1200 and hits the ledge with its head while its
  // feet would pass. A look ahead at foot height alone would miss it.
  const Obstacle obstacles[] = {{"a step one cell high", {15, floor_row - 1}},
                                {"a ledge 64 over the floor", {15, floor_row - 3}}};
  const std::string tall[] = {"Cow", "Sheep", "Pig", "Goat"};
  float row = 1150.0f;
  for (const Obstacle& o : obstacles) {
    ASSERT_TRUE(map.set_tile(0, o.cell, tile));
    for (const std::string& subtype : tall) {
      SCOPED_TRACE(std::string(o.what) + ", " + subtype);
      AnimalAbstract& animal =
          place(definition("Catalog/Animals/" + subtype + ".json"), {380.0f, row});
      // The next animal starts one placement higher, as the placer refuses a cell already used in
      // this visit.
      row -= 64.0f;
      settle(animal);
      walk(animal, 1.0f);
      float furthest = animal.global_position().x;
      // Less than the shortest wander period: the turn is the animal's own, not the timer's.
      for (int i = 0; i < 60 * 4; ++i) {
        t.frames(1);
        animal.wander_timer().stop();
        furthest = std::max(furthest, animal.global_position().x);
      }
      EXPECT_EQ(animal.direction.x, -1.0f) << "turned";
      EXPECT_LT(animal.global_position().x, furthest - 50.0f) << "and walked away";
      // The right edge may touch the obstacle's face at 480 but not enter it; half a unit is left
      // for contact tolerance.
      EXPECT_LE(furthest + animal.box().x / 2, 480.5f);
      animal.remove_from_farm();
      t.frames(1);
    }
    // Taken away before the next obstacle is set, so the ledge is met without the step below it.
    map.erase(0, o.cell);
  }
}

TEST_F(Animals, TheDuckIsDrawnLargeAndAnAnimalUnderTheFloatingButtonTakesItsTap) {
  AnimalAbstract& duck = place(definition("Catalog/Animals/Duck.json"), spot());
  AnimalAbstract& hen = place({508, 1200});
  settle(duck);
  settle(hen);
  EXPECT_GE(duck.picture_size().x, 2 * duck.box().x);
  EXPECT_GE(duck.picture_size().y, 2 * duck.box().y);
  // The picture is much taller than the 12 x 12 body, so the sprite sits higher than the body's
  // middle to bring both bottom edges to the floor.
  EXPECT_NEAR(duck.sprite().global_position().y + duck.picture_size().y / 2, floor_top, 1.0f)
      << "its picture stands on the floor with its body";
  EXPECT_TRUE(duck.tap_area().rect().contains(duck.sprite().global_position()));
  hold(duck, 0.1);
  EXPECT_TRUE(duck.pop_up_board().visible());

  // The hen stands under the floating button's lower left corner, clear of its round face.
  auto& button = level().floating_button();
  const engine::Rect square = button.rect();
  const Vec2 corner{square.x + 2, hen.global_position().y};
  // Both conditions must hold for the tap to mean anything: the point lies in the button's square
  // and in the hen's tap area, so only the button's round shape decides who gets it.
  ASSERT_TRUE(square.contains(corner));
  ASSERT_TRUE(hen.tap_area().rect().contains(corner));
  t.tap(corner);
  EXPECT_TRUE(hen.pop_up_board().visible());
  EXPECT_TRUE(button.visible()) << "the button took nothing";
  t.tap(square.center());
  EXPECT_FALSE(button.visible()) << "its face still opens the wheel";
}
