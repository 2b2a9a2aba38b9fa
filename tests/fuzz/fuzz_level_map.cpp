// A Tiled level map beside the game's own tile set.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "BuildSettings.h"
#include "TempFolder.h"
#include "engine/tilemap/TileMapData.h"

namespace {

// A private assets folder holding the shipped tile set, so the map's reference to it resolves.
const std::filesystem::path& assets() {
  static const fuzz::TempFolder folder("skyacre-fuzz-level");
  static const std::filesystem::path dir = [] {
    const std::filesystem::path& d = folder.path();
    std::filesystem::create_directories(d / "GameLevel/Levels");
    std::filesystem::create_directories(d / "GameLevel/Tiles");
    std::filesystem::copy_file(
        std::filesystem::path(build::assets_dir) / "GameLevel/Tiles/FarmTiles.tsj",
        d / "GameLevel/Tiles/FarmTiles.tsj", std::filesystem::copy_options::overwrite_existing);
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(assets() / "GameLevel/Levels/Fuzz.tmj", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::string error;
  const auto map = engine::TileMapData::load(assets(), "GameLevel/Levels/Fuzz.tmj", &error);
  if (!map && error.empty()) __builtin_trap();  // a refusal always says why
  return 0;
}
