/*
 * Implements the animal kind of item: reading it from a catalog entry, handing it to visitors and
 * placers, and describing it to the rest of the game. animals_kind() ties these together by
 * registering from_catalog() as the reader, along with the inventory, tab and shop settings of the
 * kind.
 */
#include "CustomResourceScripts/PlacingAnimal.h"

#include <algorithm>

#include "CustomResourceScripts/CatalogFields.h"
#include "CustomResourceScripts/ItemVisitor.h"
#include "GUI/KindViews.h"
#include "GameLevel/FarmLevelContext.h"
#include "GlobalAccess/KindRegistration.h"
#include "OthersFunction/AnimalsPlacing.h"

namespace game {

// A type outside `types`, possible for an item made in memory, raises nothing.
void PlacingAnimal::used_block() {
  if (std::find(std::begin(types), std::end(types), type) != std::end(types)) used_planting.emit();
}

// Reads every field before finish() gives the single verdict, so no read is tested on its own. The
// weight is not a catalog field and stays 0.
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

// Has to be written in this class: here *this is a PlacingAnimal, which selects the visitor's
// member.
void PlacingAnimal::accept(ItemVisitor& visitor) const { visitor.visit(*this); }

void PlacingAnimal::place_with(FarmLevelContext& level) {
  // shared_as() throws std::bad_weak_ptr if no shared_ptr owns the item.
  if (level.animals_placing) level.animals_placing().place_animals(shared_as(this));
}

const KindRegistration& animals_kind() {
  static constexpr KindRegistration::Offer offers[] = {
      {"Catalog/Animals/Chicken.json", 1}, {"Catalog/Animals/Duck.json", 1},
      {"Catalog/Animals/Pig.json", 1},     {"Catalog/Animals/Goat.json", 1},
      {"Catalog/Animals/Sheep.json", 1},   {"Catalog/Animals/Cow.json", 1},
  };
  // Built on the first call and shared by all later ones, so the returned reference stays valid.
  static const KindRegistration kind{
      .kind = ItemKind::animals,
      .catalog_kind = PlacingAnimal::kind_name,
      .from_catalog = read_entry<PlacingAnimal>,
      .check_entry = nullptr,
      .file = "shared_animal_inventory.json",
      .with_weight = false,
      .missing_line =
          "No existing shared animal inventory file found, starting with an empty inventory.",
      .rules = {.weight_capped = {},
                .weighed = "",
                .stack_into_empty_slot = false,
                .sale_needs_no_weight = false,
                .missing_prefix = "Error: Resource path for PlacingAnimal not found: "},
      .tab_button = "AnimalsTab",
      .tab_title = "Animals",
      .tab_icon = "GUI/Assets/AnimalTabIcon.png",
      .make_grid = make_animals_grid,
      .grid_name = "",
      .grid_rules = {},
      .slot_rules = {},
      .shop_tab = "AnimalsShopTab",
      .shop_page = "AnimalsShopPage",
      .offers = offers,
      .make_card = make_animals_card};
  return kind;
}

}  // namespace game
