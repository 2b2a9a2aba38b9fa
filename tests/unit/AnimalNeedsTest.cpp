/*
 * Checks the ageing, hunger, happiness and production rules of AnimalNeeds on bare values, without
 * a level or a running clock. Times are handed in as seconds: production_ready, collected, age and
 * catch_up are given points in time counted from start, while update_needs is given a span. A test
 * sets fields, makes its calls in order and reads the fields back, because a call can both return
 * an answer and change the state the next one relies on.
 */
#include <gtest/gtest.h>

#include "Animals/AnimalNeeds.h"

using game::AnimalNeeds;

namespace {

constexpr double start = 1'780'315'200.0;
constexpr double hour = 3600.0;
constexpr double day = 86400.0;

// Old enough to produce, so happiness alone decides. A last production at 0 lies far more than
// twelve hours before start, which is why the interval does not hold back the first produce.
AnimalNeeds grown(double happiness, double last_production = 0.0) {
  AnimalNeeds n;
  n.day_age = 6;
  n.happiness = happiness;
  n.last_age_update_time = start;
  n.last_production_time = last_production;
  return n;
}

}  // namespace

TEST(AnimalNeeds, ProductionNeedsSixDaysAndHappinessSixty) {
  struct Case {
    std::int64_t day_age;
    double happiness;
    bool ready;
  };
  for (const Case& c :
       {Case{6, 60.0, true}, Case{6, 59.99, false}, Case{5, 100.0, false}, Case{40, 100.0, true}}) {
    SCOPED_TRACE(testing::Message() << c.day_age << " days, happiness " << c.happiness);
    AnimalNeeds n = grown(c.happiness);
    n.day_age = c.day_age;
    EXPECT_EQ(n.production_ready(start), c.ready);
    EXPECT_FALSE(n.is_production_enabled) << "cleared once ready, never set when not qualified";
  }
}

TEST(AnimalNeeds, LargeProduceFromSeventy) {
  EXPECT_FALSE(grown(69.99).gives_large_produce());
  EXPECT_TRUE(grown(70.0).gives_large_produce());
}

TEST(AnimalNeeds, TheNextProduceIsDueTwelveHoursAfterTheCollection) {
  AnimalNeeds n = grown(80.0);
  ASSERT_TRUE(n.production_ready(start)) << "a new animal's first produce is ready at once";
  // Collected an hour after it showed: the interval counts from the press.
  n.collected(start + hour);
  // One second short of twelve hours. The call returns false but also raises the flag checked
  // next, so these two lines must keep their order.
  EXPECT_FALSE(n.production_ready(start + hour + 43199.0));
  EXPECT_TRUE(n.is_production_enabled) << "qualified and waiting";
  EXPECT_TRUE(n.production_ready(start + hour + 43200.0));
  // Past the interval but no longer happy enough: nothing.
  n.collected(start + hour);
  n.happiness = 59.0;
  EXPECT_FALSE(n.production_ready(start + hour + 2 * 43200.0));
}

TEST(AnimalNeeds, HungerStopsAtHundredThenHappinessFallsToZero) {
  AnimalNeeds n;
  n.happiness = 30.0;
  n.hunger = 99.0;
  EXPECT_FALSE(n.update_needs(1000.0));
  EXPECT_DOUBLE_EQ(n.hunger, 100.0);
  // Read after the first call, so the difference below covers only the 100 seconds spent at full
  // hunger: 100 x 0.000463 = 0.0463.
  const double before = n.happiness;
  n.update_needs(100.0);
  EXPECT_DOUBLE_EQ(n.hunger, 100.0);
  EXPECT_NEAR(before - n.happiness, 0.0463, 1e-9);
  n.update_needs(1e6);
  EXPECT_DOUBLE_EQ(n.happiness, 0.0);
}

TEST(AnimalNeeds, ProductionStopsWithALineWhenHappinessFallsBelowFifty) {
  AnimalNeeds n = grown(50.01);
  n.is_production_enabled = true;
  n.hunger = 100.0;
  EXPECT_FALSE(n.update_needs(1.0)) << "49.99...: not yet";
  // These hundred seconds cost 0.0463 and take happiness from just above fifty to about 49.96;
  // that crossing returns true and drops the flag.
  EXPECT_TRUE(n.update_needs(100.0));
  EXPECT_FALSE(n.is_production_enabled);
  EXPECT_FALSE(n.update_needs(100.0)) << "said once";
}

TEST(AnimalNeeds, AgeingCountsWholeDaysAndCarriesTheRestOver) {
  // Saved 20 hours into a day, back 5 hours later: one day more, the next ends 23 hours on.
  AnimalNeeds n;
  n.last_age_update_time = start - 20 * hour;
  n.catch_up(start + 5 * hour, start, start);
  EXPECT_EQ(n.day_age, 1);
  // 25 hours have passed since the stamp. It moves on by exactly 24 of them rather than to the
  // current time, so the spare hour counts towards the next day.
  EXPECT_DOUBLE_EQ(n.last_age_update_time, start + 4 * hour);
  n.age(start + 4 * hour + day - 1.0);
  EXPECT_EQ(n.day_age, 1);
  n.age(start + 4 * hour + day);
  EXPECT_EQ(n.day_age, 2);
  EXPECT_DOUBLE_EQ(n.last_age_update_time, start + 4 * hour + day);
}

TEST(AnimalNeeds, AClockJumpWhileOnScreenAgesByEveryWholeDay) {
  struct Case {
    double jump;
    std::int64_t days;
  };
  for (const Case& c : {Case{day - 1.0, 0}, Case{day, 1}, Case{3.5 * day, 3}, Case{30 * day, 30}}) {
    SCOPED_TRACE(c.jump);
    AnimalNeeds n;
    n.last_age_update_time = start;
    n.age(start + c.jump);
    EXPECT_EQ(n.day_age, c.days);
    EXPECT_DOUBLE_EQ(n.last_age_update_time, start + static_cast<double>(c.days) * day)
        << "the part of a day already lived still counts";
  }
}

TEST(AnimalNeeds, TwoDaysAwayStarveTheWholeTime) {
  struct Case {
    double happiness;
    double after;
  };
  // Two days are 172800 seconds, and at 0.000463 a second they cost 80.0064, so none of the
  // absence is spent growing hungry first. From 50 the same loss would go below zero and stops
  // there.
  for (const Case& c : {Case{90.0, 90.0 - 80.0064}, Case{50.0, 0.0}}) {
    AnimalNeeds n;
    n.happiness = c.happiness;
    n.last_age_update_time = start;
    n.catch_up(start + 2 * day, start, start);
    EXPECT_DOUBLE_EQ(n.hunger, 100.0);
    EXPECT_NEAR(n.happiness, c.after, 1e-9);
    EXPECT_EQ(n.day_age, 2);
  }
}

TEST(AnimalNeeds, TimeAwayOrderAndEdges) {
  // Six days lived while away, happy when saved: the flag is set from the stored happiness,
  // before starving takes it below sixty.
  AnimalNeeds away;
  away.happiness = 100.0;
  away.last_age_update_time = start;
  // The flag needs both six days and happiness sixty, so catch_up has to age first, then judge
  // production, then starve.
  away.catch_up(start + 6 * day, start, start);
  EXPECT_EQ(away.day_age, 6);
  EXPECT_TRUE(away.is_production_enabled);
  EXPECT_LT(away.happiness, 60.0);

  // No save time: no time away. A clock set back: none either.
  AnimalNeeds same;
  same.hunger = 12.5;
  same.happiness = 33.0;
  same.last_age_update_time = start;
  // Both calls run on one object before the checks, so a change made by either would show.
  same.catch_up(start, start, start);
  same.catch_up(start - day, start, start);
  EXPECT_DOUBLE_EQ(same.hunger, 12.5);
  EXPECT_DOUBLE_EQ(same.happiness, 33.0);
  EXPECT_EQ(same.day_age, 0);
}
