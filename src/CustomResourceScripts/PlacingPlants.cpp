/*
 * Reads seeds, crops and the plant tool from the catalog, hands them to the level's plant placer
 * and registers the plants kind. Reading one entry can load a second: a seed names its harvested
 * crop, and that name is resolved through the registry that is reading the seed. The seed then
 * holds the crop by shared pointer, which keeps the crop's definition alive at least as long as
 * the seed's.
 */
#include "CustomResourceScripts/PlacingPlants.h"

#include "CustomResourceScripts/CatalogFields.h"
#include "CustomResourceScripts/ItemVisitor.h"
#include "GUI/KindViews.h"
#include "GameLevel/FarmLevelContext.h"
#include "GlobalAccess/KindRegistration.h"
#include "OthersFunction/PlantsPlacing.h"

namespace game {

void PlacingPlants::used_block() {
  // Compares with the three seed types by name, so a type added to the types list stays silent
  // until it is added here too.
  if (type == "Vegetables" || type == "Fruits" || type == "Flowers") used_planting.emit();
}

std::shared_ptr<PlacingPlants> PlacingPlants::from_catalog(CatalogFields& f) {
  auto d = std::make_shared<PlacingPlants>();
  d->read_common(f, types);
  d->planttexture = f.picture("planttexture");
  d->path = f.picture("path");
  // Read as a real number, unlike the whole prices of tiles and decorations, since the price of
  // one gram of a crop can be a fraction: at 0.05 a gram, 400 g come to 20.
  d->sellingprice = f.real("sellingprice");
  d->min_weight = f.integer("min_weight");
  d->max_weight = f.integer("max_weight");
  d->SPROUT = f.integer("SPROUT");
  d->SEMI_SPROUT = f.integer("SEMI_SPROUT");
  d->LEAFSPROUT = f.integer("LEAFSPROUT");
  d->SMALL_PLANT = f.integer("SMALL_PLANT");
  d->MEDIUM_PLANT = f.integer("MEDIUM_PLANT");
  d->MATURE_PLANT = f.integer("MATURE_PLANT");
  d->sprout_texture = f.picture("sprout_texture");
  d->semi_sprout_texture = f.picture("semi_sprout_texture");
  d->leaf_sprout_texture = f.picture("leaf_sprout_texture");
  d->small_plant_texture = f.picture("small_plant_texture");
  d->medium_plant_texture = f.picture("medium_plant_texture");
  d->mature_plant_texture = f.picture("mature_plant_texture");
  d->tile_layer_index = f.integer("tile_layer_index");
  d->terrain_set_index = f.integer("terrain_set_index");
  d->fertboost = f.integer("fertboost");
  d->seedtype = f.choice("seedtype", seedtypes);
  d->subtype = f.choice("subtype", subtypes);
  d->cropsubtype = f.text("cropsubtype");
  // Loads the named crop in the middle of reading this entry. Under load() the registry has this
  // entry marked as being read, so a crop that named this seed in turn would be reported as a
  // cycle instead of recursing without end.
  d->harvested_item_scene = f.definition<PlacingPlants>("harvested_item_scene");
  d->harvested_item_texture = f.picture("harvested_item_texture");
  return f.finish() ? d : nullptr;
}

void PlacingPlants::accept(ItemVisitor& visitor) const { visitor.visit(*this); }

void PlacingPlants::place_with(FarmLevelContext& level) {
  // The plant keeps the shared definition the slot holds.
  if (level.plants_placing) level.plants_placing().place_plants(shared_as(this));
}

const KindRegistration& plants_kind() {
  static constexpr KindRegistration::Offer offers[] = {
      {"Catalog/Plants/CarrotSeed.json", 1}, {"Catalog/Plants/LettuceSeed.json", 1},
      {"Catalog/Plants/PotatoSeed.json", 1}, {"Catalog/Plants/StrawberrySeed.json", 1},
      {"Catalog/Plants/WheatSeed.json", 1},  {"Catalog/Plants/TomatoSeed.json", 1},
      {"Catalog/Plants/CornSeed.json", 1},   {"Catalog/Plants/PumpkinSeed.json", 1},
      {"Catalog/Plants/GrapeSeed.json", 1},  {"Catalog/Plants/PlantSlasher.json", 1},
  };
  // The weight rules name "HarvestCrops" alone, the type whose weight and price are in grams;
  // seeds and the tool are outside them.
  static const KindRegistration kind{
      .kind = ItemKind::plants,
      .catalog_kind = PlacingPlants::kind_name,
      .from_catalog = read_entry<PlacingPlants>,
      .check_entry = nullptr,
      .file = "shared_plant_inventory.json",
      .with_weight = true,
      .missing_line =
          "No existing shared plant inventory file found, starting with an empty inventory.",
      .rules = {.weight_capped = {"HarvestCrops"},
                .weighed = "HarvestCrops",
                .stack_into_empty_slot = true,
                .sale_needs_no_weight = true,
                .missing_prefix = "Error: Resource path for PlacingPlants not found: "},
      .tab_button = "PlantsTab",
      .tab_title = "Plants",
      .tab_icon = "GUI/Assets/SeedTabIcon.png",
      .make_grid = make_plants_grid,
      .grid_name = "",
      .grid_rules = {},
      .slot_rules = {},
      .shop_tab = "PlantsShopTab",
      .shop_page = "PlantsShopPage",
      .offers = offers,
      .make_card = make_plants_card};
  return kind;
}

}  // namespace game
