#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "GameLevel/FarmLevelContext.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace engine {
class PhysicsWorld;
class Renderer;
class TileMap;
struct TileMapData;
}  // namespace engine

namespace game {

// The farm level: the screen on which one farm is played. It holds, by name: "Camera" (first,
// so it takes only the input the rest leaves; the level's world shows through it), "PhysicsWorld",
// "Background", the tile grid "TileMapLevel" (group "TileMapGroup"), "WallBody",
// "DayNightCycle" (before the placers, so decorations find the hour read), the placers
// "BlockTilesPlacing", "PlantsPlacing", "DecorationsPlacing", "AnimalsPlacing" and
// "FeedsPlacing", and the sound players "IngameBackgroundFX" and "InGameSoundFX". Game code
// reaches these parts by type through `of(node)`; the names are for scripts and tests. `type` is
// the map's name; when the level starts it chooses the ambience.
class map_level final : public engine::Node {
 public:
  static constexpr std::array<std::string_view, 4> map_types{"Ocean View", "Beach Villa",
                                                             "Nature Field", "Mountain Green"};
  static constexpr const char* tile_map_group = "TileMapGroup";
  // The zoom a farm opens at unless the run says (Game::farm_zoom): its tiles 64 units wide.
  static constexpr float opening_zoom = 2.0f;

  explicit map_level(std::string type);

  // The whole level of a map read from a Tiled file; `type` comes from the map's "type"
  // property. Main loop only: it loads pictures through `renderer`, noted as the map's (its asset
  // path) from the start.
  static std::unique_ptr<map_level> create(const engine::TileMapData& data,
                                           engine::Renderer& renderer);
  // A level with its sound players, wallet and interface but no map, world or placers: the
  // interface on its own, for tests and benchmarks.
  static std::unique_ptr<map_level> create_interface_only();
  // Reads the map at an asset path and builds it; null, with `error` set, when it cannot be read.
  static std::unique_ptr<map_level> load(const std::filesystem::path& assets_dir,
                                         std::string_view level_path, engine::Renderer& renderer,
                                         std::string& error);

  // One of map_types, fixed for each variant.
  std::string type;

  engine::TileMap& tile_map() const { return context_.tile_map(); }
  engine::PhysicsWorld& physics_world() const { return context_.physics_world(); }

  // The parts of the level that holds `node` (or is it). Asserted in debug builds: only nodes
  // inside a farm level ask.
  static FarmLevelContext& of(const engine::Node& node);
  // Null when `node` is not inside a farm level (a widget shown on its own in a test).
  static FarmLevelContext* find_context(const engine::Node& node);
  // The level's world for a body of `node`, null outside a level with a map. Read from the
  // context: searching the tree for it costs a walk past every sibling, hundreds of them under
  // a placer.
  static engine::PhysicsWorld* world_of(const engine::Node& node);
  FarmLevelContext& context() { return context_; }

  // Frames the ground and what stands on it at the run's zoom (Game::farm_zoom, opening_zoom
  // unless it says), then restores the farm's records, placer by placer in building order, with
  // one save write for
  // whatever the catch-ups removed; then starts the ambience of `type` (nothing for another
  // value).
  void ready() override;
  void exit_tree() override;
  // The camera's, for the world below it.
  std::optional<engine::View> view() const override;
  // Opens the hold that makes the saves asked during one fixed step (restored animals and feed
  // landing together) a single write, made in the same frame.
  void physics_process(double dt) override;
  std::string class_name() const override { return "map_level"; }
  // Each map's own: the levels differ in their sky.
  std::string pictures_name() const override { return level_path_; }

 private:
  void add_sound_and_interface();
  void restore_records();

  FarmLevelContext context_;
  std::optional<Saveloadmanager::Coalesced> step_writes_;
  engine::Connection stepped_;
  std::string level_path_;
  // Where the level's own ground begins, in world units.
  float ground_top_ = 0.0f;
};

}  // namespace game
