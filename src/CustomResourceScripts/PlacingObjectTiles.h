#pragma once

#include <memory>

#include "CustomResourceScripts/ItemDefinition.h"
#include "engine/core/Signal.h"

namespace game {

// A block tile painted on the farm's tile grid, or the tool that removes painted tiles
// ("Pickaxe"). The block placer also makes one in memory from a saved block record.
class PlacingObjectTiles final : public ItemDefinition {
 public:
  static constexpr std::string_view kind_name = "PlacingObjectTiles";
  static constexpr std::string_view types[] = {"Mud Tiles", "Wall Background", "Pickaxe"};

  PlacingObjectTiles() { type = "Mud Tiles"; }

  std::string tilestexture;
  std::int64_t sellingprice = 0;
  // Tile-grid layer, terrain set and terrain the tile is painted with.
  std::int64_t tile_layer_index = 0;
  std::int64_t terrain_set_index = 0;
  std::int64_t terrain_index = 0;
  bool empty_terrain = false;
  std::int64_t fertboost = 0;

  engine::Signal<> used_placing;

  std::string_view kind() const override { return kind_name; }
  void used_block() override;
  void accept(ItemVisitor& visitor) const override;
  void place_with(FarmLevelContext& level) override;
  ItemKind inventory_kind() const override { return ItemKind::tiles; }
  double selling_price() const override { return static_cast<double>(sellingprice); }
  const std::string& slot_texture() const override { return tilestexture; }

  static std::shared_ptr<PlacingObjectTiles> from_catalog(CatalogFields& fields);
};

}  // namespace game
