#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Real numbers as text, the way std::from_chars and std::to_chars do it, for C++ libraries that
// lack their floating-point overloads (the browser build's). Not affected by the C locale.

// The whole text as a finite or infinite real: [-]digits[.digits][e[+-]digits], "inf" or "nan";
// nothing else (no '+', no spaces, no hex). Out of range reads as nothing.
std::optional<double> read_real(std::string_view text);

// The shortest text that reads back as the same number, fixed or scientific whichever is
// shorter (fixed on a tie): 0.1, 100, 1e+22, -2.5e-07, inf, nan.
std::string write_real(double value);

}  // namespace engine
