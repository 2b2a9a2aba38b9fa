/*
 * Builds five JSON arrays of records for one farm and files each under its own section of the
 * save, keyed by the farm's id. A single pass over the grid fills blocks, crops and decorations
 * together, so every plant and decoration shares its cell with a mud block. Separate loops then
 * add the animals and the feed, and the save is touched only once all five arrays are complete.
 */
#include "HeavyFarmSave.h"

#include <string>

#include "Animals/AnimalRecord.h"
#include "GameLevel/CellPos.h"
#include "OthersFunction/DecorationRecord.h"
#include "Pumpkin.h"
#include "ResourcesProduce/FeedRecord.h"

namespace bench {
namespace {

// Each name also forms the animal's id prefix and its catalog file name, so it must match both.
constexpr const char* animals[] = {"Chicken", "Duck", "Pig", "Goat", "Sheep", "Cow"};
constexpr double day = 86'400.0;

}  // namespace

void add_heavy_farm(nlohmann::json& save_data, const std::string& farm, double now) {
  nlohmann::json blocks = nlohmann::json::array();
  nlohmann::json crops = nlohmann::json::array();
  nlohmann::json decorations = nlohmann::json::array();
  for (int y = 10; y < 30; ++y)
    for (int x = 0; x < 20; ++x) {
      const game::CellPos cell{x, y};
      blocks.push_back({{"position", cell.text()},
                        {"terrain_set_index", 0},
                        {"tile_layer_index", 1},
                        {"terrain_index", 0},
                        {"quantity", 1},
                        {"type", "Mud Tiles"}});
      // Rows 10 to 19 get crops and rows 20 to 24 decorations; rows 25 to 29 stay bare mud.
      if (y < 20)
        crops.push_back(pumpkin(cell, now));
      else if (y < 25)
        decorations.push_back(game::DecorationRecord{
            .position = cell,
            .statsdecorations = x % 2 == 0 ? "Catalog/Decorations/LampPost.json"
                                           : "Catalog/Decorations/WoodenFence.json",
            .type = x % 2 == 0 ? "Lights" : "Fences"}
                                  .to_json());
    }
  nlohmann::json herd = nlohmann::json::array();
  for (int i = 0; i < 50; ++i) {
    const std::string kind = animals[i % std::size(animals)];
    // The index keeps ids unique across repeated kinds and spreads the herd over rows 3, 5 and 7:
    // i = 45 gives "Goat_45" at column 5, row 7.
    herd.push_back(game::AnimalRecord{.id = kind + "_" + std::to_string(i),
                                      .position = {i % 20, 3 + 2 * (i / 20)},
                                      .animalstats = "Catalog/Animals/" + kind + ".json",
                                      .name = kind,
                                      .happiness = 80.0,
                                      .last_age_update_time = now,
                                      .last_production_time = now,
                                      .production_interval = day / 2,
                                      .SECONDS_IN_A_DAY = day,
                                      .last_hunger_update_time = now,
                                      .last_happiness_update_time = now,
                                      .petting_clicks = 0,
                                      .last_petting_time = now}
                       .to_json());
  }
  nlohmann::json feeds = nlohmann::json::array();
  for (int i = 0; i < 20; ++i) {
    // Even indices are hay and odd ones chicken feed, ten of each, one per column.
    const bool hay = i % 2 == 0;
    feeds.push_back(game::FeedRecord{
        .id = (hay ? "Hay Bale_" : "Chicken Feed_") + std::to_string(i),
        .position = {i, 31},
        .feedstats = hay ? "Catalog/Feed/BarnsFeed.json" : "Catalog/Feed/CoopsFeed.json",
        .type = hay ? "Barns Feed" : "Coops Feed",
        .despawn_time = day,
        .placed_time = now}
                        .to_json());
  }
  // Assignment replaces what the farm had in these sections, so a second call does not double it;
  // other farms keep their records.
  save_data["block_tiles"][farm] = std::move(blocks);
  save_data["crops"][farm] = std::move(crops);
  save_data["decorations"][farm] = std::move(decorations);
  save_data["animals"][farm] = std::move(herd);
  save_data["feeds"][farm] = std::move(feeds);
}

}  // namespace bench
