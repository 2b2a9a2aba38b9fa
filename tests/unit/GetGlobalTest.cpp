#include <gtest/gtest.h>

#include "GlobalAccess/GetGlobal.h"
#include "engine/core/Clock.h"

namespace {

// A clock at noon UTC of a date.
engine::FakeClock clock_on(int year, int month, int day) {
  return engine::FakeClock(engine::Clock::unix_of_utc_date(year, month, day) + 12 * 3600);
}

TEST(GetGlobal, DayAgeCountsWholeUtcDays) {
  struct Case {
    const char* created;
    int y, m, d;  // today
    std::int64_t age;
  };
  const Case cases[] = {
      {"2024-03-01", 2024, 3, 1, 0},  // today
      {"2024-02-28", 2024, 3, 1, 2},  // over a leap day
      {"2023-12-31", 2024, 1, 1, 1},  // over a year end
      {"2100-02-28", 2100, 3, 1, 1},  // 2100 is no leap year
      {"2024-12-26", 2025, 12, 26, 365},
      {"2000-01-01", 2024, 1, 1, 8766},
      {"2024-03-02", 2024, 3, 1, 0},  // created after today: the clock was set back
      {"2030-01-01", 2024, 3, 1, 0},
      {"2024-3-1", 2024, 3, 11, 10},        // numbers need not be padded
      {"2024-03-01-later", 2024, 3, 2, 1},  // pieces after the third are not read
  };
  for (const auto& c : cases) {
    const auto clock = clock_on(c.y, c.m, c.d);
    const game::GetGlobal globals(clock);
    EXPECT_EQ(globals.calculate_day_age(c.created), c.age) << c.created;
  }
}

TEST(GetGlobal, TodayIsTheUtcDate) {
  // 23:30 UTC on 2024-03-01: still the 1st in UTC whatever the local zone says.
  const engine::FakeClock late(engine::Clock::unix_of_utc_date(2024, 3, 1) + 23.5 * 3600);
  EXPECT_EQ(game::GetGlobal(late).calculate_day_age("2024-02-29"), 1);
  const engine::FakeClock next(engine::Clock::unix_of_utc_date(2024, 3, 2));
  EXPECT_EQ(game::GetGlobal(next).calculate_day_age("2024-02-29"), 2);
}

TEST(GetGlobal, DateTextsThatAreNoDateGiveZero) {
  const auto clock = clock_on(2024, 3, 1);
  const game::GetGlobal globals(clock);
  for (const char* text : {"Unknown", "", "2024", "2024-03", "2024--01", "-2024-03-01",
                           "2024-13-01", "2024-00-10", "2024-03-32", "0000-01-01", "2024-03-x",
                           "2024- 3-01", "+2024-03-01", "99999999999-01-01", "2024-03-01\n"})
    EXPECT_EQ(globals.calculate_day_age(text), 0) << text;
}

TEST(GetGlobal, ResetKeepsTheFarmIdAndTheBalance) {
  const auto clock = clock_on(2024, 3, 1);
  game::GetGlobal globals(clock);
  EXPECT_EQ(globals.coinscurrency, 8500.0);
  globals.farm_name = "Hilltop";
  globals.farm_id = "farm_1";
  globals.selected_map = "Levels/OceanView.tmj";
  globals.create_time = "2024-03-01";
  globals.coinscurrency -= 485.0;  // a purchase
  globals.reset_globals();
  EXPECT_EQ(globals.farm_name, "");
  EXPECT_EQ(globals.create_time, "");
  EXPECT_FALSE(globals.selected_map.has_value());
  EXPECT_EQ(globals.farm_id, "farm_1");
  EXPECT_EQ(globals.coinscurrency, 8015.0);
}

}  // namespace
