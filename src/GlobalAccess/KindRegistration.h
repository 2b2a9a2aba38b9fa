#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "GUI/ViewRules.h"
#include "GlobalAccess/Inventory.h"
#include "GlobalAccess/ItemKind.h"

namespace game {

class CatalogFields;
class InventoryGrid;
class ItemDefinition;
class ShopCard;

// What a kind's own catalog checks (`skyacre --validate`) may ask of the checker, for the entry
// being checked.
class CatalogCheck {
 public:
  // A picture field: its path must be given and load.
  virtual void picture(std::string_view field, const std::string& path) = 0;
  virtual void problem(const std::string& what) = 0;

 protected:
  ~CatalogCheck() = default;
};

// What the game needs to know of one item kind beyond what its items answer themselves: its
// catalog entries, its inventory and file, its tab and grid, its shop tab and cards. One per kind,
// listed once in item_kinds(); every place that deals with all kinds walks that list.
struct KindRegistration {
  struct Offer {
    // Load path of the catalog entry on sale.
    std::string_view path;
    // Pieces per purchase.
    std::int64_t quantity;
  };

  ItemKind kind;

  // The catalog: the "kind" its files write, and the reading of an entry's fields.
  std::string_view catalog_kind;
  std::shared_ptr<ItemDefinition> (*from_catalog)(CatalogFields& fields);
  // Its checks beyond the fields every entry shares; null for none.
  void (*check_entry)(const ItemDefinition& item, CatalogCheck& check) = nullptr;

  // The store: its file in the data folder, whether its records keep "weight", the line printed
  // when the file is missing (null for silence), and its stacking rules.
  std::string_view file;
  bool with_weight = false;
  const char* missing_line = nullptr;
  InventoryRules rules;

  // The inventory screen: its tab's node name, title and icon, and its grid (a view of the
  // inventory of this kind): made by `make_grid` (GUI/KindViews.h), or, when that is null, a
  // plain grid named `grid_name` with these rules.
  std::string_view tab_button;
  std::string_view tab_title;
  std::string_view tab_icon;
  std::unique_ptr<InventoryGrid> (*make_grid)();
  std::string_view grid_name;
  GridRules grid_rules;
  SlotRules slot_rules;

  // The shop: its tab's and page's node names (the tab shows `tab_icon`), the offers in tab
  // order, and the card of one offer (`item` is of this kind, or null when its entry did not
  // load); null for a plain card.
  std::string_view shop_tab;
  std::string_view shop_page;
  std::span<const Offer> offers;
  std::unique_ptr<ShopCard> (*make_card)(std::string name, std::shared_ptr<ItemDefinition> item,
                                         std::int64_t quantity);
};

// The catalog reading a registration names, for a kind whose item is this class.
template <class Item>
std::shared_ptr<ItemDefinition> read_entry(CatalogFields& fields) {
  return Item::from_catalog(fields);
}

}  // namespace game
