// The JSON text inside the save container, read as the start does; the crops, animals, feeds and
// decorations of its first farm (over its painted blocks) are then restored onto a level as
// entering that farm does and live a few frames. A record the restore cannot read stays in the
// save as it was, and the blocks and decorations, read in place, are not rewritten.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Animals/AnimalRecord.h"
#include "FuzzGame.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "OthersFunction/CropRecord.h"
#include "OthersFunction/DecorationRecord.h"
#include "ResourcesProduce/FeedRecord.h"
#include "engine/tilemap/TileMapData.h"

namespace {

constexpr const char* kinds[] = {"block_tiles", "crops", "animals", "feeds", "decorations"};

bool readable(std::string_view kind, const nlohmann::json& record) {
  if (kind == "crops") return game::CropRecord::from_json(record).has_value();
  if (kind == "animals") return game::AnimalRecord::from_json(record).has_value();
  if (kind == "feeds") return game::FeedRecord::from_json(record, 0.0).has_value();
  if (kind == "decorations") return game::DecorationRecord::from_json(record).has_value();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzGame f;
  static const auto level =
      engine::TileMapData::load(build::assets_dir, "GameLevel/Levels/NatureField.tmj");
  if (!level) __builtin_trap();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto container = game::Saveloadmanager::read_container(text);
  if (!container) return 0;
  // The farm entered: the first one any of the restored kinds names.
  std::string farm;
  for (const char* kind : kinds)
    if (farm.empty() && !(*container)[kind].empty()) farm = (*container)[kind].begin().key();
  if (farm.empty()) return 0;
  game::Saveloadmanager& store = f.game().saveloadmanager();
  store.edit_unsaved([&](nlohmann::json& c) {
    for (const char* kind : kinds) c[kind] = (*container)[kind];
  });
  f.game().get_global().farm_id = farm;
  f.game().tree().change_screen(game::map_level::create(*level, f.game().renderer()));
  f.frames(3);
  const nlohmann::json& after = store.save_data();
  for (const char* kind : {"block_tiles", "decorations"})
    if (after[kind] != (*container)[kind]) __builtin_trap();
  for (const char* kind : kinds) {
    const nlohmann::json& before = (*container)[kind].value(farm, nlohmann::json::array());
    const nlohmann::json& kept = after[kind].value(farm, nlohmann::json::array());
    for (const nlohmann::json& record : before)
      if (!readable(kind, record) && std::find(kept.begin(), kept.end(), record) == kept.end())
        __builtin_trap();
  }
  return 0;
}
