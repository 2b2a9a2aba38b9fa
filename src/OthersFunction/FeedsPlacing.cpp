/*
 * Puts animal feed on the farm, records it in the save and brings it back when the farm is loaded.
 * Placing creates a node, takes one item from the inventory, marks the cell in the block placer's
 * list and saves a record, all within one FileTransaction. Loading first sorts out which records
 * are usable, then either restores each as a node or drops it as expired. The shared occupied
 * cells belong to BlockTilesPlacing, so feed and blocks keep off each other.
 */
#include "OthersFunction/FeedsPlacing.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

#include "CustomResourceScripts/ResourcesProduce.h"
#include "GUI/AwaySummary.h"
#include "GUI/Toast.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/DamagedRecord.h"
#include "GlobalAccess/FileTransaction.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Inventorymanager.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "OthersFunction/BlockTilesPlacing.h"
#include "ResourcesProduce/FoodFedAbstract.h"
#include "engine/core/SceneTree.h"
#include "engine/tilemap/TileMap.h"

namespace game {
namespace {

bool holds(const std::vector<CellPos>& cells, const CellPos& c) {
  return std::find(cells.begin(), cells.end(), c) != cells.end();
}

std::string seconds_text(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", seconds);
  return text;
}

}  // namespace

FeedsPlacing::FeedsPlacing() : Node("FeedsPlacing") {}

std::string FeedsPlacing::food_unique_id(const ResourcesProduce& statsfeed) const {
  Game& game = Game::of(*this);
  return game.saveloadmanager().unused_id("feeds", statsfeed.name, game.clock().ticks_ms());
}

std::unique_ptr<FoodFedAbstract> FeedsPlacing::make_feed(
    std::shared_ptr<ResourcesProduce> statsfeed) const {
  auto feed = std::make_unique<FoodFedAbstract>();
  feed->statsfeed = std::move(statsfeed);
  return feed;
}

// A null or used-up item or a set pace flag ends this quietly; a taken cell shows a toast. Both
// happen before anything has changed.
void FeedsPlacing::place_foods(const std::shared_ptr<ResourcesProduce>& statsfeed) {
  if (!statsfeed || statsfeed->quantity <= 0 || food_just_placed) return;
  FarmLevelContext& level = map_level::of(*this);
  const engine::Vec2 pointer = from_frame(tree()->pointer_position());
  const engine::Cell at = level.tile_map().cell_at(pointer);
  const CellPos cell{at.x, at.y};
  BlockTilesPlacing& blocks = level.block_tiles_placing();
  if (holds(blocks.occupied_cells, cell) || holds(blocks.environment_cells, cell)) {
    Game::of(*this).toast().refuse("This spot is taken: put the feed on free ground");
    return;
  }

  // The inventory file and the save take the feed together or not at all.
  FileTransaction transaction(Game::of(*this));
  Game::of(*this).inventorymanager().inventory(ItemKind::resources).keep_in(transaction);
  // `blocks` is held by reference but its list by value, so the handler writes the old list back
  // into the live placer. The flag can simply become false, because the guard at the top let no
  // other value through.
  transaction.on_refused([this, &blocks, occupied = blocks.occupied_cells] {
    blocks.occupied_cells = occupied;
    food_just_placed = false;
  });
  auto made = make_feed(statsfeed);
  made->feedtype = statsfeed->feedtype;
  // The id serves as both the node's name and the record's key, so it is settled before the feed
  // enters the tree and is saved.
  made->food_unique_id = food_unique_id(*statsfeed);
  made->set_name(made->food_unique_id);
  // The feed lies exactly at the pointer, but its record holds just the cell; after loading it
  // lies at the cell's centre instead.
  made->set_global_position(pointer);
  auto& feed = static_cast<FoodFedAbstract&>(add_child(std::move(made)));
  // Gone at once, before a step of this frame could land it or feed it to an animal.
  transaction.on_refused([this, placed = engine::NodeHandle<FoodFedAbstract>(&feed)] {
    // The handle is asked again at refusal time, because the feed may be gone by then.
    if (FoodFedAbstract* f = placed.get()) remove_child(*f);
  });
  // The inventory gives up the item before the save takes the record; commit comes last, once both
  // changes are in the transaction.
  reduce_feed_inventory_quantity(*statsfeed);
  blocks.occupied_cells.push_back(cell);
  food_just_placed = true;
  save_feed_data(&feed);
  transaction.commit();
}

void FeedsPlacing::reduce_feed_inventory_quantity(const ResourcesProduce& statsfeed) {
  Game::of(*this).inventorymanager().inventory(ItemKind::resources).take_one(statsfeed.name);
}

// Without a level context or a tile map the position falls back to cell (0, 0). The definition is
// stored by its load path, which loading uses to find it again.
FeedRecord FeedsPlacing::record_of(const FoodFedAbstract& feed) const {
  engine::Cell cell{0, 0};
  if (const FarmLevelContext* level = map_level::find_context(*this); level && level->tile_map)
    cell = level->tile_map().cell_at(feed.global_position());
  return FeedRecord{
      .id = feed.food_unique_id,
      .position = {cell.x, cell.y},
      .feedstats = feed.statsfeed ? feed.statsfeed->resource_path : std::string(),
      .type = feed.feedtype,
      .despawn_time = feed.despawn_time,
      .placed_time = feed.placed_time,
  };
}

void FeedsPlacing::save_feed_data(const FoodFedAbstract* feed) {
  Game& game = Game::of(*this);
  if (feed == nullptr) {
    game.console().print("No feed instance found to save.");
    return;
  }
  // An eaten or expired feed's record is gone for good; a late save must not bring it back.
  if (feed->is_removed()) return;
  game.saveloadmanager().save_feed_data(game.get_global().farm_id, record_of(*feed).to_json());
}

const nlohmann::json& FeedsPlacing::get_saved_feed_data() const {
  Game& game = Game::of(*this);
  return game.saveloadmanager().get_saved_feed_data(game.get_global().farm_id);
}

// Works in two passes. The first checks records against the registry and each other, the second
// builds feeds and removes expired records. Removing during the first pass would change the list
// being walked.
void FeedsPlacing::load_feed_data() {
  Game& game = Game::of(*this);
  const FarmLevelContext& level = map_level::of(*this);
  // Read once, so that all feeds are measured against the same moment.
  const double now = game.clock().unix_time();
  AwaySummary* away = level.away_summary.get();
  Saveloadmanager& saves = game.saveloadmanager();
  const std::string& farm_id = game.get_global().farm_id;
  saves.restoring("feeds", farm_id);
  // All read before any is restored: expired records leave the list during the pass.
  std::vector<std::pair<FeedRecord, std::shared_ptr<ResourcesProduce>>> records;
  std::set<std::string> ids;
  std::size_t number = 0;
  for (const nlohmann::json& saved : get_saved_feed_data()) {
    ++number;
    std::string why;
    auto record = FeedRecord::from_json(saved, &why);
    std::shared_ptr<ResourcesProduce> statsfeed;
    if (record) {
      statsfeed = game.registry().load_as<ResourcesProduce>(record->feedstats);
      // The id is entered in the set only when the definition was found, so a record with an
      // unknown path does not block a later good one with the same id.
      if (!statsfeed)
        why = damaged_record::unknown_path(saved, "feedstats");
      else if (!ids.insert(record->id).second)
        why = "an earlier feed record has the same \"id\"";
    }
    if (!why.empty()) {
      saves.pass_over("feeds", farm_id, saved, damaged_record::label("feed", saved, "id", number),
                      why);
      continue;
    }
    records.emplace_back(std::move(*record), std::move(statsfeed));
  }
  for (auto& [record, statsfeed] : records) {
    auto feed = make_feed(std::move(statsfeed));
    feed->set_global_position(level.tile_map().cell_center({record.position.x, record.position.y}));
    feed->food_unique_id = record.id;
    feed->set_name(record.id);
    // The record's own type, for this feed alone: the shared definition keeps its own.
    feed->feedtype = record.type;
    // The saved times go in before add_child, as the timer that starts there depends on them.
    feed->despawn_time = record.despawn_time;
    feed->placed_time = record.placed_time;
    const double elapsed = now - record.placed_time;
    // Reported ahead of the expiry test, so expired and surviving feeds both count.
    if (away != nullptr) away->seen_at(record.placed_time);
    // A feed placed at 1000 with a despawn_time of 300 is expired when now is 1300, since 300 >=
    // 300, and is noted as gone at 1300, however much later the farm is loaded. At 1299 it is
    // still restored.
    if (elapsed >= record.despawn_time) {
      game.console().print("Feed expired while away: " + record.id);
      if (away != nullptr)
        away->note(AwaySummary::Happening::FeedExpired, record.placed_time + record.despawn_time);
      // The expired feed never joined the tree, so dropping its record is enough; the unique_ptr
      // frees the node on `continue`.
      game.saveloadmanager().remove_feed_data(game.get_global().farm_id, record.id);
      continue;
    }
    // Its despawn timer starts as it enters, with the lifetime left; its cell stays free.
    const FoodFedAbstract& restored = static_cast<FoodFedAbstract&>(add_child(std::move(feed)));
    game.console().print("Feed restored: " + record.id + ", " +
                         seconds_text(restored.lifetime_left()) + " s left");
  }
}

}  // namespace game
