/*
 * Writes a time span in the unit that suits its length, with negative spans shown as zero seconds.
 */
#include "GUI/DurationText.h"

#include <algorithm>
#include <cmath>

namespace game {

std::string duration_text(double seconds) {
  const auto whole = [](double v) {
    return std::to_string(static_cast<long long>(std::lround(v)));
  };
  if (seconds < 60.0) return whole(std::max(seconds, 0.0)) + " s";
  // Rounding comes before the choice of unit, so 3599 s becomes 60 minutes and reads "1 h", not
  // "60 min".
  const long long minutes = std::llround(seconds / 60.0);
  if (minutes < 60) return std::to_string(minutes) + " min";
  if (minutes < 48 * 60) {
    const long long h = minutes / 60;
    const long long m = minutes % 60;
    std::string text = std::to_string(h) + " h";
    if (m != 0) text.append(" ").append(std::to_string(m)).append(" min");
    return text;
  }
  return whole(seconds / 86400.0) + " days";
}

}  // namespace game
