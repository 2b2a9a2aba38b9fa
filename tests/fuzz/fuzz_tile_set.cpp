// A Tiled tile set, as a level designer's editor (or a damaged file) may give it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/tilemap/TileSet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto set = engine::TileSet::parse(text, "GameLevel/Tiles", &error);
  if (!set && error.empty()) __builtin_trap();  // a refusal always says why
  return 0;
}
