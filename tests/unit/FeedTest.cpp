/*
 * Tests feed on a running farm, from being put down to being eaten or expiring, together with its
 * records in the save. The fixture puts feed down through the placer or writes records straight
 * into the save and enters the farm again, then runs frames and compares the live nodes with the
 * records. A feed is recorded when it is put down and once more when it lands; its age counts from
 * the placing time, whether or not the farm is open. Feed nodes can be freed at the end of a
 * frame, so tests that run on hold them by handle and copy the id beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>
#include <map>

#include "AnimalFarmFixture.h"
#include "CustomResourceScripts/ResourcesProduce.h"
#include "FullDisk.h"
#include "GUI/AwaySummary.h"
#include "GUI/ResourcesInventoryGrid.h"
#include "GlobalAccess/Inventorymanager.h"
#include "OthersFunction/FeedsPlacing.h"
#include "ResourcesProduce/FoodFedAbstract.h"

using engine::Vec2;
using game::AnimalAbstract;
using game::FoodFedAbstract;
using game::ResourcesProduce;
using nlohmann::json;

namespace {

// Adds feed helpers to the animal farm: putting down, waiting for the landing, reading the records
// and preparing them for a later entry.
class Feed : public test::AnimalFarm {
 protected:
  using Handle = engine::NodeHandle<FoodFedAbstract>;
  static constexpr const char* coops_feed = "Catalog/Feed/CoopsFeed.json";
  static constexpr const char* barns_feed = "Catalog/Feed/BarnsFeed.json";
  static constexpr const char* cow = "Catalog/Animals/Cow.json";
  // The centre of a 32-pixel feed lying on the floor.
  static constexpr float on_floor = floor_top - 16.0f;

  game::FeedsPlacing& feeder() { return level().feeds_placing(); }
  // Leaves out feed that is marked as removed but still in the tree. The pointers are good until
  // frames run again. Children come in the order they were added, which lets put() take the last
  // one as the newest.
  std::vector<FoodFedAbstract*> feeds() {
    std::vector<FoodFedAbstract*> out;
    for (const auto& c : feeder().children())
      if (auto* f = dynamic_cast<FoodFedAbstract*>(c.get()); f && !f->is_removed())
        out.push_back(f);
    return out;
  }
  // The definition is shared through the registry, so the stack is filled up to 5 on each call;
  // otherwise earlier placings would run it down to a refusal.
  std::shared_ptr<ResourcesProduce> feed_definition(const std::string& path = coops_feed) {
    auto def = t.game().registry().load_as<ResourcesProduce>(path);
    EXPECT_TRUE(def) << path;
    if (def) def->quantity = 5;
    return def;
  }
  // Feed no animal of the catalog eats.
  std::shared_ptr<ResourcesProduce> bugs_feed() {
    // Built by hand, so the shared definitions stay as they are. The picture is borrowed from the
    // chicken feed because a feed takes its size from it.
    auto def = std::make_shared<ResourcesProduce>();
    def->name = "Bug Bait";
    def->type = "Feed Resourced";
    def->feedtype = "Bugs Feed";
    def->resource_path = "Catalog/Feed/BugBait.json";
    def->producing_item_texture = feed_definition()->producing_item_texture;
    def->quantity = 5;
    return def;
  }
  // Puts a feed of `def` down at `at` through the placer, as a use of the resources slot does.
  // A handle: eaten or expired feed is freed at the end of the frame.
  Handle put(const std::shared_ptr<ResourcesProduce>& def, Vec2 at) {
    // The pointer decides where the feed goes, so it moves first. No button is released here, so
    // the flag that blocks a second feed in the same press is cleared by hand; left set, it would
    // make the next put() fail.
    point_at(at);
    const std::size_t before = feeds().size();
    feeder().place_foods(def);
    feeder().food_just_placed = false;
    EXPECT_EQ(feeds().size(), before + 1) << "put down at " << at.x << ", " << at.y;
    return feeds().empty() ? Handle() : Handle(feeds().back());
  }
  // Covers both stages of a removal: marked within the frame, and freed afterwards, when the
  // handle is empty.
  static bool gone(const Handle& feed) { return !feed || feed->is_removed(); }
  // Waits for the landing to be recorded, for at most 600 frames or ten seconds. The ASSERT leaves
  // this helper alone, not the test that called it.
  void land(const Handle& feed) {
    for (int i = 0; i < 600 && feed && !feed->final_position_saved; ++i) t.frames(1);
    ASSERT_TRUE(feed && feed->final_position_saved);
  }
  // A chicken standing still on the floor at `x`, with `hunger`.
  AnimalAbstract& hen_at(float x, double hunger, const std::string& path = chicken) {
    // Hunger grows while the animal settles, so the wanted value is set after that.
    AnimalAbstract& hen = place(definition(path), {x, 1200.0f});
    settle(hen);
    hen.needs.hunger = hunger;
    return hen;
  }

  json feed_records() { return t.game().saveloadmanager().get_saved_feed_data(farm); }
  // Gives a null value when no record has the id, which the tests use to see that a record is
  // gone. Records must be objects with a text id here, as value() throws on others.
  json feed_record(const std::string& id) {
    for (const auto& r : feed_records())
      if (r.value("id", "") == id) return r;
    return nullptr;
  }
  // A record as the placer writes it, of a Chicken Feed put down at `placed_time`.
  static json saved_feed(const std::string& id, double placed_time, double despawn_time = 20.0) {
    // Cell (9, 39) has its centre at (304, 1264). With the default lifetime of 20 s, the time left
    // on entry is 20 minus the time since placed_time.
    return {{"id", id},
            {"position", "(9, 39)"},
            {"feedstats", coops_feed},
            {"type", "Coops Feed"},
            {"despawn_time", despawn_time},
            {"placed_time", placed_time}};
  }
  // The farm without animals and feed, entered again.
  void fresh_farm() {
    // Both lists go before the farm is entered, because entering restores whatever they hold.
    t.game().saveloadmanager().edit_unsaved([&](json& save) {
      save["animals"].erase(farm);
      save["feeds"].erase(farm);
    });
    enter();
  }
  // Replaces the farm's whole feed list and writes the save. The records become feed on the next
  // enter().
  void store(const json& records) {
    auto& save = t.game().saveloadmanager();
    save.edit_unsaved([&](nlohmann::json& c) { c["feeds"][farm] = records; });
    save.save_game();
  }
};

}  // namespace

TEST_F(Feed, TheLastFeedOfASlotFallsLandsAndIsSavedTwice) {
  auto& inventory = t.game().inventorymanager();
  inventory.shared_resource_inventory = {
      {"Feed/ChickenFeed.svg", "Chicken Feed", 1, coops_feed, 0}};
  enter();
  auto& slot = *level().resources_grid().slots()[0];
  auto def = std::dynamic_pointer_cast<ResourcesProduce>(slot.stats());
  ASSERT_TRUE(def);
  // Moves the clock to 53.2105 s since the start. The id takes whole milliseconds, so 53210.5
  // gives the 53210 expected below.
  t.clock().advance(53.2105 - static_cast<double>(t.clock().ticks_ms()) / 1000.0);
  // Read with no frame in between, so it equals the placed_time in the record exactly.
  const double put_at = t.game().clock().unix_time();
  point_at({400.0f, 1000.0f});
  feeder().place_foods(def);

  ASSERT_EQ(feeds().size(), 1u);
  FoodFedAbstract& feed = *feeds()[0];
  EXPECT_EQ(feed.food_unique_id, "Chicken Feed_53210");
  EXPECT_EQ(feed.name(), "Chicken Feed_53210") << "named by its id, for scripts";
  EXPECT_EQ(feed.global_position(), Vec2(400.0f, 1000.0f)) << "at the pointer itself";
  EXPECT_EQ(feed.box(), Vec2(32.0f, 32.0f)) << "the picture's size";
  EXPECT_FALSE(slot.stats()) << "the emptied slot lets go of the item";
  std::ifstream file(dir.path() / "shared_resource_inventory.json");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "[]");
  EXPECT_TRUE(feeder().food_just_placed);
  // The cell is the position divided by 32, rounded down: 400 / 32 = 12.5 gives 12 and 1000 / 32 =
  // 31.25 gives 31.
  EXPECT_EQ(level().block_tiles_placing().occupied_cells.back(), (game::CellPos{12, 31}));

  const json put_down = feed_record(feed.food_unique_id);
  EXPECT_EQ(put_down, (json{{"id", "Chicken Feed_53210"},
                            {"position", "(12, 31)"},
                            {"feedstats", coops_feed},
                            {"type", "Coops Feed"},
                            {"despawn_time", 20.0},
                            {"placed_time", put_at}}));

  // It falls at 1000 pixels per second squared: 500 * 0.5^2 = 125 pixels in half a second.
  t.seconds(0.5);
  EXPECT_NEAR(feed.global_position().y, 1000.0f + 125.0f, 6.0f);
  EXPECT_FALSE(feed.feed_has_landed);
  land(Handle(&feed));
  EXPECT_NEAR(feed.global_position().y, on_floor, 1.0f);
  EXPECT_EQ(feed.global_position().x, 400.0f);
  json landed = put_down;
  // Landing changes the cell and nothing else; a new placed_time here would lengthen the feed's
  // life.
  landed["position"] = "(12, 39)";
  EXPECT_EQ(feed_record(feed.food_unique_id), landed) << "the same lifetime, the resting cell";
  EXPECT_EQ(feed_records().size(), 1u);

  // Saved once: a later move is not written.
  t.game().saveloadmanager().edit_unsaved(
      [&](nlohmann::json& c) { c["feeds"][farm][0]["position"] = "(0, 0)"; });
  // The position was falsified in the save just before; a further write by the resting feed would
  // put the true cell back.
  t.seconds(1.0);
  EXPECT_EQ(feed_record(feed.food_unique_id)["position"], "(0, 0)");
}

TEST_F(Feed, RefusalsAreSilentAndChangeNothing) {
  const Vec2 free_cell{300.0f, 1100.0f};
  struct Case {
    const char* name;
    std::function<void(ResourcesProduce&)> setup;
    Vec2 at;
  };
  const std::vector<Case> cases{
      {"the level's own ground", nullptr, {300.0f, floor_top + 8.0f}},
      {"a painted or used cell",
       [&](ResourcesProduce&) {
         // The cell under free_cell: 300 / 32 rounds down to 9 and 1100 / 32 to 34.
         level().block_tiles_placing().occupied_cells.push_back({9, 34});
       },
       free_cell},
      {"a feed put down in this press",
       [&](ResourcesProduce&) { feeder().food_just_placed = true; }, free_cell},
      {"an empty stack", [](ResourcesProduce& d) { d.quantity = 0; }, free_cell},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enter();
    auto def = feed_definition();
    // Runs after enter(), since the setups change the level now on screen and the refilled stack.
    // The first case has none, and an empty std::function tests false.
    if (c.setup) c.setup(*def);
    t.console().clear_captured();
    // Copied after the setup, so the cell a case adds itself does not count as a change.
    const auto occupied = level().block_tiles_placing().occupied_cells;
    point_at(c.at);
    feeder().place_foods(def);
    EXPECT_TRUE(feeds().empty());
    EXPECT_TRUE(feed_records().empty());
    EXPECT_EQ(level().block_tiles_placing().occupied_cells, occupied);
    EXPECT_TRUE(t.console().captured().empty());
  }
}

TEST_F(Feed, IdsStayUniqueAcrossFarmsAndRuns) {
  // Again 53210 ms, the number that the first record below already uses.
  t.clock().advance(53.2105 - static_cast<double>(t.clock().ticks_ms()) / 1000.0);
  auto& save = t.game().saveloadmanager();
  save.edit_unsaved([&](nlohmann::json& c) {
    c["feeds"]["other-farm"] = json::array({saved_feed("Chicken Feed_53210", 0.0)});
  });
  // Number 53210 is taken on another farm and 53211 on this one, so the search has to look through
  // all farms and count on to 53212.
  save.edit_unsaved([&](nlohmann::json& c) {
    c["feeds"][farm] = json::array({saved_feed("Chicken Feed_53211", 0.0)});
  });
  EXPECT_EQ(put(feed_definition(), {300.0f, 1100.0f})->food_unique_id, "Chicken Feed_53212");
  EXPECT_EQ(save.save_data()["feeds"]["other-farm"].size(), 1u) << "nothing replaced";
  EXPECT_EQ(feed_records().size(), 2u);
}

TEST_F(Feed, ItRestsWhereItFirstLandsAndStaysThere) {
  // Put down high over the ledge, it lands on the ledge, not the floor.
  const Handle feed = put(feed_definition(), {200.0f, 500.0f});
  // The ledge is reached first: x = 200 is column 6, and the resting centre lies in row 29, just
  // above the ledge.
  land(feed);
  EXPECT_NEAR(feed->global_position().y, ledge_top - 16.0f, 1.0f);
  EXPECT_EQ(feed_record(feed->food_unique_id)["position"], "(6, 29)");
  // The ledge taken away under it: no more gravity, it lies where it landed.
  for (int x = ledge_first; x <= ledge_last; ++x) level().tile_map().erase(0, {x, ledge_row});
  t.seconds(1.0);
  EXPECT_NEAR(feed->global_position().y, ledge_top - 16.0f, 1.0f);
}

TEST_F(Feed, WhoEatsWhichFeed) {
  struct Case {
    const char* name;
    const char* animal;
    std::function<std::shared_ptr<ResourcesProduce>()> feed;
    // Exactly 0 stays 0 only while the animal's needs stand still.
    double hunger;
    bool eaten;
    bool not_hungry_line;
  };
  // Type and hunger both have to fit. The line about not being hungry belongs to the right feed
  // offered to a sated animal; feed of another type passes without a word.
  const std::vector<Case> cases{
      {"a hungry chicken, chicken feed", chicken, [&] { return feed_definition(); }, 50.0, true,
       false},
      {"a sated chicken, chicken feed", chicken, [&] { return feed_definition(); }, 0.0, false,
       true},
      {"a hungry cow, chicken feed", cow, [&] { return feed_definition(); }, 50.0, false, false},
      {"a hungry chicken, hay", chicken, [&] { return feed_definition(barns_feed); }, 50.0, false,
       false},
      {"a hungry cow, hay", cow, [&] { return feed_definition(barns_feed); }, 50.0, true, false},
      {"a hungry chicken, bugs feed", chicken, [&] { return bugs_feed(); }, 50.0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_farm();
    AnimalAbstract& animal = hen_at(300.0f, c.hunger, c.animal);
    // Hunger grows with time, so a sated animal would be slightly hungry by the time the feed
    // arrives. Stopping its processing keeps the value at exactly 0.
    if (c.hunger == 0.0) animal.set_process(false);
    // Writes the hunger just set, so that the record can be compared even when no meal rewrites
    // it.
    placer().save_animal_data(&animal);
    t.console().clear_captured();
    const Handle feed = put(c.feed(), {300.0f, 1100.0f});
    // Kept apart from the feed, which may be freed before the checks need its id.
    const std::string id = feed->food_unique_id;
    // A fall from y = 1100 to row 39 takes less than 0.6 s (500 * 0.6^2 = 180 pixels), so 60
    // frames are enough to reach the animal.
    for (int i = 0; i < 60 && !gone(feed); ++i) t.frames(1);
    EXPECT_EQ(gone(feed), c.eaten);
    EXPECT_EQ(feed_record(id).is_null(), c.eaten);
    // A meal brings hunger down to 0. The tolerance leaves room for what grows back during the
    // second of waiting.
    EXPECT_NEAR(animal.needs.hunger, c.eaten ? 0.0 : c.hunger, 0.01);
    EXPECT_NEAR(record_of(animal)["hunger"].get<double>(), c.eaten ? 0.0 : c.hunger, 0.01);
    EXPECT_EQ(t.console().has_line("Animal is not hungry, no feeding."), c.not_hungry_line);
    EXPECT_EQ(t.console().has_line("Feed removed: " + id), c.eaten);
  }
}

TEST_F(Feed, OfTwoHungryChickensReachingItOnlyTheFirstEats) {
  // Both hens stand under the feed's fall; it touches both in the same step.
  AnimalAbstract& left = hen_at(284.0f, 50.0);
  AnimalAbstract& right = hen_at(316.0f, 50.0);
  const Handle feed = put(feed_definition(), {300.0f, 1100.0f});
  const std::string id = feed->food_unique_id;
  for (int i = 0; i < 60 && !gone(feed); ++i) t.frames(1);
  ASSERT_TRUE(gone(feed));
  // Comparing the two booleans for inequality holds when exactly one hen has eaten; both or
  // neither would fail.
  EXPECT_NE(left.needs.hunger < 1.0, right.needs.hunger < 1.0) << "one meal";
  // The hen that got nothing has gone on getting hungrier from 50.
  EXPECT_GT(std::max(left.needs.hunger, right.needs.hunger), 50.0);
  // A second count would mean that the same feed was removed twice in the step that touched both
  // hens.
  EXPECT_EQ(std::count(t.console().captured().begin(), t.console().captured().end(),
                       "Feed removed: " + id),
            1);
  EXPECT_TRUE(feed_records().empty());
}

TEST_F(Feed, UneatenFeedGoesWithItsRecordWhenItsTimeIsUp) {
  const Handle feed = put(bugs_feed(), {300.0f, 1100.0f});
  const std::string id = feed->food_unique_id;
  // Stops just short of the 20 s lifetime; the 0.2 s further down carry it past the end.
  t.seconds(19.9);
  ASSERT_FALSE(gone(feed));
  EXPECT_NEAR(feed->despawn_timer().time_left(), 0.1, 1e-6);
  EXPECT_FALSE(feed_record(id).is_null());
  t.seconds(0.2);
  EXPECT_FALSE(feed) << "off the farm";
  EXPECT_TRUE(feed_record(id).is_null());
  EXPECT_TRUE(t.console().has_line("Feed removed: " + id));
}

TEST_F(Feed, TimeAwayCountsAndLeavingNeverLengthensItsLife) {
  // Put down 10 s before leaving with a lifetime of 20 s; the level enters a frame from now.
  const double entry = t.game().clock().unix_time() + 1.0 / 60.0;
  // Placed 14 s before the entry, 4 s in the level and 10 s away, which leaves 20 - 14 = 6 s.
  const double placed = entry - 10.0 - 4.0;
  // At the entry the second feed is exactly 20 s old, which already counts as expired, and the
  // third is 35 s old.
  store(json::array({saved_feed("Chicken Feed_1", placed),
                     saved_feed("Chicken Feed_2", entry - 10.0 - 10.0),
                     saved_feed("Chicken Feed_3", entry - 10.0 - 25.0)}));
  t.console().clear_captured();
  enter();
  ASSERT_EQ(feeds().size(), 1u);
  EXPECT_TRUE(t.console().has_line("Feed expired while away: Chicken Feed_2"));
  EXPECT_TRUE(t.console().has_line("Feed expired while away: Chicken Feed_3"));
  EXPECT_TRUE(t.console().has_line("Feed restored: Chicken Feed_1, 6.00 s left"));
  ASSERT_EQ(feed_records().size(), 1u) << "the expired records are gone";
  const Handle feed = feeds()[0];
  EXPECT_EQ(feed->name(), "Chicken Feed_1");
  EXPECT_LT(feed->global_position().distance_to(level().tile_map().cell_center({9, 39})), 0.5f)
      << "at the centre of its cell";
  EXPECT_NEAR(feed->despawn_timer().time_left(), 6.0, 1e-6);

  // It lands again: the record keeps the first placing time and the whole lifetime.
  land(feed);
  // The feed comes to rest in its own cell again, so the whole record must match the stored one,
  // placing time included.
  EXPECT_EQ(feed_records()[0], saved_feed("Chicken Feed_1", placed));
  t.seconds(2.0);
  t.clock().advance(1.0);
  enter();
  ASSERT_EQ(feeds().size(), 1u);
  // Worked out from the first placing time. The age is 14 s at the first entry plus the landing, 2
  // s in the level and 1 s away, so less than 3 s remain.
  const double left = 20.0 - (t.game().clock().unix_time() - placed);
  EXPECT_LT(left, 3.0) << "the time in the level and away both count";
  EXPECT_NEAR(feeds()[0]->despawn_timer().time_left(), left, 1e-6);
  t.seconds(left + 0.1);
  EXPECT_TRUE(feeds().empty());
  EXPECT_TRUE(feed_records().empty());
}

// A placing time ahead of the clock gives a negative age. Taken as it is, an hour ahead would mean
// 3620 s left; the result has to be held at the full 20 s.
TEST_F(Feed, AClockSetBackNeverGivesAFeedMoreThanItsLifetime) {
  // Put down, then the clock went back: the placing lies in the future.
  const double entry = t.game().clock().unix_time() + 1.0 / 60.0;
  store(json::array(
      {saved_feed("Chicken Feed_1", entry + 3600.0), saved_feed("Chicken Feed_2", entry + 5.0)}));
  t.console().clear_captured();
  enter();
  ASSERT_EQ(feeds().size(), 2u);
  for (const FoodFedAbstract* feed : feeds()) {
    SCOPED_TRACE(feed->food_unique_id);
    EXPECT_TRUE(t.console().has_line("Feed restored: " + feed->food_unique_id + ", 20.00 s left"));
    EXPECT_NEAR(feed->despawn_timer().time_left(), 20.0, 1e-6);
    EXPECT_NEAR(feed->lifetime_left(), 20.0, 1e-6);
  }
}

TEST_F(Feed, ARestoredFeedLeavesItsCellFree) {
  // Another feed or an animal may go there.
  const std::vector<std::pair<const char*, std::function<void(Vec2)>>> newcomers{
      {"a feed", [&](Vec2 at) { put(feed_definition(), at); }},
      {"an animal", [&](Vec2 at) { place(at); }},
  };
  for (const auto& [name, put_there] : newcomers) {
    SCOPED_TRACE(name);
    // Animals from an earlier round are taken out, so none stands near the restored feed.
    t.game().saveloadmanager().edit_unsaved([&](nlohmann::json& c) { c["animals"].erase(farm); });
    store(json::array({saved_feed("Chicken Feed_1", t.game().clock().unix_time())}));
    enter();
    ASSERT_EQ(feeds().size(), 1u);
    // A cell stays occupied for the visit in which something is put down there; a restored feed
    // does not claim its cell.
    const auto& occupied = level().block_tiles_placing().occupied_cells;
    EXPECT_EQ(std::find(occupied.begin(), occupied.end(), game::CellPos{9, 39}), occupied.end());
    put_there(level().tile_map().cell_center({9, 39}));
  }
}

TEST_F(Feed, ARecordWithoutTypeFeedsNoOneButLeavesTheDefinitionAlone) {
  const double now = t.game().clock().unix_time();
  json untyped = saved_feed("Chicken Feed_1", now);
  untyped.erase("type");
  store(json::array({untyped}));
  enter();
  AnimalAbstract& hen = hen_at(300.0f, 50.0);
  ASSERT_EQ(feeds().size(), 1u);
  const Handle restored = feeds()[0];
  // Landing writes the record again, which is what the check on the empty type relies on.
  land(restored);
  EXPECT_TRUE(restored->feedtype.empty());
  EXPECT_EQ(feed_record("Chicken Feed_1")["type"], "") << "rewritten as it was read";
  // Loads the shared definition once more: had the restored feed put its empty type there, every
  // later Chicken Feed would be without one.
  EXPECT_EQ(feed_definition()->feedtype, "Coops Feed") << "the shared definition is untouched";

  // The hen walks through the restored feed without eating it, then eats a new one.
  const Handle fresh = put(feed_definition(), {400.0f, 1200.0f});
  land(fresh);
  // The hen starts at 300 and the restored feed lies at 304, so on its way to the new feed at 400
  // it crosses the old one.
  walk(hen, 1.0f);
  t.seconds(2.0);
  EXPECT_FALSE(gone(restored));
  EXPECT_TRUE(gone(fresh));
  EXPECT_LT(hen.needs.hunger, 0.01);
}

TEST_F(Feed, DamagedRecordsArePassedOverAndKept) {
  const double now = t.game().clock().unix_time();
  // Each entry spoils one whole record in a single way: a field gone, of the wrong kind, out of
  // range, or naming a definition that is no feed. A missing type is not among them, since such a
  // record is still restored.
  const std::vector<std::function<void(json&)>> damage{
      [](json& r) { r.erase("id"); },
      [](json& r) { r.erase("position"); },
      [](json& r) { r.erase("feedstats"); },
      [](json& r) { r.erase("despawn_time"); },
      [](json& r) { r["id"] = 7; },
      [](json& r) {
        r["position"] = json::array({9, 39});
      },
      [](json& r) { r["type"] = true; },
      [](json& r) { r["despawn_time"] = "20"; },
      [](json& r) { r["placed_time"] = nullptr; },
      [](json& r) { r.erase("placed_time"); },
      [](json& r) { r["placed_time"] = 1e308; },
      [](json& r) { r["placed_time"] = 0.0; },
      [](json& r) { r["placed_time"] = std::numeric_limits<double>::infinity(); },
      [](json& r) { r["feedstats"] = ""; },
      [](json& r) { r["feedstats"] = "Catalog/Feed/Unknown.json"; },
      [](json& r) { r["feedstats"] = "Catalog/Animals/Chicken.json"; },
      [](json& r) { r["feedstats"] = "../../etc/passwd"; },
      [](json& r) { r = "Chicken Feed"; },
  };
  json list = json::array();
  for (std::size_t i = 0; i < damage.size(); ++i) {
    json r = saved_feed("Chicken Feed_" + std::to_string(i), now);
    damage[i](r);
    list.push_back(r);
  }
  // A sound record after all the spoiled ones shows that the restoring goes on to the end of the
  // list.
  list.push_back(saved_feed("Chicken Feed_whole", now));
  // Kept in memory without a write, because JSON text has no infinity: it would be written as null
  // and the case would be lost.
  t.game().saveloadmanager().edit_unsaved([&](nlohmann::json& c) { c["feeds"][farm] = list; });
  enter();
  ASSERT_EQ(feeds().size(), 1u);
  EXPECT_EQ(feeds()[0]->food_unique_id, "Chicken Feed_whole");
  EXPECT_EQ(feed_records().size(), damage.size() + 1) << "every record stays in the save";

  t.console().clear_captured();
  // Saving no feed at all is answered with a line on the console.
  feeder().save_feed_data(nullptr);
  EXPECT_TRUE(t.console().has_line("No feed instance found to save."));
}

TEST_F(Feed, ARefusedWriteTakesBackAPutDownAndAMealWhole) {
  auto& inventory = t.game().inventorymanager();
  inventory.shared_resource_inventory = {
      {"Feed/ChickenFeed.svg", "Chicken Feed", 3, coops_feed, 0}};
  enter();
  AnimalAbstract& hen = hen_at(300.0f, 50.0);
  placer().save_animal_data(&hen);
  auto& slot = *level().resources_grid().slots()[0];
  auto def = std::dynamic_pointer_cast<ResourcesProduce>(slot.stats());
  // Takes one of the three, so the stack and its label stand at 2 from here on.
  const Handle feed = put(def, {200.0f, 1200.0f});
  // The landing must be saved before the disk fills up, as it writes the record too.
  land(feed);
  // Records and occupied cells are copied here to compare with after the refused writes.
  const auto saved = feed_records();
  const auto occupied = level().block_tiles_placing().occupied_cells;
  {
    // Writes fail while this object lives; the end of the block makes the disk usable again.
    test::FullDisk full;
    point_at({400.0f, 1200.0f});
    feeder().place_foods(def);
    EXPECT_EQ(feeds().size(), 1u) << "the second feed was taken back";
    // The flag stays down, so a placing that was taken back does not use up the press.
    EXPECT_FALSE(feeder().food_just_placed);
    EXPECT_EQ(def->quantity, 2);
    EXPECT_EQ(slot.quantity_label->text(), "2");
    EXPECT_EQ(level().block_tiles_placing().occupied_cells, occupied);
    EXPECT_EQ(feed_records(), saved);

    // The hen reaches the feed, but its meal cannot be saved: hungry as before, the feed stays.
    walk(hen, -1.0f);
    // Walks left from 300 until the hen has come to the feed at 200, with at most 3 s to get
    // there.
    for (int i = 0; i < 180 && hen.global_position().x > 200.0f; ++i) t.frames(1);
    EXPECT_FALSE(gone(feed));
    EXPECT_NEAR(hen.needs.hunger, 50.0, 0.01);
    EXPECT_EQ(feed_records(), saved);
  }
  // The hen walks off and comes back, so it reaches the feed anew now that the meal can be saved.
  walk(hen, 1.0f);
  t.seconds(1.0);
  walk(hen, -1.0f);
  t.seconds(3.0);
  EXPECT_TRUE(gone(feed)) << "eaten once the disk takes it";
  EXPECT_TRUE(feed_records().empty());
}

TEST_F(Feed, TheResourcesSlotPutsFeedDownInUseMode) {
  auto& inventory = t.game().inventorymanager();
  inventory.shared_resource_inventory = {
      {"Feed/ChickenFeed.svg", "Chicken Feed", 3, coops_feed, 0},
      {"Produce/Egg.svg", "Egg", 2, "Catalog/Produce/Egg.json", 0}};
  enter();
  auto& grid = level().resources_grid();
  // Selecting a slot and switching to use mode come first; after that a tap on the farm puts the
  // selected item down.
  grid.set_current_inventory_index(0);
  grid.use_pressed();
  t.tap({300.0f, 1000.0f});
  ASSERT_EQ(feeds().size(), 1u);
  EXPECT_EQ(grid.slots()[0]->quantity_label->text(), "2");
  EXPECT_FALSE(feeder().food_just_placed) << "cleared by the release";
  // The flag is clear by now, so it is the occupied cell that refuses this one. It stays taken
  // although the feed has fallen out of it.
  t.tap({300.0f, 1000.0f});
  EXPECT_EQ(feeds().size(), 1u) << "its cell is taken for the visit";

  // Produce is never put down.
  grid.set_current_inventory_index(1);
  // Another column, so a taken cell cannot be the reason that nothing appears.
  t.tap({400.0f, 1000.0f});
  EXPECT_EQ(feeds().size(), 1u);
  EXPECT_EQ(grid.slots()[1]->quantity_label->text(), "2");
}

TEST_F(Feed, TheAwaySummaryCountsFeedThatExpiredWhileThePlayerWasAway) {
  const double now = t.game().clock().unix_time();
  // Both are 5 s old with 15 s to go when the player leaves, so they run out during the hour away.
  store(json::array(
      {saved_feed("Chicken Feed_1", now - 5.0), saved_feed("Chicken Feed_2", now - 5.0)}));
  // Leaves the farm for an empty screen before the clock jumps, so the hour counts as time away.
  t.tree().change_screen(std::make_unique<engine::Node>("Elsewhere"));
  t.frames(1);
  t.clock().jump(3600.0);
  enter();
  t.frames(1);
  auto& away = level().away_summary();
  EXPECT_TRUE(away.visible());
  EXPECT_EQ(away.lines(), std::vector<std::string>{"2 feeds expired"});
}

TEST_F(Feed, AnEntryWritesTheSaveOnceAStepNotOnceARecord) {
  // Each of these changes the save as the farm is entered: expired feed leaves it, and restored
  // animals and feed write their records again as they land.
  // The hens stand well away from the feed, so none eats.
  for (int i = 0; i < 4; ++i) settle(place(definition(), {450.0f + 50.0f * i, 1200.0f}));
  const double now = t.game().clock().unix_time();
  json stored = json::array();
  // Four feeds 30 s old, past their 20 s, which the entry removes from the save.
  for (int i = 0; i < 4; ++i)
    stored.push_back(saved_feed("Chicken Feed_" + std::to_string(i), now - 30.0));
  // Four more are 2 s old. They are restored with about 18 s left and land during the second that
  // follows.
  for (int i = 4; i < 8; ++i)
    stored.push_back(saved_feed("Chicken Feed_" + std::to_string(i), now - 2.0));
  store(stored);
  // Cleared after store(), which writes the save itself and would add to the count.
  t.console().clear_captured();
  enter();
  t.seconds(1.0);
  const auto& lines = t.console().captured();
  // The save reports each successful write with this line, so counting lines counts writes. One
  // write per record would give far more than three with four expired feeds, four landing feeds
  // and four landing hens.
  const auto writes = std::count(lines.begin(), lines.end(), "Game saved successfully.");
  EXPECT_GE(writes, 1);
  EXPECT_LE(writes, 3) << "one write for the entry and one for each step in which things landed";
  // The restored feeds are still recorded, so the few writes have lost nothing.
  EXPECT_EQ(feed_records().size(), 4u);
  EXPECT_EQ(records().size(), 4u);
}
