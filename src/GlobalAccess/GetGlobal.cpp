/*
 * Holds the current farm's values and works out a farm's age in days. calculate_day_age() parses
 * the creation date, takes today's UTC date from the clock, turns both into running day numbers
 * and subtracts them, so month lengths and leap years come out by themselves.
 */
#include "GlobalAccess/GetGlobal.h"

#include <charconv>

#include "engine/core/Clock.h"

namespace game {

GetGlobal::GetGlobal(const engine::Clock& clock) : clock_(clock) {}

void GetGlobal::reset_globals() {
  farm_name.clear();
  create_time.clear();
  selected_map.reset();
}

std::int64_t GetGlobal::calculate_day_age(std::string_view date_text) const {
  const auto created = _parse_date_string(date_text);
  if (!created) return 0;
  const Date today = _get_current_date_array();
  const std::int64_t age = _calculate_julian_day(today[0], today[1], today[2]) -
                           _calculate_julian_day((*created)[0], (*created)[1], (*created)[2]);
  return age < 0 ? 0 : age;
}

std::optional<GetGlobal::Date> GetGlobal::_parse_date_string(std::string_view date_text) {
  Date date{};
  std::size_t start = 0;
  for (std::size_t i = 0; i < date.size(); ++i) {
    const std::size_t dash = date_text.find('-', start);
    const std::string_view piece = date_text.substr(
        start, dash == std::string_view::npos ? std::string_view::npos : dash - start);
    // Up to nine digits, nothing else: keeps the arithmetic below far from overflow.
    if (piece.empty() || piece.size() > 9) return std::nullopt;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), date[i]);
    // from_chars stops at the first character that is no digit, so the end test is what refuses
    // "12a".
    if (ec != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    // "2024-05" runs out of dashes at the month and is refused here.
    if (dash == std::string_view::npos && i + 1 < date.size()) return std::nullopt;
    start = dash == std::string_view::npos ? date_text.size() : dash + 1;
  }
  const auto [year, month, day] = date;
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  return date;
}

GetGlobal::Date GetGlobal::_get_current_date_array() const {
  const engine::DateTime now = engine::Clock::utc_datetime(clock_.unix_time());
  return {now.year, now.month, now.day};
}

std::int64_t GetGlobal::_calculate_julian_day(std::int64_t year, std::int64_t month,
                                              std::int64_t day) {
  // January and February count as months 13 and 14 of the year before, which puts the leap day at
  // the year's end. 2024-02-28 gives 2460369 and 2024-03-01 gives 2460371, two days apart because
  // of February 29.
  if (month <= 2) {
    year -= 1;
    month += 12;
  }
  const std::int64_t a = year / 100;
  const std::int64_t b = a / 4;
  const std::int64_t c = 2 - a + b;
  const auto e = static_cast<std::int64_t>(365.25 * static_cast<double>(year + 4716));
  const auto f = static_cast<std::int64_t>(30.6001 * static_cast<double>(month + 1));
  return c + day + e + f - 1524;
}

}  // namespace game
