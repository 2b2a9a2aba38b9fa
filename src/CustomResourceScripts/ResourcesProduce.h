#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "CustomResourceScripts/ItemDefinition.h"
#include "engine/core/Signal.h"

namespace game {

// A feed ("Feed Resourced", placed on the farm) or an animal's produce.
class ResourcesProduce final : public ItemDefinition {
 public:
  static constexpr std::string_view kind_name = "ResourcesProduce";
  static constexpr std::string_view types[] = {"Feed Resourced", "Resources Food", "Some Other"};
  static constexpr std::string_view feedtypes[] = {"Coops Feed", "Barns Feed", "Other Feed",
                                                   "Bugs Feed"};
  static constexpr std::string_view sizetypes[] = {"Normal Resourced", "Large Resourced"};
  // Which feed each animal type eats (animal type, feedtype); "Bugs" eats none and "Bugs Feed"
  // feeds none. The catalog validator and the placed feed both go by it.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> eaten_by{{
      {"Coops Animal", "Coops Feed"},
      {"Barns Animal", "Barns Feed"},
      {"Others Animal", "Other Feed"},
  }};
  static bool is_eaten_by(std::string_view feedtype, std::string_view animal_type);

  // Picture of the inventory slot, the placed feed and the produce pickup.
  std::string producing_item_texture;
  // Picture shown inline in the pickup message of produce.
  std::string path;
  // Grams, where the resource grid counts this item by weight.
  std::int64_t weight = 0;
  // Per unit, or per gram where counted by weight.
  std::int64_t sellingprice = 0;
  std::string feedtype;
  std::string sizetype;

  engine::Signal<> used_planting;

  std::string_view kind() const override { return kind_name; }
  void used_block() override;
  void accept(ItemVisitor& visitor) const override;
  void place_with(FarmLevelContext& level) override;
  ItemKind inventory_kind() const override { return ItemKind::resources; }
  std::int64_t stack_weight() const override { return weight; }
  void set_stack_weight(std::int64_t grams) override { weight = grams; }
  double selling_price() const override { return static_cast<double>(sellingprice); }
  const std::string& slot_texture() const override { return producing_item_texture; }
  std::string message_picture() const override { return path; }

  static std::shared_ptr<ResourcesProduce> from_catalog(CatalogFields& fields);
};

}  // namespace game
