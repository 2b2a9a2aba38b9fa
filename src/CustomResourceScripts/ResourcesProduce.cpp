/*
 * Reads feeds and animal produce from the catalog, answers which animal eats which feed and
 * registers the resources kind. The two sorts share one class and part at their type: place_with
 * lets a feed through to the level's feed placer and ignores produce. The diet check is static and
 * works on names from the eaten_by table alone, so it needs no definition to be loaded.
 */
#include "CustomResourceScripts/ResourcesProduce.h"

#include <algorithm>

#include "CustomResourceScripts/CatalogFields.h"
#include "CustomResourceScripts/ItemVisitor.h"
#include "GUI/KindViews.h"
#include "GameLevel/FarmLevelContext.h"
#include "GlobalAccess/KindRegistration.h"
#include "OthersFunction/FeedsPlacing.h"

namespace game {

void ResourcesProduce::used_block() {
  // Each listed type raises the signal, produce included; the test for a feed is made in
  // place_with.
  if (std::find(std::begin(types), std::end(types), type) != std::end(types)) used_planting.emit();
}

bool ResourcesProduce::is_eaten_by(std::string_view feedtype, std::string_view animal_type) {
  // The table holds the animal first and the feed second, the reverse of the parameters, so the
  // pair is built the other way round. ("Coops Feed", "Coops Animal") becomes the first row and
  // gives true; an unknown name matches no row and gives false.
  return std::find(eaten_by.begin(), eaten_by.end(), std::pair(animal_type, feedtype)) !=
         eaten_by.end();
}

std::shared_ptr<ResourcesProduce> ResourcesProduce::from_catalog(CatalogFields& f) {
  auto d = std::make_shared<ResourcesProduce>();
  d->read_common(f, types);
  d->producing_item_texture = f.picture("producing_item_texture");
  d->path = f.picture("path");
  d->sellingprice = f.integer("sellingprice");
  d->feedtype = f.choice("feedtype", feedtypes);
  d->sizetype = f.choice("sizetype", sizetypes);
  return f.finish() ? d : nullptr;
}

void ResourcesProduce::accept(ItemVisitor& visitor) const { visitor.visit(*this); }

void ResourcesProduce::place_with(FarmLevelContext& level) {
  if (level.feeds_placing && type == "Feed Resourced")
    level.feeds_placing().place_foods(shared_as(this));
}

const KindRegistration& resources_kind() {
  static constexpr KindRegistration::Offer offers[] = {
      {"Catalog/Feed/CoopsFeed.json", 1},
      {"Catalog/Feed/BarnsFeed.json", 1},
  };
  // weight_capped names the two types that place_with turns away; "Feed Resourced" is left out.
  static const KindRegistration kind{.kind = ItemKind::resources,
                                     .catalog_kind = ResourcesProduce::kind_name,
                                     .from_catalog = read_entry<ResourcesProduce>,
                                     .check_entry = nullptr,
                                     .file = "shared_resource_inventory.json",
                                     .with_weight = true,
                                     .missing_line = nullptr,
                                     .rules = {.weight_capped = {"Resources Food", "Some Other"},
                                               .weighed = "",
                                               .stack_into_empty_slot = true,
                                               .sale_needs_no_weight = true,
                                               .missing_prefix = ""},
                                     .tab_button = "ResourcesTab",
                                     .tab_title = "Feed",
                                     .tab_icon = "GUI/Assets/ResourceTabIcon.png",
                                     .make_grid = make_resources_grid,
                                     .grid_name = "",
                                     .grid_rules = {},
                                     .slot_rules = {},
                                     .shop_tab = "FeedsShopTab",
                                     .shop_page = "FeedsShopPage",
                                     .offers = offers,
                                     .make_card = make_feeds_card};
  return kind;
}

}  // namespace game
