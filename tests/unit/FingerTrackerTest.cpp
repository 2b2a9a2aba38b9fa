/*
 * The tests feed finger downs, motions and lifts to a tracker and check the pointer and gesture
 * events it hands to its callback. A first finger acts as a pointer at once. A second finger
 * either becomes a tap of its own or, once it moves far enough, cancels the first press and starts
 * a pinch. The table test compares events as short strings, and the last test checks the numbers
 * inside the gestures.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/input/FingerTracker.h"

using engine::FingerTracker;
using engine::InputEvent;
using engine::PointerEvent;
using engine::Vec2;

namespace {

// Only x is printed, as every touch in the table shares one y. A cancel is a release with its
// cancelled flag set, so that flag is looked at only after press and motion are ruled out.
std::string text_of(const InputEvent& e) {
  char out[64];
  if (e.kind == InputEvent::Kind::Gesture) {
    std::snprintf(out, sizeof out, "zoom %.2f", static_cast<double>(e.gesture.factor));
    return out;
  }
  const char* type = e.pointer.type == PointerEvent::Type::Press    ? "press"
                     : e.pointer.type == PointerEvent::Type::Motion ? "move"
                     : e.pointer.cancelled                          ? "cancel"
                                                                    : "release";
  std::snprintf(out, sizeof out, "%s %.0f", type, static_cast<double>(e.pointer.position.x));
  return out;
}

struct Touch {
  char what;  // 'd' down, 'm' motion, 'u' up
  long finger;
  float x;
};

// Each finger taps at its own x (y 500): what the tree is told, in order.
TEST(FingerTracker, EachDeliberateTapPressesAndOnlyMovingFingersPinch) {
  struct Case {
    const char* name;
    std::vector<Touch> touches;
    std::vector<std::string> sent;
  };
  // Zoom factors are relative to the previous gesture. With fingers at 100 and 300, moving one to
  // 340 gives 240 / 200 = 1.20, and moving the other to 60 gives 280 / 240 = 1.17. Shifts of 5 and
  // 8 still count as taps.
  const std::vector<Case> cases{
      {"one finger",
       {{'d', 1, 100}, {'m', 1, 130}, {'u', 1, 130}},
       {"press 100", "move 130", "release 130"}},
      {"two thumbs in turn, the first lifting while the second is down",
       {{'d', 1, 100}, {'d', 2, 300}, {'u', 1, 100}, {'d', 1, 200}, {'u', 2, 300}, {'u', 1, 200}},
       {"press 100", "release 100", "press 300", "release 300", "press 200", "release 200"}},
      {"a wobble of either finger stays a tap",
       {{'d', 1, 100}, {'d', 2, 300}, {'m', 2, 308}, {'m', 1, 95}, {'u', 1, 95}, {'u', 2, 308}},
       {"press 100", "release 95", "press 308", "release 308"}},
      {"a tap inside another finger's hold",
       {{'d', 1, 100}, {'d', 2, 300}, {'u', 2, 300}, {'m', 1, 160}, {'u', 1, 160}},
       {"press 100", "cancel 100", "press 300", "release 300"}},
      {"a pinch, then a tap while the other finger of it still rests (or its lift was lost)",
       {{'d', 1, 100},
        {'d', 2, 300},
        {'m', 2, 340},
        {'m', 1, 60},
        {'u', 2, 340},
        {'d', 3, 200},
        {'u', 3, 200}},
       {"press 100", "cancel 100", "zoom 1.20", "zoom 1.17", "press 200", "release 200"}},
      {"a finger whose lift was lost keeps no later tap from pressing",
       {{'d', 1, 100},
        {'d', 2, 300},
        {'u', 2, 300},
        {'d', 3, 200},
        {'u', 3, 200},
        {'d', 4, 250},
        {'u', 4, 250}},
       {"press 100", "cancel 100", "press 300", "release 300", "press 200", "release 200",
        "press 250", "release 250"}},
      {"a third finger in a pinch does nothing",
       {{'d', 1, 100},
        {'d', 2, 300},
        {'m', 2, 340},
        {'d', 3, 200},
        {'u', 3, 200},
        {'u', 1, 100},
        {'u', 2, 340}},
       {"press 100", "cancel 100", "zoom 1.20"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> sent;
    // A new tracker for each case keeps fingers that were never lifted from reaching the next one.
    FingerTracker fingers([&](InputEvent e) { sent.push_back(text_of(e)); });
    for (const Touch& t : c.touches) {
      const Vec2 at{t.x, 500.0f};
      if (t.what == 'd') fingers.down(t.finger, at);
      if (t.what == 'm') fingers.motion(t.finger, at);
      if (t.what == 'u') fingers.up(t.finger, at);
    }
    EXPECT_EQ(sent, c.sent);
  }
}

TEST(FingerTracker, APinchZoomsAndPansAboutItsCentreFromWhereTheFingersLanded) {
  std::vector<InputEvent> sent;
  FingerTracker fingers([&](InputEvent e) { sent.push_back(e); });
  fingers.down(1, {100.0f, 500.0f});
  fingers.down(2, {300.0f, 500.0f});
  fingers.motion(2, {310.0f, 500.0f});  // within the wobble: nothing yet
  fingers.motion(2, {340.0f, 520.0f});
  // The three events are the first finger's press, its cancel and one gesture.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_TRUE(sent[1].pointer.cancelled);
  const engine::GestureEvent& g = sent[2].gesture;
  // The base is the landing distance of 200, not the 210 reached during the wobble, so no movement
  // is lost when the pinch begins.
  EXPECT_NEAR(g.factor, Vec2(240.0f, 20.0f).length() / 200.0f, 1e-4f);
  EXPECT_NEAR(g.position.x, 220.0f, 1e-4f);
  EXPECT_NEAR(g.position.y, 510.0f, 1e-4f);
  // The centre goes from (200, 500) at landing to (220, 510), which gives a pan of (20, 10).
  EXPECT_NEAR(g.delta.x, 20.0f, 1e-4f);
  EXPECT_NEAR(g.delta.y, 10.0f, 1e-4f);
  fingers.motion(1, {80.0f, 520.0f});
  ASSERT_EQ(sent.size(), 4u);
  // Later pans start from the last centre: fingers at (80, 520) and (340, 520) centre on (210,
  // 520), which is (-10, 10) from (220, 510).
  EXPECT_NEAR(sent[3].gesture.delta.x, -10.0f, 1e-4f);
  EXPECT_NEAR(sent[3].gesture.delta.y, 10.0f, 1e-4f);
}

}  // namespace
