#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct DateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 4;  // 0 = Sunday
  bool dst = false;

  // "YYYY-MM-DDTHH:MM:SS"
  std::string iso_text() const;
  // "YYYY-MM-DD"
  std::string date_text() const;
};

// Wall-clock time for the game. Game code reads time only through this, so tests can fake it.
class Clock {
 public:
  virtual ~Clock() = default;
  // Unix seconds, with fractions.
  virtual double unix_time() const = 0;
  // Milliseconds since the program (or the fake clock) started.
  virtual std::int64_t ticks_ms() const = 0;

  // The local date and time now, in the process's time zone.
  DateTime local_datetime() const;
  // The UTC calendar date and time of a Unix time.
  static DateTime utc_datetime(double unix_seconds);
  // The local calendar date and time of a Unix time.
  static DateTime local_datetime_of(double unix_seconds);
  // Unix seconds of a UTC calendar date at midnight.
  static double unix_of_utc_date(int year, int month, int day);
};

class RealClock final : public Clock {
 public:
  RealClock();
  double unix_time() const override;
  std::int64_t ticks_ms() const override;

 private:
  std::int64_t start_ns_;
};

// A clock that moves only when told; `advance` moves both the Unix time and the tick counter.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(double unix_start) : unix_(unix_start) {}
  double unix_time() const override { return unix_; }
  std::int64_t ticks_ms() const override { return static_cast<std::int64_t>(ticks_ * 1000.0); }

  void advance(double seconds) {
    unix_ += seconds;
    ticks_ += seconds;
  }
  // A wall-clock jump (the game was closed): the tick counter keeps counting the program's life.
  void jump(double seconds) { unix_ += seconds; }
  void set_unix_time(double unix_seconds) { unix_ = unix_seconds; }

 private:
  double unix_;
  double ticks_ = 0.0;
};

}  // namespace engine
