/*
 * Checks that a Signal slot lives only as long as its Connection, including when connections
 * change during an emit or outlast the signal.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Signal.h"

using engine::Connection;
using engine::Signal;

TEST(Signal, FreedListenerIsNeverCalled) {
  Signal<int> s;
  int calls = 0;
  {
    Connection c = s.connect([&](int v) { calls += v; });
    s.emit(2);
  }
  s.emit(5);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(s.connection_count(), 0u);
}

TEST(Signal, SlotUntiedDuringEmitIsSkippedAndTiedOneWaits) {
  Signal<> s;
  std::optional<Connection> second;
  std::optional<Connection> late;
  int first_calls = 0;
  int second_calls = 0;
  int late_calls = 0;
  Connection first = s.connect([&] {
    ++first_calls;
    // Unties a slot that this emit has not reached yet, so it must be skipped.
    second.reset();
    // Tied during the first emit, this slot is first called by the second.
    if (!late) late = s.connect([&] { ++late_calls; });
  });
  second = s.connect([&] { ++second_calls; });
  s.emit();
  EXPECT_EQ(first_calls, 1);
  EXPECT_EQ(second_calls, 0);
  EXPECT_EQ(late_calls, 0);
  s.emit();
  EXPECT_EQ(late_calls, 1);
}

TEST(Signal, ConnectionOutlivingSignalIsHarmless) {
  Connection c;
  {
    Signal<> s;
    c = s.connect([] {});
    EXPECT_TRUE(c.connected());
  }
  EXPECT_FALSE(c.connected());
  c.disconnect();
}
