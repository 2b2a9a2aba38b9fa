/*
 * Keeps the saved record of a pickup in step with where it lies, and rebuilds pickups from those
 * records when a farm starts. A new pickup gets its id and first record through drops; watch
 * rewrites that record under the same id once the body has come to rest elsewhere, and forget
 * removes it on collection. restore fills the same fields from a record without writing, which
 * restore_all uses before it hands the pickups to their placers. A keeper whose id_ is still empty
 * has no record, so watch and forget do nothing for it.
 */
#include "OthersFunction/PickupKeeper.h"

#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "CustomResourceScripts/ItemDefinition.h"
#include "CustomResourceScripts/PlacingPlants.h"
#include "CustomResourceScripts/ResourcesProduce.h"
#include "Game.h"
#include "GameLevel/FarmLevelContext.h"
#include "GlobalAccess/DamagedRecord.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "OthersFunction/AnimalsPlacing.h"
#include "OthersFunction/PlantsPlacing.h"
#include "Plants/CropsAbstract.h"
#include "ResourcesProduce/ResourcesProduceAbstract.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/Body.h"

namespace game {

namespace {

// The pickup a record brings back, still and where it lay, with the placer it goes under; none
// when its definition no longer loads.
std::pair<std::unique_ptr<engine::Node>, engine::Node*> make_pickup(Game& game,
                                                                    FarmLevelContext& level,
                                                                    const PickupRecord& record) {
  // PickupRecord::from_json lets through two kinds only, so what is not a crop here is a produce.
  // The keeper is restored before the node enters the tree, because CropsAbstract::ready asks
  // restored() to decide whether to draw a weight and write a new record.
  if (record.kind == PickupRecord::crop) {
    auto crop = std::make_unique<CropsAbstract>();
    crop->statscrops = game.registry().load_as<PlacingPlants>(record.item);
    if (!crop->statscrops) return {};
    crop->weight = record.amount;
    crop->keeper().restore(record);
    return {std::move(crop), &level.plants_placing()};
  }
  auto produce = std::make_unique<ResourcesProduceAbstract>();
  produce->statsresources = game.registry().load_as<ResourcesProduce>(record.item);
  if (!produce->statsresources) return {};
  produce->quantity = record.amount;
  produce->keeper().restore(record);
  return {std::move(produce), &level.animals_placing()};
}

}  // namespace

// recorded_at_ comes from the record, so watch leaves the record alone until the pickup rests more
// than 0.5 units from it.
void PickupKeeper::restore(const PickupRecord& record) {
  restored_ = true;
  id_ = record.id;
  item_ = record.item;
  amount_ = record.amount;
  recorded_at_ = record.position;
}

void PickupKeeper::drops(const engine::Node& pickup, const ItemDefinition& item,
                         std::int64_t amount) {
  Game& game = Game::of(pickup);
  // The id, item and amount are set before write, which builds the record from these fields.
  id_ = game.saveloadmanager().unused_id("pickups", item.name, game.clock().ticks_ms());
  item_ = item.resource_path;
  amount_ = amount;
  write(pickup);
}

void PickupKeeper::watch(const engine::Node& pickup, const engine::Body& body, double dt) {
  if (id_.empty() || !body.valid()) return;
  const engine::Vec2 v = body.velocity();
  // One frame at rest_speed or faster starts the count again, so a bounce that slows briefly at
  // its top is not taken for rest. With frames of 0.1 s, about five slow ones in a row are needed.
  if (std::hypot(v.x, v.y) >= rest_speed) {
    still_ = 0.0;
    return;
  }
  still_ += dt;
  // write moves recorded_at_ to the present place, so the distance is 0 on the next frame and a
  // resting pickup is not written again and again.
  if (still_ < rest_seconds || pickup.global_position().distance_to(recorded_at_) <= 0.5f) return;
  Saveloadmanager::Coalesced later(Game::of(pickup).saveloadmanager(), *pickup.tree(),
                                   rest_save_delay);
  write(pickup);
}

void PickupKeeper::forget(const engine::Node& pickup) {
  if (id_.empty()) return;
  Game& game = Game::of(pickup);
  game.saveloadmanager().remove_pickup_data(game.get_global().farm_id, id_);
}

void PickupKeeper::write(const engine::Node& pickup) {
  Game& game = Game::of(pickup);
  recorded_at_ = pickup.global_position();
  const PickupRecord record{
      .id = id_, .kind = kind_, .item = item_, .amount = amount_, .position = recorded_at_};
  game.saveloadmanager().save_pickup_data(game.get_global().farm_id, record.to_json());
}

void PickupKeeper::restore_all(FarmLevelContext& level) {
  if (!level.plants_placing || !level.animals_placing) return;
  Game& game = Game::of(level.plants_placing());
  Saveloadmanager& saves = game.saveloadmanager();
  const std::string& farm_id = game.get_global().farm_id;
  saves.restoring("pickups", farm_id);
  // All read before any enters.
  std::vector<std::pair<std::unique_ptr<engine::Node>, engine::Node*>> made;
  // An id counts as taken even if its definition then fails to load, so a later record with that
  // id is passed over as a duplicate.
  std::set<std::string> ids;
  std::size_t number = 0;
  for (const nlohmann::json& saved : saves.get_saved_pickup_data(farm_id)) {
    ++number;
    std::string why;
    const auto record = PickupRecord::from_json(saved, &why);
    std::pair<std::unique_ptr<engine::Node>, engine::Node*> pickup;
    if (record && !ids.insert(record->id).second) {
      why = "an earlier pickup record has the same \"id\"";
    } else if (record) {
      pickup = make_pickup(game, level, *record);
      if (!pickup.first) why = damaged_record::unknown_path(saved, "item");
    }
    if (!why.empty()) {
      saves.pass_over("pickups", farm_id, saved,
                      damaged_record::label("pickup", saved, "id", number), why);
      continue;
    }
    // Records hold global positions, while a child is placed relative to its parent: a record at
    // (300, 200) under a placer at (100, 50) gives (200, 150).
    pickup.first->set_position(record->position - pickup.second->global_position());
    made.push_back(std::move(pickup));
  }
  for (auto& [pickup, parent] : made) parent->add_child(std::move(pickup));
}

}  // namespace game
