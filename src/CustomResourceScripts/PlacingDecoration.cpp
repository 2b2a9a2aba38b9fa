/*
 * Builds decoration definitions from catalog entries, sends them to the farm's decoration placer
 * and describes their item kind in one registration record. The registry finds that record by its
 * catalog kind and reads an entry through it, which leads to from_catalog. A finished definition
 * is then used in two separate ways: used_block announces it by signal, while place_with hands it
 * to the placer of the level it is given.
 */
#include "CustomResourceScripts/PlacingDecoration.h"

#include "CustomResourceScripts/CatalogFields.h"
#include "CustomResourceScripts/ItemVisitor.h"
#include "GUI/KindViews.h"
#include "GameLevel/FarmLevelContext.h"
#include "GlobalAccess/KindRegistration.h"
#include "OthersFunction/DecorationPlacing.h"

namespace game {

void PlacingDecoration::used_block() {
  if (type == "Lights" || type == "Fences" || type == "Furnitures") used_planting.emit();
}

std::shared_ptr<PlacingDecoration> PlacingDecoration::from_catalog(CatalogFields& f) {
  auto d = std::make_shared<PlacingDecoration>();
  // Fields are read in a row without a check after each; finish() gives the verdict at the end,
  // and a null result makes the registry report the problem kept in f. The stack weight is not
  // read and stays 0.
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

// A level without a decoration placer ignores the call.
void PlacingDecoration::place_with(FarmLevelContext& level) {
  // The placer keeps the definition on the decoration.
  if (level.decorations_placing) level.decorations_placing().place_decorations(shared_as(this));
}

const KindRegistration& decorations_kind() {
  static constexpr KindRegistration::Offer offers[] = {
      {"Catalog/Decorations/WoodenFence.json", 1},
      {"Catalog/Decorations/GardenBench.json", 1},
      {"Catalog/Decorations/LampPost.json", 1},
      {"Catalog/Decorations/HammerRemove.json", 1},
  };
  // Built on the first call and shared by later ones. The offers array is static too, since the
  // record refers to it instead of copying it.
  static const KindRegistration kind{
      .kind = ItemKind::decorations,
      .catalog_kind = PlacingDecoration::kind_name,
      .from_catalog = read_entry<PlacingDecoration>,
      .check_entry = nullptr,
      .file = "shared_decoration_inventory.json",
      .with_weight = false,
      .missing_line = nullptr,
      .rules = {.weight_capped = {},
                .weighed = "",
                .stack_into_empty_slot = false,
                .sale_needs_no_weight = false,
                .missing_prefix = "Error: Resource path for PlacingDecoration not found: "},
      .tab_button = "DecorationsTab",
      .tab_title = "Decor",
      .tab_icon = "GUI/Assets/DecoTabIcon.png",
      .make_grid = make_decorations_grid,
      .grid_name = "",
      .grid_rules = {},
      .slot_rules = {},
      .shop_tab = "DecorationsShopTab",
      .shop_page = "DecorationsShopPage",
      .offers = offers,
      .make_card = make_decorations_card};
  return kind;
}

}  // namespace game
