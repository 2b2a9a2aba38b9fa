#include "OthersFunction/PickupKeeper.h"

#include <cmath>
#include <memory>
#include <vector>

#include "CustomResourceScripts/ItemDefinition.h"
#include "CustomResourceScripts/PlacingPlants.h"
#include "CustomResourceScripts/ResourcesProduce.h"
#include "Game.h"
#include "GameLevel/FarmLevelContext.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "OthersFunction/AnimalsPlacing.h"
#include "OthersFunction/PlantsPlacing.h"
#include "Plants/CropsAbstract.h"
#include "ResourcesProduce/ResourcesProduceAbstract.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/Body.h"

namespace game {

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
  id_ = game.saveloadmanager().unused_id("pickups", item.name, game.clock().ticks_ms());
  item_ = item.resource_path;
  amount_ = amount;
  write(pickup);
}

void PickupKeeper::watch(const engine::Node& pickup, const engine::Body& body, double dt) {
  if (id_.empty() || !body.valid()) return;
  const engine::Vec2 v = body.velocity();
  if (std::hypot(v.x, v.y) >= rest_speed) {
    still_ = 0.0;
    return;
  }
  still_ += dt;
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
  engine::Node& plants = level.plants_placing();
  Game& game = Game::of(plants);
  // All read first: nothing below changes the list, but a pickup entering may.
  std::vector<PickupRecord> records;
  for (const nlohmann::json& saved :
       game.saveloadmanager().get_saved_pickup_data(game.get_global().farm_id))
    if (auto record = PickupRecord::from_json(saved)) records.push_back(std::move(*record));
  for (const PickupRecord& record : records) {
    std::unique_ptr<engine::Node> made;
    engine::Node* under = nullptr;
    if (record.kind == PickupRecord::crop) {
      auto crop = std::make_unique<CropsAbstract>();
      crop->statscrops = game.registry().load_as<PlacingPlants>(record.item);
      if (!crop->statscrops) continue;
      crop->weight = record.amount;
      crop->keeper().restore(record);
      made = std::move(crop);
      under = &plants;
    } else if (record.kind == PickupRecord::produce) {
      auto produce = std::make_unique<ResourcesProduceAbstract>();
      produce->statsresources = game.registry().load_as<ResourcesProduce>(record.item);
      if (!produce->statsresources) continue;
      produce->quantity = record.amount;
      produce->keeper().restore(record);
      made = std::move(produce);
      under = &level.animals_placing();
    } else {
      continue;
    }
    made->set_position(record.position - under->global_position());
    under->add_child(std::move(made));
    game.console().print("Pickup restored: " + record.id);
  }
}

}  // namespace game
