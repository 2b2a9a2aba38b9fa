/*
 * Runs the day and night cycle on a controllable clock and checks the tint it gives the world, the
 * ticks it sends and what becomes of the tint when the cycle leaves. The fixture builds a fresh
 * game at a chosen local time and listens before the cycle enters the tree, so even the first tick
 * is recorded. Further tests sample the gradients stored in the four farm levels and read a drawn
 * pixel to see whether the sunshine follows the hour.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ctime>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "GameLevel/DayNightCycle.h"
#include "GameLevel/map_level.h"
#include "TestGame.h"
#include "WeatherSystem/sunny_shader.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TileMapData.h"

using engine::Color;
using game::DayNightCycle;

namespace {

// Unix seconds of a local time of day on a day without a daylight-saving change.
double local_time(int hour, int minute, int second = 0) {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 15;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  // A negative value lets mktime work out for itself whether daylight saving applies in the local
  // zone.
  t.tm_isdst = -1;
  return static_cast<double>(std::mktime(&t));
}

// Grey by v: the tint shows the gradient position it was sampled at.
constexpr const char* grey_ramp = "0:#000000 1:#ffffff";

using Tick = std::tuple<int, int, int>;

// A cycle on a screen of its own, its notifications recorded from the very first.
class Cycle : public ::testing::Test {
 protected:
  // The order matters. The old connection is cut before its game goes, and the new one is made
  // while the node is still in hand, ahead of change_screen, so the first tick is not missed. The
  // tree owns the node after the move; the raw pointer stays good until the screen changes or the
  // next start.
  void start(double unix_time, const std::string& gradient = grey_ramp) {
    tie.disconnect();
    ticks.clear();
    t.reset();
    t = std::make_unique<test::TestGame>(dir.path(), unix_time);
    auto node = std::make_unique<DayNightCycle>(gradient);
    cycle = node.get();
    tie = cycle->time_tick.connect([this](int d, int h, int m) { ticks.emplace_back(d, h, m); });
    t->tree().change_screen(std::move(node));
  }

  test::TempDir dir;
  std::unique_ptr<test::TestGame> t;
  DayNightCycle* cycle = nullptr;
  engine::Connection tie;
  std::vector<Tick> ticks;
};

// The gradient position is (1 - cos(2 pi m / 1440)) / 2 for minute m of the day. At 3:00, m is 180
// and the angle pi / 4, so v is about 0.146 and the grey 37; at 6:00, 127.5 rounds up to 128.
TEST_F(Cycle, TintsTheWorldByTheCosineOfTheMinuteOfTheDay) {
  const struct {
    int hour;
    int minute;
    double v;
  } cases[] = {
      {0, 0, 0.0},
      {6, 0, 0.5},
      {12, 0, 1.0},
      {18, 0, 0.5},
      {3, 0, 0.5 - std::sqrt(0.5) / 2},
      {23, 59, (1 - std::cos(2 * std::numbers::pi / 1440)) / 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    // Starting half a minute in shows that seconds do not count: the expected angle below is built
    // from hour and minute alone.
    start(local_time(c.hour, c.minute, 30));
    const auto grey = static_cast<std::uint8_t>(std::lround(255 * c.v));
    EXPECT_EQ(cycle->tint(), (Color{grey, grey, grey, 255}));
    EXPECT_EQ(t->tree().world_tint(), cycle->tint()) << "set as the cycle starts";
    EXPECT_EQ(cycle->current_hour(), c.hour);
    EXPECT_EQ(cycle->current_minute(), c.minute);
    EXPECT_NEAR(cycle->time(), (c.hour * 60 + c.minute) * 2 * std::numbers::pi / 1440, 1e-9);
  }
  // Dawn and dusk mirror each other.
  start(local_time(5, 0));
  const Color five = cycle->tint();
  start(local_time(19, 0));
  EXPECT_EQ(cycle->tint(), five);
  EXPECT_EQ(cycle->state_text(), "19:00 tint " + engine::color_text(five));
}

TEST_F(Cycle, TicksOnEachNewMinuteOrHourOnlyAndTheDayIsAlwaysNought) {
  // Two seconds short of midnight: the 60 frames stay within 23:59, and the further 1.5 seconds
  // cross into 0:00.
  start(local_time(23, 59, 58));
  EXPECT_EQ(ticks, (std::vector<Tick>{{0, 23, 59}})) << "the first reading always ticks";
  t->frames(60);
  EXPECT_EQ(ticks.size(), 1u) << "the same minute sends nothing";
  t->seconds(1.5);
  EXPECT_EQ(ticks.back(), (Tick{0, 0, 0})) << "past midnight";
  EXPECT_EQ(cycle->past_minute(), 0);

  // A device asleep for whole hours, the minute number the same: the lamps must not wait for
  // the next minute to follow the hour.
  for (const double hours : {1.0, 5.0}) {
    t->clock().set_unix_time(local_time(17, 15, 10));
    t->frames(1);
    EXPECT_EQ(ticks.back(), (Tick{0, 17, 15}));
    const std::size_t sent = ticks.size();
    // From 17:15 the jumps land on 18:15 and 22:15. Comparing minutes alone would see 15 both
    // times and send nothing.
    t->clock().jump(3600 * hours);
    t->frames(1);
    EXPECT_EQ(ticks.size(), sent + 1) << hours << " h";
    EXPECT_EQ(ticks.back(), (Tick{0, (17 + static_cast<int>(hours)) % 24, 15}));
    t->frames(60);
    EXPECT_EQ(ticks.size(), sent + 1) << "one tick for the jump";
  }
  for (const Tick& tick : ticks) EXPECT_EQ(std::get<0>(tick), 0);
}

TEST_F(Cycle, AFaultyGradientKeepsDaylightAndSaysSoAndLeavingUntintsTheWorld) {
  // The first stop is sound and would paint midnight black, so an untinted world shows that one
  // bad stop discards the whole gradient.
  start(local_time(0, 0), "0:#000000 0.4");
  EXPECT_EQ(t->tree().world_tint(), Color{});
  EXPECT_TRUE(t->console().has_line(
      "The level's day_night_gradient is unreadable (gradient stop \"0.4\" is not "
      "OFFSET:#RRGGBB); the farm stays in daylight."));

  start(local_time(0, 0), "");
  EXPECT_EQ(t->tree().world_tint(), Color{});
  for (const std::string& line : t->console().captured())
    EXPECT_EQ(line.find("gradient"), std::string::npos) << "no gradient is no fault: " << line;

  start(local_time(0, 0));
  EXPECT_EQ(t->tree().world_tint(), (Color{0, 0, 0, 255}));
  t->tree().change_screen(std::make_unique<engine::Node>("Menu"));
  t->frames(1);
  EXPECT_EQ(t->tree().world_tint(), Color{}) << "the next screen is not left in the dark";
}

TEST(FarmLevelGradients, EachLevelGoesFromADeepBlueNightThroughAWarmDuskToItsOwnDaylight) {
  std::set<std::string> gradients;
  for (const char* path :
       {"GameLevel/Levels/OceanView.tmj", "GameLevel/Levels/BeachVilla.tmj",
        "GameLevel/Levels/NatureField.tmj", "GameLevel/Levels/MountainGreen.tmj"}) {
    SCOPED_TRACE(path);
    std::string error;
    const auto data = engine::TileMapData::load(SKYACRE_TEST_ASSETS, path, &error);
    ASSERT_TRUE(data) << error;
    const std::string text = data->property(DayNightCycle::gradient_property);
    gradients.insert(text);
    const auto g = engine::Gradient::parse(text, error);
    ASSERT_TRUE(g) << error;
    // By the cosine above, 0 is midnight, 0.5 is six in the morning or evening and 1 is noon.
    const Color night = g->sample(0.0f);
    const Color dusk = g->sample(0.5f);
    const Color noon = g->sample(1.0f);
    EXPECT_GT(night.b, night.r);
    // The sums are compared with three times a channel value: the night must average between 48
    // and 128 per channel, and noon above 235.
    EXPECT_LT(night.r + night.g + night.b, 3 * 128) << "dark";
    EXPECT_GT(night.r + night.g + night.b, 3 * 48) << "but not black";
    EXPECT_GT(dusk.r, dusk.b) << "warm";
    EXPECT_GT(noon.r + noon.g + noon.b, 3 * 235) << "daylight barely tints";
  }
  EXPECT_EQ(gradients.size(), 4u) << "a gradient of its own per level";
}

// The sunshine follows the day: none at midnight, full at noon. A white gradient keeps the tint
// from hiding either.
TEST(Sunshine, ShinesByDayAndNotByNight) {
  test::TempDir dir;
  for (const auto& [hour, shines] : {std::pair{0, false}, std::pair{12, true}}) {
    SCOPED_TRACE(hour);
    test::TestGame t(dir.path(), local_time(hour, 0));
    auto level = game::map_level::create_interface_only();
    // An interface-only level brings no cycle, so one is added and entered in the level's context
    // by hand, before the shader joins.
    level->context().day_night_cycle.set(level->add<DayNightCycle>("0:#ffffff 1:#ffffff"));
    level->add<game::sunny_shader>();
    t.tree().change_screen(std::move(level));
    t.frames(2);
    t.tree().draw(t.renderer());
    // Whatever is brighter than pure black at this one pixel counts as sunshine.
    const engine::Color c = t.renderer().read_pixel(320, 300);
    EXPECT_EQ(c.r + c.g + c.b > 0, shines);
  }
}

}  // namespace
