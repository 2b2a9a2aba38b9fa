#pragma once

#include <memory>

#include "CustomResourceScripts/ItemDefinition.h"
#include "CustomResourceScripts/ResourcesProduce.h"
#include "engine/core/Signal.h"

namespace game {

// An animal: bought, held in the animal inventory, placed on the farm.
class PlacingAnimal final : public ItemDefinition {
 public:
  static constexpr std::string_view kind_name = "PlacingAnimal";
  static constexpr std::string_view types[] = {"Coops Animal", "Barns Animal", "Others Animal",
                                               "Bugs"};
  static constexpr std::string_view subtypes[] = {"Chicken", "Duck", "Cow", "Pig", "Goat", "Sheep"};

  std::string animaltexture;
  // Animation set with "Idle" and "Walking".
  std::string AnimatedSpriteIcon;
  std::int64_t weight = 0;
  std::int64_t sellingprice = 0;
  std::string subtype;
  // Produce while happiness is below 70, and at 70 or more; null for none.
  std::shared_ptr<ResourcesProduce> producing_normal_scene;
  std::shared_ptr<ResourcesProduce> producing_large_scene;
  std::string producing_item_texture;

  engine::Signal<> used_planting;

  std::string_view kind() const override { return kind_name; }
  void used_block() override;
  void accept(ItemVisitor& visitor) const override;
  void place_with(FarmLevelContext& level) override;
  ItemKind inventory_kind() const override { return ItemKind::animals; }
  std::int64_t stack_weight() const override { return weight; }
  void set_stack_weight(std::int64_t grams) override { weight = grams; }
  double selling_price() const override { return static_cast<double>(sellingprice); }
  const std::string& slot_texture() const override { return animaltexture; }

  // Null when a field is missing or mistyped (the reader keeps the problem).
  static std::shared_ptr<PlacingAnimal> from_catalog(CatalogFields& fields);
};

}  // namespace game
