#include "CustomResourceScripts/PlacingDecoration.h"

#include "CustomResourceScripts/CatalogFields.h"
#include "CustomResourceScripts/ItemVisitor.h"
#include "GameLevel/FarmLevelContext.h"
#include "OthersFunction/DecorationPlacing.h"

namespace game {

void PlacingDecoration::used_block() {
  if (type == "Lights" || type == "Fences" || type == "Furnitures") used_planting.emit();
}

std::shared_ptr<PlacingDecoration> PlacingDecoration::from_catalog(CatalogFields& f) {
  auto d = std::make_shared<PlacingDecoration>();
  d->read_common(f, types);
  d->decotexture = f.picture("decotexture");
  d->AnimatedSpriteIcon = f.picture("AnimatedSpriteIcon");
  d->path = f.text("path");
  d->sellingprice = f.integer("sellingprice");
  d->tile_layer_index = f.integer("tile_layer_index");
  d->terrain_set_index = f.integer("terrain_set_index");
  d->fertboost = f.integer("fertboost");
  d->subtype = f.choice("subtype", subtypes);
  return f.finish() ? d : nullptr;
}

void PlacingDecoration::accept(ItemVisitor& visitor) const { visitor.visit(*this); }

void PlacingDecoration::place_with(FarmLevelContext& level) {
  // The placer keeps the definition on the decoration.
  if (level.decorations_placing) level.decorations_placing().place_decorations(shared_as(this));
}

}  // namespace game
