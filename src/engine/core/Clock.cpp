/*
 * Converts Unix seconds to calendar fields and back, and supplies the real clock. Both conversions
 * to DateTime fill a std::tm through the C library and rebase its fields in one helper. RealClock
 * takes Unix time from the system clock but ticks from the steady clock, so setting the system
 * time does not disturb the tick count.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// std::tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 becomes 2024 and
// 1. A negative tm_isdst means unknown and reads as no daylight saving.
DateTime from_tm(const std::tm& t) {
  DateTime d;
  d.year = t.tm_year + 1900;
  d.month = t.tm_mon + 1;
  d.day = t.tm_mday;
  d.hour = t.tm_hour;
  d.minute = t.tm_min;
  d.second = t.tm_sec;
  d.weekday = t.tm_wday;
  d.dst = t.tm_isdst > 0;
  return d;
}

std::int64_t steady_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

std::string DateTime::iso_text() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute,
                second);
  return buf;
}

std::string DateTime::date_text() const { return iso_text().substr(0, 10); }

DateTime Clock::local_datetime() const { return local_datetime_of(unix_time()); }

DateTime Clock::utc_datetime(double unix_seconds) {
  // Floor keeps times before 1970 in the right second: -0.5 becomes -1, which is 23:59:59, where a
  // bare cast would give 0.
  const std::time_t t = static_cast<std::time_t>(std::floor(unix_seconds));
  std::tm out{};
  gmtime_r(&t, &out);
  return from_tm(out);
}

DateTime Clock::local_datetime_of(double unix_seconds) {
  const std::time_t t = static_cast<std::time_t>(std::floor(unix_seconds));
  std::tm out{};
  localtime_r(&t, &out);
  return from_tm(out);
}

double Clock::unix_of_utc_date(int year, int month, int day) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  return static_cast<double>(timegm(&t));
}

RealClock::RealClock() : start_ns_(steady_ns()) {}

double RealClock::unix_time() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t RealClock::ticks_ms() const { return (steady_ns() - start_ns_) / 1'000'000; }

}  // namespace engine
