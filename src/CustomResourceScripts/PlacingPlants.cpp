#include "CustomResourceScripts/PlacingPlants.h"

#include "CustomResourceScripts/CatalogFields.h"
#include "CustomResourceScripts/ItemVisitor.h"
#include "GameLevel/FarmLevelContext.h"
#include "OthersFunction/PlantsPlacing.h"

namespace game {

void PlacingPlants::used_block() {
  if (type == "Vegetables" || type == "Fruits" || type == "Flowers") used_planting.emit();
}

std::shared_ptr<PlacingPlants> PlacingPlants::from_catalog(CatalogFields& f) {
  auto d = std::make_shared<PlacingPlants>();
  d->read_common(f, types);
  d->planttexture = f.picture("planttexture");
  d->path = f.picture("path");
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
  d->harvested_item_scene = f.definition<PlacingPlants>("harvested_item_scene");
  d->harvested_item_texture = f.picture("harvested_item_texture");
  return f.finish() ? d : nullptr;
}

void PlacingPlants::accept(ItemVisitor& visitor) const { visitor.visit(*this); }

void PlacingPlants::place_with(FarmLevelContext& level) {
  // The plant keeps the shared definition the slot holds.
  if (level.plants_placing) level.plants_placing().place_plants(shared_as(this));
}

}  // namespace game
