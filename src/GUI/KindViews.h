#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class InventoryGrid;
class ItemDefinition;
class ShopCard;

// The views a kind's registration names, so that it need not include them: the grids and shop
// cards of the game's five kinds. A kind that names none gets a plain grid of its registration's
// rules and a plain card. A card's `item` is of its kind, or null when its entry did not load.
std::unique_ptr<InventoryGrid> make_tiles_grid();
std::unique_ptr<InventoryGrid> make_plants_grid();
std::unique_ptr<InventoryGrid> make_animals_grid();
std::unique_ptr<InventoryGrid> make_resources_grid();
std::unique_ptr<InventoryGrid> make_decorations_grid();

std::unique_ptr<ShopCard> make_tiles_card(std::string name, std::shared_ptr<ItemDefinition> item,
                                          std::int64_t quantity);
std::unique_ptr<ShopCard> make_plants_card(std::string name, std::shared_ptr<ItemDefinition> item,
                                           std::int64_t quantity);
std::unique_ptr<ShopCard> make_animals_card(std::string name, std::shared_ptr<ItemDefinition> item,
                                            std::int64_t quantity);
std::unique_ptr<ShopCard> make_feeds_card(std::string name, std::shared_ptr<ItemDefinition> item,
                                          std::int64_t quantity);
std::unique_ptr<ShopCard> make_decorations_card(std::string name,
                                                std::shared_ptr<ItemDefinition> item,
                                                std::int64_t quantity);

}  // namespace game
