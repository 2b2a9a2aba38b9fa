// A farm's "create_time" from the save file, turned into a day age.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "GlobalAccess/GetGlobal.h"
#include "engine/core/Clock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const engine::FakeClock clock(1'780'315'200.0);
  static const game::GetGlobal globals(clock);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (globals.calculate_day_age(text) < 0) __builtin_trap();
  return 0;
}
