/*
 * Reads the catalog fields shared by all kinds; the caller supplies the allowed types, while the
 * allowed rarities are the same for every kind.
 */
#include "CustomResourceScripts/ItemDefinition.h"

#include "CustomResourceScripts/CatalogFields.h"

namespace game {

void ItemDefinition::read_common(CatalogFields& fields, std::span<const std::string_view> types) {
  icon = fields.picture("icon");
  name = fields.text("name");
  cost = fields.integer("cost");
  type = fields.choice("type", types);
  rarity = fields.choice("rarity", rarities);
  description = fields.text("description");
}

}  // namespace game
