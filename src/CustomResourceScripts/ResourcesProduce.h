#pragma once

#include <memory>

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

  static std::shared_ptr<ResourcesProduce> from_catalog(CatalogFields& fields);
};

}  // namespace game
