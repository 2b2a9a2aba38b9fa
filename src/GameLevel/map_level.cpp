#include "GameLevel/map_level.h"

#include <algorithm>
#include <limits>

#include "GUI/FarmInterface.h"
#include "GameLevel/Background.h"
#include "GameLevel/WallBody.h"
#include "Music/IngameBackgroundFX.h"
#include "Music/IngameSoundFX.h"
#include "OthersFunction/BlockTilesPlacing.h"
#include "OthersFunction/InGameCoinWallet.h"
#include "OthersFunction/PlantsPlacing.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileMapData.h"

namespace game {
namespace {

// "Ocean View" -> "GameLevel/Background/SkyOceanView.svg"
std::string sky_picture(std::string_view type) {
  std::string name;
  for (const char c : type)
    if (c != ' ') name += c;
  return "GameLevel/Background/Sky" + name + ".svg";
}

// The top of the level's own ground on layer 0, or the bottom of the screen without one.
float ground_top(const engine::TileMap& map) {
  int row = std::numeric_limits<int>::max();
  for (const engine::Cell c : map.used_cells(0)) row = std::min(row, c.y);
  if (row == std::numeric_limits<int>::max()) return static_cast<float>(engine::Renderer::logical_height);
  return static_cast<float>(row * map.tile_height());
}

}  // namespace

map_level::map_level(std::string type) : Node("map_level"), type(std::move(type)) {}

std::unique_ptr<map_level> map_level::create(const engine::TileMapData& data, engine::Renderer& renderer) {
  auto level = std::make_unique<map_level>(data.property("type"));
  // The world comes first, so every later node finds it when it enters the tree.
  level->world_ = &level->add<engine::PhysicsWorld>("PhysicsWorld");
  auto map = std::make_unique<engine::TileMap>("TileMapLevel", data);
  map->add_to_group(tile_map_group);
  map->set_physics_world(level->world_);
  const float ground = ground_top(*map);
  level->add<Background>(renderer, sky_picture(level->type), ground);
  level->tile_map_ = &static_cast<engine::TileMap&>(level->add_child(std::move(map)));
  level->add<WallBody>();
  // The block placer must start before the animal and feed placers, which add to its
  // occupancy list as they restore.
  level->add<BlockTilesPlacing>();
  level->add<PlantsPlacing>();
  level->add<engine::Node>("DecorationsPlacing");
  level->add<engine::Node>("AnimalsPlacing");
  level->add<engine::Node>("FeedsPlacing");
  level->add<IngameBackgroundFX>();
  level->add<IngameSoundFX>();
  // Before the interface layers, which show its balance.
  level->add<InGameCoinWallet>();
  FarmInterface::build(*level);
  return level;
}

std::unique_ptr<map_level> map_level::load(const std::filesystem::path& assets_dir,
                                           std::string_view level_path, engine::Renderer& renderer,
                                           std::string& error) {
  const auto data = engine::TileMapData::load(assets_dir, level_path, &error);
  if (!data) return nullptr;
  return create(*data, renderer);
}

void map_level::ready() {
  auto* ambience = find_as<IngameBackgroundFX>("IngameBackgroundFX");
  if (ambience == nullptr) return;
  if (type == "Ocean View") ambience->Play_Ocean_View();
  else if (type == "Beach Villa") ambience->Play_Beach_Villa();
  else if (type == "Nature Field") ambience->Play_Nature_Field();
  else if (type == "Mountain Green") ambience->Play_Mountain_Green();
}

}  // namespace game
