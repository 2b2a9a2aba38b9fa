#pragma once

#include <cassert>

namespace engine {
class Camera;
class PhysicsWorld;
class TileMap;
class Node;
}  // namespace engine

namespace game {

class AddItemFunction;
class AnimalsInventoryGrid;
class AnimalsPlacing;
class AwaySummary;
class BlockTilesPlacing;
class CancleFunctionContainer;
class DayNightCycle;
class DecorationPlacing;
class DecorationsInventoryGrid;
class FloatingButton;
class FeedsPlacing;
class InGameCoinWallet;
class IngameBackgroundFX;
class IngameSoundFX;
class InventoryLayer;
class ItemCollectedMSGLayer;
class ItemInfoTipsBoard;
class NavigationBoard;
class OptionBoard;
class PlantsInventoryGrid;
class PlantsPlacing;
class ResourcesInventoryGrid;
class SelectionOptionLayer;
class SellingPopDialog;
class SettingInGame;
class ShopLayer;
class TilesInventoryGrid;
class WallBody;
class WeatherSystem;

// One part of a farm level, reached by type. The level's tree owns the node; the part only
// points at it and lives exactly as long as the level.
template <class T>
class LevelPart final {
 public:
  // Asserted in debug builds: game code asks only for parts every level has.
  T& operator()() const {
    assert(node_ != nullptr);
    return *node_;
  }
  T* get() const { return node_; }
  explicit operator bool() const { return node_ != nullptr; }
  // While the level is being built, once per part.
  T& set(T& node) {
    node_ = &node;
    return node;
  }

 private:
  T* node_ = nullptr;
};

// The parts of one farm level that its game code reaches: `map_level::of(node).sound_fx()`.
// Filled by the level as it builds them, so each is there before the level enters the tree.
// The node names stay for scripts and tests; code never looks a neighbour up by one.
struct FarmLevelContext {
  LevelPart<engine::Camera> camera;
  LevelPart<engine::PhysicsWorld> physics_world;
  LevelPart<engine::TileMap> tile_map;
  LevelPart<WallBody> wall;
  LevelPart<DayNightCycle> day_night_cycle;
  LevelPart<BlockTilesPlacing> block_tiles_placing;
  LevelPart<PlantsPlacing> plants_placing;
  LevelPart<DecorationPlacing> decorations_placing;
  LevelPart<AnimalsPlacing> animals_placing;
  LevelPart<FeedsPlacing> feeds_placing;
  LevelPart<WeatherSystem> weather_system;
  LevelPart<IngameBackgroundFX> background_fx;
  LevelPart<IngameSoundFX> sound_fx;
  LevelPart<InGameCoinWallet> wallet;
  LevelPart<InventoryLayer> inventory_layer;
  LevelPart<ItemInfoTipsBoard> item_info_tips_board;
  LevelPart<CancleFunctionContainer> cancel_control;
  LevelPart<SellingPopDialog> selling_dialog;
  LevelPart<TilesInventoryGrid> tiles_grid;
  LevelPart<PlantsInventoryGrid> plants_grid;
  LevelPart<AnimalsInventoryGrid> animals_grid;
  LevelPart<ResourcesInventoryGrid> resources_grid;
  LevelPart<DecorationsInventoryGrid> decorations_grid;
  LevelPart<ItemCollectedMSGLayer> item_collected_msg_layer;
  LevelPart<SelectionOptionLayer> selection_layer;
  LevelPart<NavigationBoard> navigation_board;
  LevelPart<OptionBoard> option_board;
  LevelPart<ShopLayer> shop_layer;
  LevelPart<SettingInGame> settings_layer;
  LevelPart<FloatingButton> floating_button;
  LevelPart<AddItemFunction> add_item_function;
  LevelPart<AwaySummary> away_summary;
};

}  // namespace game
