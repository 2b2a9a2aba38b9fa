#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "GlobalAccess/ItemKind.h"

namespace game {

class CatalogFields;
class ItemVisitor;
struct FarmLevelContext;

// An item the player can buy, hold, place or pick up: one of the kinds below it. One shared
// instance per load path (ResourceRegistry); its catalog values never change at run time except
// `quantity`, `weight` and `icon`, which carry the live state of the inventory stack holding it.
// Pictures and animation sets are asset paths (relative to assets/, empty for none).
class ItemDefinition : public std::enable_shared_from_this<ItemDefinition> {
 public:
  virtual ~ItemDefinition() = default;
  ItemDefinition(const ItemDefinition&) = delete;
  ItemDefinition& operator=(const ItemDefinition&) = delete;

  // The catalog load path it was loaded from ("Catalog/....json"); empty for one made in memory.
  std::string resource_path;

  std::string icon;
  std::string name;
  std::int64_t cost = 0;
  std::int64_t quantity = 0;
  std::string type;
  std::string rarity = "Common";
  std::string description;

  // The kind's class name, as catalog files write it under "kind".
  virtual std::string_view kind() const = 0;
  // Raises the kind's notification when `type` is one of its usable types.
  virtual void used_block() = 0;
  // Hands the item to the visitor's member for its kind; a kind the visitor has no member for
  // (its catalog checks come with its registration) hands it nothing.
  virtual void accept(ItemVisitor& /*visitor*/) const {}

  // What the inventory asks of a stack, whatever its kind.
  // The inventory that holds it.
  virtual ItemKind inventory_kind() const = 0;
  // Grams; 0 for a kind without weight (tiles).
  virtual std::int64_t stack_weight() const { return 0; }
  // Ignored for a kind without weight.
  virtual void set_stack_weight(std::int64_t /*grams*/) {}
  // Coins per piece, or per gram for a stack held by weight.
  virtual double selling_price() const = 0;
  // The picture of the inventory slot (the kind's own field), an asset path.
  virtual const std::string& slot_texture() const = 0;
  // The picture shown inline in a pickup message; empty for a kind without one.
  virtual std::string message_picture() const { return {}; }
  // Puts this item down at the pointer with its kind's placer on `level`: nothing for a type
  // never placed or a level without that placer. The item must be held by a shared_ptr (its
  // slot's), which the placer may keep.
  virtual void place_with(FarmLevelContext& level) = 0;

  static constexpr std::string_view rarities[] = {"Common", "Rare", "Epic", "Legendary"};

 protected:
  ItemDefinition() = default;
  // Reads the fields every kind shares; `types` are the kind's values of "type".
  void read_common(CatalogFields& fields, std::span<const std::string_view> types);
  // The slot's shared pointer to `self`, this item as its own kind.
  template <class T>
  std::shared_ptr<T> shared_as(T* self) {
    return std::shared_ptr<T>(shared_from_this(), self);
  }
};

}  // namespace game
