#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Clock;
}

namespace game {

// The current farm, the coin balance all farms share, and the farm calendar. Lives as long as the
// game; writes nothing to disk (the save store copies the balance on each save).
class GetGlobal final {
 public:
  // `clock` must outlive this.
  explicit GetGlobal(const engine::Clock& clock);
  GetGlobal(const GetGlobal&) = delete;
  GetGlobal& operator=(const GetGlobal&) = delete;

  static constexpr double starting_coins = 8500.0;

  std::string farm_name;
  std::string farm_id;
  // Load path of the current farm's level, or none.
  std::optional<std::string> selected_map;
  double coinscurrency = starting_coins;
  // Creation date of the current farm, "YYYY-MM-DD" (a local date).
  std::string create_time;

  // Empties farm_name, create_time and selected_map; farm_id and the balance stay.
  void reset_globals();

  // Whole days from a "YYYY-MM-DD" creation date to today's UTC date; 0 when the date is later
  // than today, and 0 for a text that is not three dash-separated numbers of a calendar date
  // (such as "Unknown").
  std::int64_t calculate_day_age(std::string_view date_text) const;

 private:
  using Date = std::array<std::int64_t, 3>;  // year, month, day

  static std::optional<Date> _parse_date_string(std::string_view date_text);
  Date _get_current_date_array() const;
  static std::int64_t _calculate_julian_day(std::int64_t year, std::int64_t month,
                                            std::int64_t day);

  const engine::Clock& clock_;
};

}  // namespace game
