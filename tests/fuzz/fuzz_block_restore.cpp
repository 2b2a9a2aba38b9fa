// The JSON text inside the save container, read as the start does; the block records of its
// first farm are then restored onto a level as entering that farm does, and must stay in the
// save as they were.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzGame.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "engine/tilemap/TileMapData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzGame f;
  static const auto level =
      engine::TileMapData::load(build::assets_dir, "GameLevel/Levels/NatureField.tmj");
  if (!level) __builtin_trap();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto container = game::Saveloadmanager::read_container(text);
  if (!container || (*container)["block_tiles"].empty()) return 0;
  game::Saveloadmanager& store = f.game().saveloadmanager();
  store.edit_unsaved([&](nlohmann::json& c) { c["block_tiles"] = (*container)["block_tiles"]; });
  f.game().get_global().farm_id = (*container)["block_tiles"].begin().key();
  f.game().tree().change_screen(game::map_level::create(*level, f.game().renderer()));
  f.frames(2);
  if (store.save_data()["block_tiles"] != (*container)["block_tiles"]) __builtin_trap();
  return 0;
}
