#include "CustomResourceScripts/PlacingAnimal.h"

#include <algorithm>

#include "CustomResourceScripts/CatalogFields.h"
#include "CustomResourceScripts/ItemVisitor.h"
#include "GameLevel/FarmLevelContext.h"
#include "OthersFunction/AnimalsPlacing.h"

namespace game {

void PlacingAnimal::used_block() {
  if (std::find(std::begin(types), std::end(types), type) != std::end(types)) used_planting.emit();
}

std::shared_ptr<PlacingAnimal> PlacingAnimal::from_catalog(CatalogFields& f) {
  auto d = std::make_shared<PlacingAnimal>();
  d->read_common(f, types);
  d->animaltexture = f.picture("animaltexture");
  d->AnimatedSpriteIcon = f.picture("AnimatedSpriteIcon");
  d->sellingprice = f.integer("sellingprice");
  d->subtype = f.choice("subtype", subtypes);
  d->producing_normal_scene = f.definition<ResourcesProduce>("producing_normal_scene");
  d->producing_large_scene = f.definition<ResourcesProduce>("producing_large_scene");
  d->producing_item_texture = f.picture("producing_item_texture");
  return f.finish() ? d : nullptr;
}

void PlacingAnimal::accept(ItemVisitor& visitor) const { visitor.visit(*this); }

void PlacingAnimal::place_with(FarmLevelContext& level) {
  if (level.animals_placing) level.animals_placing().place_animals(shared_as(this));
}

}  // namespace game
