#pragma once

#include <memory>

#include "CustomResourceScripts/ItemDefinition.h"
#include "engine/core/Signal.h"

namespace game {

// A decoration (lamp post, fence, furniture) or the tool that takes decorations away.
class PlacingDecoration final : public ItemDefinition {
 public:
  static constexpr std::string_view kind_name = "PlacingDecoration";
  static constexpr std::string_view types[] = {"Lights", "Fences", "Furnitures", "HammerRemove"};
  static constexpr std::string_view subtypes[] = {"Lamp Post"};

  std::string decotexture;
  // Animation set; a lamp post's holds "ON" and "OFF". The first frame of its first animation
  // gives the decoration's size.
  std::string AnimatedSpriteIcon;
  std::string path;
  std::int64_t weight = 0;
  std::int64_t sellingprice = 0;
  std::int64_t tile_layer_index = 0;
  std::int64_t terrain_set_index = 0;
  std::int64_t fertboost = 0;
  std::string subtype;

  engine::Signal<> used_planting;

  std::string_view kind() const override { return kind_name; }
  // Raises `used_planting` for the placeable types (not "HammerRemove").
  void used_block() override;
  void accept(ItemVisitor& visitor) const override;
  void place_with(FarmLevelContext& level) override;
  ItemKind inventory_kind() const override { return ItemKind::decorations; }
  std::int64_t stack_weight() const override { return weight; }
  void set_stack_weight(std::int64_t grams) override { weight = grams; }
  double selling_price() const override { return static_cast<double>(sellingprice); }
  const std::string& slot_texture() const override { return decotexture; }
  std::string message_picture() const override { return path; }

  static std::shared_ptr<PlacingDecoration> from_catalog(CatalogFields& fields);
};

}  // namespace game
