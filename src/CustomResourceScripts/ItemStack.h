#pragma once

#include <cstdint>
#include <string>

#include "CustomResourceScripts/ItemDefinition.h"

// The amounts of an inventory stack live in its item definition; these read and write the ones
// that not every kind has, whatever the kind.
namespace game::item_stack {

// Grams; 0 for a kind without weight (tiles).
std::int64_t weight(const ItemDefinition& item);
// Ignored for a kind without weight.
void set_weight(ItemDefinition& item, std::int64_t grams);
// Coins per piece, or per gram for a stack held by weight.
double selling_price(const ItemDefinition& item);
// The picture of the inventory slot (the kind's own field), an asset path.
std::string slot_texture(const ItemDefinition& item);
// The picture shown inline in a pickup message; empty for a kind without one.
std::string message_picture(const ItemDefinition& item);

}  // namespace game::item_stack
