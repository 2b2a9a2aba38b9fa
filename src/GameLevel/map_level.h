#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Node.h"

namespace engine {
class PhysicsWorld;
class Renderer;
class TileMap;
struct TileMapData;
}  // namespace engine

namespace game {

// The farm level: the screen on which one farm is played. It holds, by name: "PhysicsWorld",
// "Background", the tile grid "TileMapLevel" (group "TileMapGroup"), "WallBody", the placers
// "BlockTilesPlacing", "PlantsPlacing", "DecorationsPlacing", "AnimalsPlacing" and
// "FeedsPlacing", and the sound players "IngameBackgroundFX" and "InGameSoundFX". `type` is the
// map's name; when the level starts it chooses the ambience.
class map_level final : public engine::Node {
 public:
  static constexpr std::array<std::string_view, 4> map_types{"Ocean View", "Beach Villa",
                                                             "Nature Field", "Mountain Green"};
  static constexpr const char* tile_map_group = "TileMapGroup";

  explicit map_level(std::string type);

  // The whole level of a map read from a Tiled file; `type` comes from the map's "type"
  // property. Main loop only: it loads pictures through `renderer`.
  static std::unique_ptr<map_level> create(const engine::TileMapData& data, engine::Renderer& renderer);
  // Reads the map at an asset path and builds it; null, with `error` set, when it cannot be read.
  static std::unique_ptr<map_level> load(const std::filesystem::path& assets_dir,
                                         std::string_view level_path, engine::Renderer& renderer,
                                         std::string& error);

  // One of map_types, fixed for each variant.
  std::string type;

  engine::TileMap& tile_map() const { return *tile_map_; }
  engine::PhysicsWorld& physics_world() const { return *world_; }

  // Starts the ambience of `type` (nothing for another value).
  void ready() override;
  std::string class_name() const override { return "map_level"; }

 private:
  engine::PhysicsWorld* world_ = nullptr;
  engine::TileMap* tile_map_ = nullptr;
};

}  // namespace game
