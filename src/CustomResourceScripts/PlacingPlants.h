#pragma once

#include <memory>

#include "CustomResourceScripts/ItemDefinition.h"
#include "engine/core/Signal.h"

namespace game {

// A seed, the plant-removal tool ("Plant Slasher"), or a harvested crop ("HarvestCrops", held by
// weight and never placed).
class PlacingPlants final : public ItemDefinition {
 public:
  static constexpr std::string_view kind_name = "PlacingPlants";
  static constexpr std::string_view types[] = {"Vegetables", "Fruits", "Flowers", "Plant Slasher",
                                               "HarvestCrops"};
  static constexpr std::string_view seedtypes[] = {
      "Carrot Seed", "Lettuce Seed", "Pumpkin Seed", "Strawberry Seed", "Potato Seed",
      "Tomato Seed", "Grape Seed",   "Corn Seed",    "Wheat Seed"};
  static constexpr std::string_view subtypes[] = {
      "Carrot", "Lettuce", "Pumpkin", "Strawberry", "Potato", "Tomato", "Grape", "Corn", "Wheat"};

  std::string planttexture;
  // Picture shown inline in the pickup message of a harvested crop.
  std::string path;
  // Grams, for a harvested crop.
  std::int64_t weight = 0;
  // Per seed, or per gram of a harvested crop.
  double sellingprice = 0.0;
  // Grams: the range of one picked-up crop.
  std::int64_t min_weight = 0;
  std::int64_t max_weight = 0;
  // Seconds of wall-clock time in each growth stage, in order.
  std::int64_t SPROUT = 0;
  std::int64_t SEMI_SPROUT = 0;
  std::int64_t LEAFSPROUT = 0;
  std::int64_t SMALL_PLANT = 0;
  std::int64_t MEDIUM_PLANT = 0;
  std::int64_t MATURE_PLANT = 0;
  std::string sprout_texture;
  std::string semi_sprout_texture;
  std::string leaf_sprout_texture;
  std::string small_plant_texture;
  std::string medium_plant_texture;
  std::string mature_plant_texture;
  std::int64_t tile_layer_index = 0;
  std::int64_t terrain_set_index = 0;
  std::int64_t fertboost = 0;
  std::string seedtype;
  std::string subtype;
  std::string cropsubtype;
  // For a seed: the harvested crop it yields; null for none.
  std::shared_ptr<PlacingPlants> harvested_item_scene;
  std::string harvested_item_texture;

  engine::Signal<> used_planting;

  std::string_view kind() const override { return kind_name; }
  // Raises `used_planting` for seeds ("Vegetables", "Fruits", "Flowers").
  void used_block() override;
  void accept(ItemVisitor& visitor) const override;
  void place_with(FarmLevelContext& level) override;
  ItemKind inventory_kind() const override { return ItemKind::plants; }
  std::int64_t stack_weight() const override { return weight; }
  void set_stack_weight(std::int64_t grams) override { weight = grams; }
  double selling_price() const override { return sellingprice; }
  const std::string& slot_texture() const override { return planttexture; }
  std::string message_picture() const override { return path; }

  static std::shared_ptr<PlacingPlants> from_catalog(CatalogFields& fields);
};

}  // namespace game
