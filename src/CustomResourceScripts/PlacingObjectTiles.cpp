/*
 * Turns catalog entries into tile definitions, passes them to the level's block placer and
 * registers the tiles kind with its inventory, shop and tab settings. The registry reads an entry
 * through the registration record; the definition then acts through used_block, which raises a
 * signal, and place_with, which calls the placer directly. Neither of the two calls the other, so
 * whoever uses a tile decides which of them runs.
 */
#include "CustomResourceScripts/PlacingObjectTiles.h"

#include <algorithm>

#include "CustomResourceScripts/CatalogFields.h"
#include "CustomResourceScripts/ItemVisitor.h"
#include "GUI/KindViews.h"
#include "GameLevel/FarmLevelContext.h"
#include "GlobalAccess/KindRegistration.h"
#include "OthersFunction/BlockTilesPlacing.h"

namespace game {

void PlacingObjectTiles::used_block() {
  // The whole types list counts here, so the "Pickaxe" raises the signal as well, unlike the
  // removal tools among decorations and plants.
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
  // A failed read drops the partly filled definition and gives the caller null.
  return f.finish() ? d : nullptr;
}

void PlacingObjectTiles::accept(ItemVisitor& visitor) const { visitor.visit(*this); }

void PlacingObjectTiles::place_with(FarmLevelContext& level) {
  // Passes the definition by reference, not as a shared pointer as decorations and plants do, so
  // it also works for a definition that no shared pointer owns. Without a block placer nothing
  // happens.
  if (level.block_tiles_placing) level.block_tiles_placing().place_block(*this);
}

const KindRegistration& tiles_kind() {
  static constexpr KindRegistration::Offer offers[] = {
      {"Catalog/Tiles/MudTiles.json", 1},
      {"Catalog/Tiles/WallBackground.json", 1},
      {"Catalog/Tiles/Pickaxe.json", 1},
  };
  // Made on the first call and kept for the rest of the run, so a pointer to it stays valid in the
  // span of kinds that the registry searches.
  static const KindRegistration kind{.kind = ItemKind::tiles,
                                     .catalog_kind = PlacingObjectTiles::kind_name,
                                     .from_catalog = read_entry<PlacingObjectTiles>,
                                     .check_entry = nullptr,
                                     .file = "shared_tile_inventory.json",
                                     .with_weight = false,
                                     .missing_line = nullptr,
                                     .rules = {.weight_capped = {},
                                               .weighed = "",
                                               .stack_into_empty_slot = false,
                                               .sale_needs_no_weight = false,
                                               .missing_prefix = ""},
                                     .tab_button = "TilesTab",
                                     .tab_title = "Tiles",
                                     .tab_icon = "GUI/Assets/TileTabIcon.png",
                                     .make_grid = make_tiles_grid,
                                     .grid_name = "",
                                     .grid_rules = {},
                                     .slot_rules = {},
                                     .shop_tab = "TilesShopTab",
                                     .shop_page = "TilesShopPage",
                                     .offers = offers,
                                     .make_card = make_tiles_card};
  return kind;
}

}  // namespace game
