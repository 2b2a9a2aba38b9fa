/*
 * Runs the weather system inside a small test game and checks what its draws, effects and
 * raindrops do to the level. A test enters the level with a fixed list of weathers, moves time on
 * by frames or seconds, and may force a draw; it then looks at the effect nodes, the plants, the
 * saved data or the sounds. Entering must come before anything that touches the level, since the
 * helpers reach it through the current screen. Nodes that may be freed along the way are watched
 * through handles, not raw pointers. The lightning bolt's shape is checked apart, from a random
 * source alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CustomResourceScripts/PlacingPlants.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "Music/SoundAssets.h"
#include "Music/SoundPlayer.h"
#include "OthersFunction/PlantsPlacing.h"
#include "Plants/PlantsAbstract.h"
#include "TestGame.h"
#include "WeatherSystem/RainDrop.h"
#include "WeatherSystem/RainDropEmitting.h"
#include "WeatherSystem/RainDropSplash.h"
#include "WeatherSystem/WeatherSystem.h"
#include "WeatherSystem/lightning_thunder_storm.h"
#include "WeatherSystem/windy_line_effect.h"
#include "engine/core/Timer.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileMapData.h"

using engine::Cell;
using engine::NodeHandle;
using engine::Vec2;
using game::lightning_thunder_storm;
using game::PlantsAbstract;
using game::RainDrop;
using game::RainDropSplash;
using game::WeatherSystem;

namespace {

// The small test map: its ground, row 3 (y 96 to 128) from x 0 to 192, is solid.
constexpr float ground_top = 96.0f;

// Tests that loop over cases call SetUp again for each case, so it has to work on a fixture
// already in use. That gives a fresh game but the same directory, and `sent` keeps what earlier
// cases recorded.
class Weather : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order matters: the tie to the old level's signal goes first, then the old game, and only
    // then is a new one built. Without the reset, the new game would be constructed on the same
    // directory while the old one was still alive.
    changed_tie.disconnect();
    t.reset();
    t = std::make_unique<test::TestGame>(dir.path(), test::default_start_time, "");
    t->game().get_global().farm_id = "farm-w";
  }

  // Enters the level; its weather draws only from `types` and records every weather_changed.
  void enter(std::vector<std::string> types) {
    // The ASSERTs here return from this helper only, not from the test that called it.
    std::string error;
    const auto data = engine::TileMapData::load(SKYACRE_TEST_DATA, "tiles/TestMap.tmj", &error);
    ASSERT_TRUE(data) << error;
    auto level = game::map_level::create(*data, t->renderer());
    WeatherSystem& w = level->context().weather_system();
    // The list and the listener are set before the screen changes because entering the level makes
    // the first draw. Set afterwards, that draw would come from the default list and its signal
    // would be missed.
    w.weather_types = std::move(types);
    changed_tie = w.weather_changed.connect([this](const std::string& s) { sent.push_back(s); });
    t->tree().change_screen(std::move(level));
    // Cell {2, 3} is ground and {2, 2} above it is free. The drop tests rely on this: they place
    // drops at x 64 to 96, over column 2, and expect the first contact at y 96.
    ASSERT_TRUE(map().is_solid({2, 3}));
    ASSERT_FALSE(map().is_solid({2, 2}));
  }
  game::FarmLevelContext& level() { return game::map_level::of(*t->tree().current_screen()); }
  WeatherSystem& weather() { return level().weather_system(); }
  engine::TileMap& map() { return level().tile_map(); }
  // Draws `next` now, as the timer running out would.
  void draw(const std::string& next) {
    // With one entry the draw has a single possible result. The list stays that way, so a later
    // draw by the timer gives the same weather again.
    weather().weather_types = {next};
    weather()._change_weather();
  }
  // Handles to the drops that are direct children of the rain, or an empty list when there is no
  // rain. A handle turns false once its node is gone, so a test can keep the list across a draw
  // and ask which drops survived.
  std::vector<NodeHandle<RainDrop>> drops() {
    std::vector<NodeHandle<RainDrop>> out;
    if (weather().rain() != nullptr)
      for (const auto& c : weather().rain()->children())
        if (auto* d = dynamic_cast<RainDrop*>(c.get())) out.emplace_back(d);
    return out;
  }
  // True for an empty list as well, as is none_alive, so neither proves that there were drops to
  // begin with.
  static bool all_alive(const std::vector<NodeHandle<RainDrop>>& handles) {
    return std::all_of(handles.begin(), handles.end(), [](const auto& h) { return bool(h); });
  }
  static bool none_alive(const std::vector<NodeHandle<RainDrop>>& handles) {
    return std::none_of(handles.begin(), handles.end(), [](const auto& h) { return bool(h); });
  }

  // A drop falling on its own (no rain source, so nothing else falls) from `at`.
  RainDrop& drop_at(Vec2 at) {
    // Every call adds a new parent under the screen, outside the weather system, so a draw does
    // not remove these drops with the rain.
    auto& sky = t->tree().current_screen()->add<engine::Node>("Sky");
    auto& drop = sky.add<RainDrop>(t->game().random());
    drop.set_position(at);
    return drop;
  }
  // A plant at `at` with `water`, on the level's plant placer, its seed slow to grow.
  PlantsAbstract& plant_at(Vec2 at, double water) {
    auto seed = std::make_shared<game::PlacingPlants>();
    seed->name = "Test Seed";
    seed->type = "Vegetables";
    seed->SPROUT = seed->SEMI_SPROUT = seed->LEAFSPROUT = 100000;
    seed->SMALL_PLANT = seed->MEDIUM_PLANT = seed->MATURE_PLANT = 100000;
    // The seed, water and position are set before add_child, so the plant is complete when it
    // joins the level. The cast back is sound because the child added is the PlantsAbstract made
    // here.
    auto made = std::make_unique<PlantsAbstract>("Plant");
    made->statsplants = std::move(seed);
    made->hydration = water;
    made->set_position(at);
    return static_cast<PlantsAbstract&>(level().plants_placing().add_child(std::move(made)));
  }
  // Walks the whole tree under the current screen with a stack, so the result does not depend on
  // which node a splash was added to. The pointers are good only until a frame frees a splash.
  std::vector<const RainDropSplash*> splashes() {
    std::vector<const RainDropSplash*> out;
    std::vector<const engine::Node*> todo{t->tree().current_screen()};
    while (!todo.empty()) {
      const engine::Node* at = todo.back();
      todo.pop_back();
      if (const auto* s = dynamic_cast<const RainDropSplash*>(at)) out.push_back(s);
      for (const auto& c : at->children()) todo.push_back(c.get());
    }
    return out;
  }
  int splashes_now() { return static_cast<int>(splashes().size()); }

  // Members are destroyed in reverse order, so the directory outlives the game, which may still
  // write a save as it goes down.
  test::TempDir dir;
  std::unique_ptr<test::TestGame> t;
  std::vector<std::string> sent;
  engine::Connection changed_tie;
};

// "hail" stands for a name without effects: it still becomes the current weather and is sent, but
// starts no rain, storm or wind.
TEST_F(Weather, TheFirstDrawHappensAtTheStartAndStartsItsEffects) {
  struct Case {
    std::string weather;
    bool rain, storm, wind;
  };
  const std::vector<Case> cases{{"clear", false, false, false},
                                {"windy", false, false, true},
                                {"raining", true, false, false},
                                {"thunderstorm", true, true, false},
                                {"hail", false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weather);
    SetUp();
    // Entering must send exactly one change, so those recorded in earlier cases have to go first.
    sent.clear();
    enter({c.weather});
    EXPECT_EQ(sent, std::vector<std::string>{c.weather});
    EXPECT_EQ(weather().current_weather, c.weather);
    EXPECT_EQ(weather().weather_timer, 0.0);
    EXPECT_GE(weather().weather_duration, 100.0);
    EXPECT_LE(weather().weather_duration, 300.0);
    EXPECT_EQ(weather().rain() != nullptr, c.rain);
    EXPECT_EQ(weather().storm() != nullptr, c.storm);
    EXPECT_EQ(weather().wind() != nullptr, c.wind);
    EXPECT_EQ(weather().lightning_timer().is_stopped(), !c.storm);
    // "clear" is no change from the start, so it logs nothing; every change logs its name.
    const auto& lines = t->console().captured();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), c.weather), c.weather == "clear" ? 0 : 1);
    EXPECT_NE(weather().state_text().find(c.weather + ", next draw in "), std::string::npos);
  }
}

TEST_F(Weather, TheNextDrawComesWhenThePlayTimeReachesTheDuration) {
  enter({"clear"});
  const double duration = weather().weather_duration;
  // Swapped after the first draw, so the second is certain to differ. With a duration of 150, the
  // weather is still clear at 149 s; at 150.1 s it is windy and the timer, started again from 0,
  // reads about 0.1.
  weather().weather_types = {"windy"};
  t->seconds(duration - 1.0);
  EXPECT_EQ(weather().current_weather, "clear");
  t->seconds(1.1);
  EXPECT_EQ(weather().current_weather, "windy");
  EXPECT_EQ(sent, (std::vector<std::string>{"clear", "windy"}));
  EXPECT_LT(weather().weather_timer, 0.2);
}

TEST_F(Weather, AnEqualDrawKeepsTheDropsInFlightAndSetsANewDuration) {
  enter({"raining"});
  t->seconds(0.5);
  game::RainDropEmitting* rain = weather().rain();
  const auto before = drops();
  // Guards the check below, which an empty list would pass. Half a second of rain at one drop per
  // 0.05 s gives about ten.
  ASSERT_GE(before.size(), 5u);
  const double duration = weather().weather_duration;
  draw("raining");
  EXPECT_EQ(weather().rain(), rain);
  EXPECT_TRUE(all_alive(before));
  // The changed duration and the second "raining" sent show that an equal draw is carried out in
  // full, though the rain node is the same one as before.
  EXPECT_NE(weather().weather_duration, duration);
  EXPECT_EQ(sent, (std::vector<std::string>{"raining", "raining"}));
}

TEST_F(Weather, RainToThunderstormKeepsTheDropsAndStrikesAtOnceThenEveryFewSeconds) {
  enter({"raining"});
  t->seconds(0.5);
  game::RainDropEmitting* rain = weather().rain();
  const auto before = drops();
  draw("thunderstorm");
  EXPECT_EQ(weather().rain(), rain);
  EXPECT_TRUE(all_alive(before));
  lightning_thunder_storm* storm = weather().storm();
  ASSERT_NE(storm, nullptr);
  EXPECT_EQ(storm->strikes_started(), 1);
  EXPECT_GE(storm->strike_count(), 1);
  EXPECT_LE(storm->strike_count(), 2);
  // Read before any frame runs, so it is the full wait. The steps below are measured from this
  // moment.
  const double wait = weather().lightning_timer().time_left();
  EXPECT_GE(wait, 8.0);
  EXPECT_LE(wait, 24.0);
  // Long enough for a second strike, if the storm has one, to have started.
  t->seconds(0.8);
  EXPECT_EQ(storm->strikes_started(), storm->strike_count());

  // The timer's strike replaces the storm with a new one and waits again.
  const NodeHandle<lightning_thunder_storm> first(storm);
  // Ends 0.05 s after the timer is due: with a wait of 10, 0.8 + 9.25 = 10.05 s. The new wait is
  // at least 8 s and has run for at most about 0.05 s, hence the bound of 7.9 below.
  t->seconds(wait - 0.8 + 0.05);
  EXPECT_FALSE(first);
  ASSERT_NE(weather().storm(), nullptr);
  EXPECT_EQ(weather().storm()->strikes_started(), 1);
  EXPECT_GE(weather().lightning_timer().time_left(), 7.9);
}

TEST_F(Weather, ThunderstormToRainStopsTheLightningAndTheRainGoesOn) {
  enter({"thunderstorm"});
  t->seconds(0.5);
  game::RainDropEmitting* rain = weather().rain();
  const auto before = drops();
  draw("raining");
  EXPECT_EQ(weather().storm(), nullptr);
  EXPECT_TRUE(weather().lightning_timer().is_stopped());
  EXPECT_EQ(weather().rain(), rain);
  EXPECT_TRUE(all_alive(before));
  // Longer than the longest wait of 24 s, so a lightning timer still running would have made a
  // storm by now.
  t->seconds(30.0);
  EXPECT_EQ(weather().storm(), nullptr);
}

// No frame runs between the draw and the checks, so an effect that was merely queued for removal
// would fail here. "fog", a name without effects, must clear the old ones too.
TEST_F(Weather, EveryOtherChangeRemovesTheOldEffectsAtOnceAndMakesTheNewOnes) {
  struct Case {
    std::string from, to;
    bool rain, storm, wind;
  };
  const std::vector<Case> cases{
      {"raining", "windy", false, false, true},       {"thunderstorm", "windy", false, false, true},
      {"thunderstorm", "clear", false, false, false}, {"windy", "raining", true, false, false},
      {"windy", "clear", false, false, false},        {"raining", "fog", false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from + " to " + c.to);
    SetUp();
    enter({c.from});
    t->seconds(0.5);
    const auto before = drops();
    // Empty from the start unless the old weather is windy, so the check on it tells something
    // only in those cases.
    const NodeHandle<game::windy_line_effect> wind(weather().wind());
    draw(c.to);
    EXPECT_TRUE(none_alive(before));
    EXPECT_FALSE(wind);
    EXPECT_EQ(weather().rain() != nullptr, c.rain);
    EXPECT_EQ(weather().storm() != nullptr, c.storm);
    EXPECT_EQ(weather().wind() != nullptr, c.wind);
    EXPECT_TRUE(weather().lightning_timer().is_stopped());
    if (weather().rain() != nullptr) {
      // The new rain has not ticked yet, so a drop here could only have been carried over.
      EXPECT_TRUE(drops().empty());
    }
  }
}

TEST_F(Weather, EachEffectPlaysItsSoundWhileItLasts) {
  struct Case {
    std::string weather;
    std::function<game::SoundPlayer*(WeatherSystem&)> player;
    std::string_view sound;
    double db;
  };
  const std::vector<Case> cases{
      {"raining", [](WeatherSystem& w) { return &w.rain()->sound_player(); },
       game::sounds::rain_loop, -4.0},
      {"windy", [](WeatherSystem& w) { return &w.wind()->sound_player(); },
       game::sounds::windy_cold, -4.0},
      {"thunderstorm", [](WeatherSystem& w) { return &w.storm()->sound_player(); },
       game::sounds::loud_thunder, -6.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weather);
    SetUp();
    enter({c.weather});
    game::SoundPlayer* player = c.player(weather());
    EXPECT_EQ(player->current_sound(), c.sound);
    EXPECT_EQ(player->volume_db(), c.db);
    ASSERT_TRUE(player->is_playing());
    // Taken before the draw because the player goes away with its effect. Afterwards the audio is
    // asked about the voice itself, and `player` must not be used.
    const auto voice = player->player()->voice();
    draw("clear");
    EXPECT_FALSE(t->game().audio().is_playing(voice));
  }
}

TEST_F(Weather, ADropWatersEveryPlantWithinTwentyWhenItStartsToOverlapTheTiles) {
  enter({"clear"});
  // After one fixed step from here the drop's box has just reached the ground.
  const float y0 = ground_top - 16.0f;
  const float y1 = y0 + static_cast<float>(RainDrop::fall_speed * (1.0 / 60.0));
  const float x = 64.0f;
  // `near` and `below` lie exactly 20 away and are watered, so the limit is inclusive; `far` at
  // 20.1 is not. One drop gives 10, taking 45 to 55, while `full` stays at its cap of 100.
  PlantsAbstract& near = plant_at({x + 20.0f, y1}, 45.0);
  PlantsAbstract& below = plant_at({x, y1 + 20.0f}, 45.0);
  PlantsAbstract& far = plant_at({x - 20.1f, y1}, 45.0);
  PlantsAbstract& full = plant_at({x, y1}, 100.0);
  t->frames(1);
  // Made after the plants' frame, so that it has fallen exactly one step, from 80 to about 93.3,
  // when it is checked.
  RainDrop& drop = drop_at({x, y0});
  const NodeHandle<RainDrop> handle(&drop);
  t->frames(1);
  ASSERT_TRUE(handle);
  EXPECT_EQ(drop.splash_count(), 1);
  EXPECT_TRUE(drop.over_tiles());
  // Less the few milliseconds' loss since they were set down.
  EXPECT_NEAR(near.hydration, 55.0, 1e-3);
  EXPECT_NEAR(below.hydration, 55.0, 1e-3);
  EXPECT_EQ(near.watering_button(), nullptr);
  EXPECT_NEAR(far.hydration, 45.0, 1e-3);
  EXPECT_NE(far.watering_button(), nullptr);
  EXPECT_EQ(full.hydration, 100.0);
  EXPECT_EQ(splashes_now(), 1);
  // Falling on through the ground it splashes no more there.
  t->frames(4);
  EXPECT_EQ(drop.splash_count(), 1);
  EXPECT_NEAR(near.hydration, 55.0, 1e-3);
}

// Each case sends the player away in a different manner while a write is still pending, then reads
// the save through a second game on the same directory.
TEST_F(Weather, AStormsWateringsAreWrittenOnceInTenSecondsAndLeavingLosesNone) {
  // A quit within the wait once lost the rain shown: 95.01 on screen, 85.007 saved.
  const std::vector<std::pair<const char*, std::function<void()>>> leavings{
      {"the farm left",
       [&] {
         t->tree().change_screen(std::make_unique<engine::Node>("Elsewhere"));
         t->frames(1);
       }},
      {"the focus lost", [&] { t->tree().notify_focus(false); }},
      {"the game quit", [&] { t.reset(); }},
  };
  for (const auto& [leaving, leave] : leavings) {
    SCOPED_TRACE(leaving);
    SetUp();
    // The cases share one directory, so a farm of its own keeps each from reading the crops of
    // another.
    const std::string farm = std::string("farm-") + leaving;
    t->game().get_global().farm_id = farm;
    enter({"clear"});
    const float y0 = ground_top - 16.0f;
    const float y1 = y0 + static_cast<float>(RainDrop::fall_speed * (1.0 / 60.0));
    // The plants stand 64 apart, well beyond a drop's reach of 20, so each drop waters just the
    // one below it.
    PlantsAbstract& a = plant_at({64.0f, y1}, 20.0);
    PlantsAbstract& b = plant_at({128.0f, y1}, 20.0);
    t->frames(1);
    const auto saves = [this] {
      const auto& lines = t->console().captured();
      return std::count(lines.begin(), lines.end(), "Game saved successfully.");
    };
    // Saves are counted from here, so any made while entering do not matter.
    const auto before = saves();
    // Five drops on each plant, a few frames apart: ten waterings, one write ten seconds on.
    for (int i = 0; i < 5; ++i) {
      drop_at({64.0f, y0});
      drop_at({128.0f, y0});
      t->frames(6);
    }
    EXPECT_NEAR(a.hydration, 70.0, 1e-2);
    EXPECT_NEAR(b.hydration, 70.0, 1e-2);
    // The loop took 30 frames, or 0.5 s, so this reaches 9.5 s after the first watering with
    // nothing written. The next second passes the ten-second mark.
    t->seconds(9.0);
    EXPECT_EQ(saves(), before);
    t->seconds(1.0);
    EXPECT_EQ(saves(), before + 1);
    const auto crops = t->game().saveloadmanager().get_saved_crop_data(farm);
    ASSERT_EQ(crops.size(), 2u);
    for (const auto& record : crops) EXPECT_NEAR(record.at("hydration").get<double>(), 70.0, 1e-2);

    // One more each, then the player goes within the wait: the file holds what was shown.
    drop_at({64.0f, y0});
    drop_at({128.0f, y0});
    t->frames(2);
    // Copied because leaving may destroy the plant; after a quit, `a` and `b` no longer refer to
    // anything.
    const double shown = a.hydration;
    EXPECT_NEAR(shown, 80.0, 0.05);
    leave();
    test::TestGame reader(dir.path());
    const auto saved = reader.game().saveloadmanager().get_saved_crop_data(farm);
    ASSERT_EQ(saved.size(), 2u);
    for (const auto& record : saved) EXPECT_NEAR(record.at("hydration").get<double>(), shown, 1e-3);
  }
}

TEST_F(Weather, ADropSplashesAgainOnlyWhenItLeavesTheTilesAndEntersThemAnew) {
  enter({"clear"});
  // A roof three cells over the ground, two free cells between: room for the longest streak.
  const std::vector<Cell> roof{{2, 0}};
  map().paint_terrain(1, roof, 0, 0);
  ASSERT_TRUE(map().is_solid({2, 0}));
  // Falls through column 2 from -30. Three steps of about 13.3 bring it to 10, inside the roof (y
  // 0 to 32), for the first splash. Rows 1 and 2 are free, which ends the overlap, and the ground
  // at 96 gives the second.
  RainDrop& drop = drop_at({80.0f, -30.0f});
  const NodeHandle<RainDrop> handle(&drop);
  t->frames(3);
  EXPECT_EQ(drop.splash_count(), 1);
  t->seconds(0.25);
  ASSERT_TRUE(handle);
  EXPECT_EQ(drop.splash_count(), 2);
}

TEST_F(Weather, ADropThatMeetsNoTileLeavesBelowTheScreenWithoutASplash) {
  enter({"clear"});
  // Right of the map's cells; 24 steps of 13.3 take it past 1424.
  RainDrop& drop = drop_at({400.0f, 1100.0f});
  const NodeHandle<RainDrop> handle(&drop);
  // After 24 steps the drop is at about 1420, just short of the limit, so it must still be there.
  // The next two frames take it over.
  t->frames(24);
  EXPECT_TRUE(handle);
  t->frames(2);
  EXPECT_FALSE(handle);
  EXPECT_EQ(splashes_now(), 0);
}

TEST_F(Weather, ASplashBurstsWhereTheDropMeetsTheTileAndIsGoneItsLifetimePlusOneAndAHalfSeconds) {
  enter({"clear"});
  drop_at({64.0f, ground_top - 16.0f});
  t->frames(1);
  ASSERT_EQ(splashes_now(), 1);
  // Its particles, a frame into their flight of at most 4 units, around the point on the ground.
  const auto& particles = splashes()[0]->particles();
  ASSERT_FALSE(particles.empty());
  for (const auto& p : particles)
    EXPECT_LT(p.position.distance_to({64.0f, ground_top}), 4.0f)
        << p.position.x << ", " << p.position.y;
  // Still there after 1.5 s, because its own lifetime comes on top, and gone after 2.5 s, which
  // holds for a lifetime of under a second.
  t->seconds(1.5);
  EXPECT_EQ(splashes_now(), 1);
  t->seconds(1.0);
  EXPECT_EQ(splashes_now(), 0);
}

TEST_F(Weather, TheRainMakesTwentyDropsASecondAcrossTheWidthOfRandomScale) {
  enter({"raining"});
  t->seconds(0.5);
  const auto now = drops();
  // Ten ticks of 0.05 s, give or take the one due on the last frame.
  EXPECT_GE(now.size(), 9u);
  EXPECT_LE(now.size(), 11u);
  double low = 1e9, high = -1e9;
  for (const auto& d : now) {
    EXPECT_GE(d->position().x, 0.0f);
    EXPECT_LE(d->position().x, 640.0f);
    low = std::min(low, d->scale());
    high = std::max(high, d->scale());
  }
  EXPECT_GE(low, RainDrop::min_scale);
  EXPECT_LE(high, RainDrop::max_scale);
  // Two different scales among the drops show that the scale is drawn anew and is not one constant
  // within the bounds.
  EXPECT_LT(low, high);
}

TEST_F(Weather, AStrikeShowsABoltThenFlashesTheScreenThenHidesTheBolt) {
  enter({"clear"});
  // Added straight to the screen in clear weather, so the lightning timer is stopped and cannot
  // replace it during the test.
  auto& storm = t->tree().current_screen()->add<lightning_thunder_storm>(t->game().random());
  const auto shown = [&] {
    int n = 0;
    for (const auto* b : storm.bolts()) n += b->visible() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(shown(), 1);
  EXPECT_FALSE(storm.flash().visible());
  EXPECT_EQ(storm.flash().size, Vec2(640.0f, 1424.0f));
  t->frames(4);  // 0.067 s
  EXPECT_TRUE(storm.flash().visible());
  EXPECT_FLOAT_EQ(storm.flash().opacity, 0.2f);
  EXPECT_EQ(shown(), 1);
  t->frames(6);  // 0.167 s
  EXPECT_FALSE(storm.flash().visible());
  EXPECT_EQ(storm.flash().opacity, 0.0f);
  // The bolt and the flash are both over by now, and a second strike, if the storm has one, has
  // not yet begun.
  EXPECT_EQ(shown(), 0);
}

TEST(LightningBolt, PointsRunFromTheTopToTheBottomWithJitterThatBuildsUpWithinItsBounds) {
  engine::Random random(77);
  // Indexed by the number of segments, so 16 entries are needed for 15 to be valid.
  std::vector<int> segments_seen(16, 0);
  for (int i = 0; i < 300; ++i) {
    // The seed is fixed, so the 300 bolts are the same on every run.
    const auto points = lightning_thunder_storm::make_bolt(random);
    const int n = static_cast<int>(points.size()) - 1;
    ASSERT_GE(n, 5);
    ASSERT_LE(n, 15);
    ++segments_seen[static_cast<std::size_t>(n)];
    const Vec2 start = points.front();
    const Vec2 end = points.back();
    EXPECT_EQ(start.y, 0.0f);
    EXPECT_EQ(end.y, 1600.0f);
    for (const float x : {start.x, end.x}) {
      EXPECT_GE(x, 300.0f);
      EXPECT_LE(x, 500.0f);
    }
    // The even step of a bolt without jitter. With 10 segments it is 160 down, so a point lies 130
    // to 190 below the one before it.
    const Vec2 step = (end - start) * (1.0f / static_cast<float>(n));
    // Stops before the last point, which is the fixed end. The jitter gathered on the way is made
    // up in that last segment, so it can differ from the even step by more than 30.
    for (int k = 1; k < n; ++k) {
      // Each point is the jittered one before it moved one step on: the jitter adds up.
      const Vec2 jitter = points[k] - points[k - 1] - step;
      EXPECT_LE(std::abs(jitter.x), 30.0f + 1e-3f);
      EXPECT_LE(std::abs(jitter.y), 30.0f + 1e-3f);
    }
  }
  // Both ends of the range must turn up, which a range one too narrow would fail.
  EXPECT_GT(segments_seen[5], 0);
  EXPECT_GT(segments_seen[15], 0);
}

}  // namespace
