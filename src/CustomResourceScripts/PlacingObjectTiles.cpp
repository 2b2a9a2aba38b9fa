#include "CustomResourceScripts/PlacingObjectTiles.h"

#include <algorithm>

#include "CustomResourceScripts/CatalogFields.h"
#include "CustomResourceScripts/ItemVisitor.h"
#include "GameLevel/FarmLevelContext.h"
#include "OthersFunction/BlockTilesPlacing.h"

namespace game {

void PlacingObjectTiles::used_block() {
  if (std::find(std::begin(types), std::end(types), type) != std::end(types)) used_placing.emit();
}

std::shared_ptr<PlacingObjectTiles> PlacingObjectTiles::from_catalog(CatalogFields& f) {
  auto d = std::make_shared<PlacingObjectTiles>();
  d->read_common(f, types);
  d->tilestexture = f.picture("tilestexture");
  d->sellingprice = f.integer("sellingprice");
  d->tile_layer_index = f.integer("tile_layer_index");
  d->terrain_set_index = f.integer("terrain_set_index");
  d->terrain_index = f.integer("terrain_index");
  d->empty_terrain = f.yes_no("empty_terrain");
  d->fertboost = f.integer("fertboost");
  return f.finish() ? d : nullptr;
}

void PlacingObjectTiles::accept(ItemVisitor& visitor) const { visitor.visit(*this); }

void PlacingObjectTiles::place_with(FarmLevelContext& level) {
  if (level.block_tiles_placing) level.block_tiles_placing().place_block(*this);
}

}  // namespace game
