#include "GameLevel/map_level.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "GUI/FarmInterface.h"
#include "Game.h"
#include "GameLevel/Background.h"
#include "GameLevel/DayNightCycle.h"
#include "GameLevel/WallBody.h"
#include "Music/IngameBackgroundFX.h"
#include "Music/IngameSoundFX.h"
#include "OthersFunction/AnimalsPlacing.h"
#include "OthersFunction/BlockTilesPlacing.h"
#include "OthersFunction/DecorationPlacing.h"
#include "OthersFunction/FeedsPlacing.h"
#include "OthersFunction/InGameCoinWallet.h"
#include "OthersFunction/PickupKeeper.h"
#include "OthersFunction/PlantsPlacing.h"
#include "WeatherSystem/WeatherSystem.h"
#include "WeatherSystem/sunny_shader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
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
  if (row == std::numeric_limits<int>::max())
    return static_cast<float>(engine::Renderer::logical_height);
  return static_cast<float>(row * map.tile_height());
}

}  // namespace

map_level::map_level(std::string type) : Node("map_level"), type(std::move(type)) {}

std::unique_ptr<map_level> map_level::create(const engine::TileMapData& data,
                                             engine::Renderer& renderer) {
  renderer.note_pictures_for(data.asset_path);
  auto level = std::make_unique<map_level>(data.property("type"));
  level->level_path_ = data.asset_path;
  FarmLevelContext& parts = level->context_;
  // The camera first: it takes only the input every other node leaves.
  parts.camera.set(level->add<engine::Camera>(
      "Camera", engine::Rect{0.0f, 0.0f, static_cast<float>(engine::Renderer::logical_width),
                             static_cast<float>(engine::Renderer::logical_height)}));
  // Then the world, so every later node finds it when it enters the tree.
  auto& world = parts.physics_world.set(level->add<engine::PhysicsWorld>("PhysicsWorld"));
  auto map = std::make_unique<engine::TileMap>("TileMapLevel", data);
  map->add_to_group(tile_map_group);
  map->set_physics_world(&world);
  const float ground = ground_top(*map);
  level->ground_top_ = ground;
  level->add<Background>(renderer, sky_picture(level->type), ground, parts.camera.get());
  parts.tile_map.set(static_cast<engine::TileMap&>(level->add_child(std::move(map))));
  parts.wall.set(level->add<WallBody>());
  // Before the placers: the decorations read the hour it has read.
  parts.day_night_cycle.set(
      level->add<DayNightCycle>(data.property(DayNightCycle::gradient_property)));
  // The block placer must start before the animal and feed placers, which add to its
  // occupancy list as they restore.
  parts.block_tiles_placing.set(level->add<BlockTilesPlacing>());
  parts.plants_placing.set(level->add<PlantsPlacing>());
  parts.decorations_placing.set(level->add<DecorationPlacing>());
  parts.animals_placing.set(level->add<AnimalsPlacing>());
  parts.feeds_placing.set(level->add<FeedsPlacing>());
  // Over what stands on the farm: the light, then the rain and the lightning in front of it.
  level->add<sunny_shader>();
  parts.weather_system.set(level->add<WeatherSystem>());
  level->add_sound_and_interface();
  return level;
}

std::unique_ptr<map_level> map_level::create_interface_only() {
  auto level = std::make_unique<map_level>("");
  level->add_sound_and_interface();
  return level;
}

void map_level::add_sound_and_interface() {
  context_.background_fx.set(add<IngameBackgroundFX>());
  context_.sound_fx.set(add<IngameSoundFX>());
  // Before the interface layers, which show its balance.
  context_.wallet.set(add<InGameCoinWallet>());
  FarmInterface::build(*this, context_);
}

std::unique_ptr<map_level> map_level::load(const std::filesystem::path& assets_dir,
                                           std::string_view level_path, engine::Renderer& renderer,
                                           std::string& error) {
  const auto data = engine::TileMapData::load(assets_dir, level_path, &error);
  if (!data) return nullptr;
  return create(*data, renderer);
}

FarmLevelContext* map_level::find_context(const engine::Node& node) {
  auto* level = dynamic_cast<map_level*>(const_cast<engine::Node*>(&node));
  if (level == nullptr) level = node.ancestor<map_level>();
  return level == nullptr ? nullptr : &level->context_;
}

engine::PhysicsWorld* map_level::world_of(const engine::Node& node) {
  const FarmLevelContext* parts = find_context(node);
  return parts == nullptr ? nullptr : parts->physics_world.get();
}

FarmLevelContext& map_level::of(const engine::Node& node) {
  FarmLevelContext* parts = find_context(node);
  assert(parts != nullptr);
  return *parts;
}

void map_level::restore_records() {
  if (!context_.block_tiles_placing) return;
  // Feed found expired and plants found dead leave the save together, in one write.
  Saveloadmanager::Coalesced entry(Game::of(*this).saveloadmanager(), *tree(), 0.0);
  context_.block_tiles_placing().load_blocks_data();
  context_.plants_placing().load_crops_data();
  context_.decorations_placing().load_decorations_data();
  context_.animals_placing().load_animals_data();
  context_.feeds_placing().load_feed_data();
  PickupKeeper::restore_all(context_);
}

void map_level::physics_process(double /*dt*/) {
  step_writes_.emplace(Game::of(*this).saveloadmanager(), *tree(), 0.0);
}

void map_level::exit_tree() {
  stepped_.disconnect();
  step_writes_.reset();
  // The rain's waterings still waiting go with the farm, not with the next screen's timers.
  Game::of(*this).saveloadmanager().write_pending();
}

std::optional<engine::View> map_level::view() const {
  return context_.camera ? context_.camera().world_view() : std::nullopt;
}

void map_level::ready() {
  if (engine::Camera* camera = context_.camera.get())
    camera->look_at({static_cast<float>(engine::Renderer::logical_width) * 0.5f, ground_top_},
                    Game::of(*this).farm_zoom().value_or(opening_zoom));
  restore_records();
  // After the world's own step, so the saves its contacts ask for are held too.
  stepped_ = tree()->on_physics_step(*this, [this](double) { step_writes_.reset(); });
  IngameBackgroundFX& ambience = context_.background_fx();
  if (type == "Ocean View")
    ambience.Play_Ocean_View();
  else if (type == "Beach Villa")
    ambience.Play_Beach_Villa();
  else if (type == "Nature Field")
    ambience.Play_Nature_Field();
  else if (type == "Mountain Green")
    ambience.Play_Mountain_Green();
}

}  // namespace game
