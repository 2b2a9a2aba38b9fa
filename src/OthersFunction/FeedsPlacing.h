#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "ResourcesProduce/FeedRecord.h"
#include "engine/core/Node.h"

namespace game {

class FoodFedAbstract;
class ResourcesProduce;

// The level's feed placer: puts a piece of feed from the resources inventory where the player
// taps while that grid is in use mode, keeps one FeedRecord per feed of the current farm in the
// save store, and brings back the farm's feed whose lifetime has not run out when the level
// starts, each with the time it has left. The feed are its children. Main loop only; it must
// start after the block placer, whose occupancy list it adds to.
class FeedsPlacing final : public engine::Node {
 public:
  FeedsPlacing();

  // Set after every placement and by the resources slot after every use; while set, no feed is
  // placed. The slot clears it when the press ends.
  bool food_just_placed = false;

  // Puts one feed of `statsfeed` down at the pointer, or refuses silently and changes nothing.
  void place_foods(const std::shared_ptr<ResourcesProduce>& statsfeed);
  // "Chicken Feed_53210": the name and the program's milliseconds, counted on while a feed of
  // any farm in the save already has the id.
  std::string food_unique_id(const ResourcesProduce& statsfeed) const;
  // Writes the feed's record (replacing the one of its id). Null: "No feed instance found to
  // save."
  void save_feed_data(const FoodFedAbstract* feed);
  // The record the feed's state makes now.
  FeedRecord record_of(const FoodFedAbstract& feed) const;
  const nlohmann::json& get_saved_feed_data() const;
  // Brings back the farm's feed; the records of expired feed go, damaged ones stay untouched.
  void load_feed_data();
  // Takes one feed of that name out of the resources grid.
  void reduce_feed_inventory_quantity(const ResourcesProduce& statsfeed);

  std::string class_name() const override { return "FeedsPlacing"; }

 private:
  // A new feed of `statsfeed`, not yet in the tree.
  std::unique_ptr<FoodFedAbstract> make_feed(std::shared_ptr<ResourcesProduce> statsfeed) const;
};

}  // namespace game
