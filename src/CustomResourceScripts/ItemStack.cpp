/*
 * Reads and writes amounts and pictures of an item known only by its base class, trying a
 * dynamic_cast to one kind after another. A cast to the wrong kind gives null and the next is
 * tried. In the reading functions the first match returns, and an item that matches nothing gets 0
 * or empty text.
 */
#include "CustomResourceScripts/ItemStack.h"

#include "CustomResourceScripts/PlacingAnimal.h"
#include "CustomResourceScripts/PlacingDecoration.h"
#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "CustomResourceScripts/PlacingPlants.h"
#include "CustomResourceScripts/ResourcesProduce.h"

namespace game::item_stack {

// Tiles are not tried, so they reach the final 0.
std::int64_t weight(const ItemDefinition& item) {
  if (const auto* p = dynamic_cast<const PlacingPlants*>(&item)) return p->weight;
  if (const auto* r = dynamic_cast<const ResourcesProduce*>(&item)) return r->weight;
  if (const auto* a = dynamic_cast<const PlacingAnimal*>(&item)) return a->weight;
  if (const auto* d = dynamic_cast<const PlacingDecoration*>(&item)) return d->weight;
  return 0;
}

// Does not stop at a match; the casts that give null simply leave the item alone.
void set_weight(ItemDefinition& item, std::int64_t grams) {
  if (auto* p = dynamic_cast<PlacingPlants*>(&item)) p->weight = grams;
  if (auto* r = dynamic_cast<ResourcesProduce*>(&item)) r->weight = grams;
  if (auto* a = dynamic_cast<PlacingAnimal*>(&item)) a->weight = grams;
  if (auto* d = dynamic_cast<PlacingDecoration*>(&item)) d->weight = grams;
}

// Whole-number prices are widened so that all kinds share one return type: 12 becomes 12.0.
double selling_price(const ItemDefinition& item) {
  if (const auto* p = dynamic_cast<const PlacingPlants*>(&item)) return p->sellingprice;
  if (const auto* r = dynamic_cast<const ResourcesProduce*>(&item))
    return static_cast<double>(r->sellingprice);
  if (const auto* a = dynamic_cast<const PlacingAnimal*>(&item))
    return static_cast<double>(a->sellingprice);
  if (const auto* d = dynamic_cast<const PlacingDecoration*>(&item))
    return static_cast<double>(d->sellingprice);
  if (const auto* t = dynamic_cast<const PlacingObjectTiles*>(&item))
    return static_cast<double>(t->sellingprice);
  return 0.0;
}

// Returns a copy, so the text stays valid after the item changes or goes away.
std::string slot_texture(const ItemDefinition& item) {
  if (const auto* p = dynamic_cast<const PlacingPlants*>(&item)) return p->planttexture;
  if (const auto* r = dynamic_cast<const ResourcesProduce*>(&item))
    return r->producing_item_texture;
  if (const auto* a = dynamic_cast<const PlacingAnimal*>(&item)) return a->animaltexture;
  if (const auto* d = dynamic_cast<const PlacingDecoration*>(&item)) return d->decotexture;
  if (const auto* t = dynamic_cast<const PlacingObjectTiles*>(&item)) return t->tilestexture;
  return {};
}

// Animals and tiles are not tried and give empty text.
std::string message_picture(const ItemDefinition& item) {
  if (const auto* p = dynamic_cast<const PlacingPlants*>(&item)) return p->path;
  if (const auto* r = dynamic_cast<const ResourcesProduce*>(&item)) return r->path;
  if (const auto* d = dynamic_cast<const PlacingDecoration*>(&item)) return d->path;
  return {};
}

}  // namespace game::item_stack
