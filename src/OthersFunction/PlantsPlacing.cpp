/*
 * Plants, cuts, saves and restores the plants of a farm, one to a cell. occupied_cells decides
 * whether a cell is free, while plant_at finds the plant itself among the children, so both must
 * change together. Planting and cutting run inside a FileTransaction: a refused planting is undone
 * by a callback, and cutting touches the plant only after the commit. At level start
 * load_crops_data checks the whole list of records first and then restores the accepted ones,
 * comparing each record with its plant after the catch-up to tell the player what happened
 * meanwhile.
 */
#include "OthersFunction/PlantsPlacing.h"

#include <algorithm>
#include <vector>

#include "CustomResourceScripts/PlacingPlants.h"
#include "GUI/AwaySummary.h"
#include "GUI/Toast.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/DamagedRecord.h"
#include "GlobalAccess/FileTransaction.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Inventorymanager.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "OthersFunction/CropRecord.h"
#include "Plants/PlantsAbstract.h"
#include "engine/core/RealText.h"
#include "engine/core/SceneTree.h"
#include "engine/tilemap/TileMap.h"

namespace game {
namespace {

constexpr const char* plant_property = "can_place_plants";
constexpr engine::Color planted_color = engine::Color::rgb(0x7a5232);

bool holds(const std::vector<CellPos>& cells, const CellPos& c) {
  return std::find(cells.begin(), cells.end(), c) != cells.end();
}

// The shortest text that reads back as the same number: 45.5, 100, 1780315200.25.
std::string number_text(double value) { return engine::write_real(value); }

// The Unix second at which the recorded plant ripened or will ripen.
double ripe_at(const CropRecord& record, const PlantsAbstract& plant) {
  // The sum begins at the recorded stage, so planting_time is taken as the moment that stage
  // began. With planting_time 1000 and 60 and 90 seconds left in the stages before maturity, the
  // result is 1150. A record already mature gives planting_time itself, and a negative stage
  // counts as 0 to keep the index valid.
  const auto times = PlantsAbstract::stage_times(*plant.statsplants);
  double at = record.planting_time;
  for (int i = std::max(record.current_stage, 0); i < static_cast<int>(GrowthStage::MATURE_PLANT);
       ++i)
    at += static_cast<double>(times[static_cast<std::size_t>(i)]);
  return at;
}

// What the catch-up of a restored plant found, each with the moment it happened.
void tell_away(AwaySummary& away, const CropRecord& record, const PlantsAbstract& plant) {
  using Happening = AwaySummary::Happening;
  away.seen_at(record.last_hydration_time);
  const double rate = plant.hydration_decay_rate;
  if (plant.is_dead && !record.is_dead && rate > 0.0) {
    // Hydration falls by `rate` each second from the recorded level, so a plant at 50 with rate
    // 0.5, last updated at 1000, reaches zero at 1100. Had it ripened by then, a ripe crop was
    // lost rather than a growing plant. The test for a positive rate above keeps the division
    // valid.
    const double died_at = record.last_hydration_time + record.hydration / rate;
    away.note(
        ripe_at(record, plant) <= died_at ? Happening::RipeCropWithered : Happening::PlantDied,
        died_at);
  } else if (plant.is_dry && !record.is_dry && rate > 0.0)
    away.note(Happening::PlantDried,
              record.last_hydration_time + (record.hydration - PlantsAbstract::dry_level) / rate);
  // A plant that ripened during the absence gets this note and the next one; one that was already
  // ripe in its record gets only the next.
  if (!plant.is_dead && plant.current_stage == GrowthStage::MATURE_PLANT &&
      record.current_stage != static_cast<int>(GrowthStage::MATURE_PLANT))
    away.note(Happening::CropMatured, ripe_at(record, plant));
  if (!plant.is_dead && plant.current_stage == GrowthStage::MATURE_PLANT)
    away.note(Happening::CropWaiting, Game::of(away).clock().unix_time());
}

}  // namespace

// Without a tile map the answer is a default CellPos, so callers that need a real cell have to
// check the map themselves, as place_plants does.
CellPos PlantsPlacing::cell_at(engine::Vec2 point) const {
  const engine::TileMap* map = map_level::of(*this).tile_map.get();
  if (map == nullptr) return {};
  const engine::Cell c = map->cell_at(point);
  return {c.x, c.y};
}

// A harvested plant or one queued for deletion can still be among the children, so it is skipped
// and its cell reads as empty.
PlantsAbstract* PlantsPlacing::plant_at(const CellPos& cell) const {
  for (const auto& child : children()) {
    auto* plant = dynamic_cast<PlantsAbstract*>(child.get());
    if (plant != nullptr && !plant->is_harvested() && !plant->is_queued_for_deletion() &&
        plant->cell() == cell)
      return plant;
  }
  return nullptr;
}

// A cell that is not in the list is ignored, so freeing the same cell twice does no harm.
void PlantsPlacing::free_cell(const CellPos& cell) {
  const auto at = std::find(occupied_cells.begin(), occupied_cells.end(), cell);
  if (at != occupied_cells.end()) occupied_cells.erase(at);
}

std::unique_ptr<PlantsAbstract> PlantsPlacing::create_plant(
    std::shared_ptr<PlacingPlants> plantstats, const CellPos& cell) const {
  auto plant = std::make_unique<PlantsAbstract>("Plant" + cell.text());
  plant->statsplants = std::move(plantstats);
  // The standing point is global and the plant will be a child of this placer, hence the
  // subtraction. Without a map the plant keeps its default position.
  if (const engine::TileMap* map = map_level::of(*this).tile_map.get())
    plant->set_position(map->standing_point({cell.x, cell.y}) - global_position());
  return plant;
}

// The checks run before anything changes. A missing map or seed, an empty stack or a planting
// already done in this press is refused silently; an occupied cell or the wrong ground is
// explained in a toast.
bool PlantsPlacing::place_plants(const std::shared_ptr<PlacingPlants>& plantstats) {
  const engine::TileMap* map = map_level::of(*this).tile_map.get();
  if (map == nullptr || !plantstats || plantstats->quantity <= 0 || plant_just_planted)
    return false;
  const CellPos cell = cell_at(from_frame(tree()->pointer_position()));
  if (holds(occupied_cells, cell)) {
    Game::of(*this).toast().refuse("A plant already grows here");
    return false;
  }
  // The seed's definition names the tile layer whose property is tested, so the same cell may suit
  // one seed and not another.
  const int layer = static_cast<int>(plantstats->tile_layer_index);
  if (!map->tile_bool(layer, {cell.x, cell.y}, plant_property)) {
    Game::of(*this).toast().refuse("Seeds grow on mud tiles");
    return false;
  }

  // The inventory and the save take the seed together or not at all.
  FileTransaction transaction(Game::of(*this));
  // The inventory joins the transaction before commit_planting takes the seed from it, so that a
  // refusal can give the seed back.
  Game::of(*this).inventorymanager().inventory(ItemKind::plants).keep_in(transaction);
  // Its start step runs as it is added: the record written below holds its first update.
  auto& plant = static_cast<PlantsAbstract&>(add_child(create_plant(plantstats, cell)));
  // The list and the flag are copied here, before the two lines below change them; registered any
  // later, the callback would put back a state in which the cell is still taken. The plant is held
  // by a handle and tested, since it may be gone by the time the callback runs.
  transaction.on_refused([this, planted = engine::NodeHandle<PlantsAbstract>(&plant),
                          cells = occupied_cells, flag = plant_just_planted] {
    if (planted) {
      planted->hide();
      planted->queue_free();
    }
    occupied_cells = cells;
    plant_just_planted = flag;
  });
  occupied_cells.push_back(cell);
  plant_just_planted = true;
  commit_planting(*plantstats, cell, plant);
  if (!transaction.commit()) return false;
  // Soil flies up where the seed went in, as for a placed block.
  Game& game = Game::of(*this);
  const engine::Vec2 at = map->to_frame(map->cell_center({cell.x, cell.y}));
  game.answer(at, "+1", engine::Color::rgb(0xffffff));
  game.puff(at, planted_color);
  return true;
}

void PlantsPlacing::commit_planting(PlacingPlants& plantstats, const CellPos& cell,
                                    const PlantsAbstract& plant) {
  reduce_plant_inventory_quantity(plantstats);
  save_crop_data(cell, plant);
}

bool PlantsPlacing::remove_plants() {
  const CellPos cell = cell_at(from_frame(tree()->pointer_position()));
  if (plant_just_removed) return false;
  // The cell must be listed and also hold a living plant; if either is lacking, the refusal below
  // is given.
  PlantsAbstract* plant = holds(occupied_cells, cell) ? plant_at(cell) : nullptr;
  if (plant == nullptr) {
    Game::of(*this).toast().refuse("No plant here to cut");
    return false;
  }
  // The record goes first: a refused write leaves the plant standing.
  FileTransaction transaction(Game::of(*this));
  remove_crop_data(cell);
  if (!transaction.commit()) return false;
  // queue_free is deferred, but the cell is free at once: it leaves the list here, and plant_at
  // skips a plant queued for deletion.
  free_cell(cell);
  plant->hide();
  plant->queue_free();
  plant_just_removed = true;
  return true;
}

void PlantsPlacing::save_crop_data(const CellPos& position, const PlantsAbstract& plant) {
  Game& game = Game::of(*this);
  // Hydration and last_hydration_time belong together: tell_away works out when a plant dried or
  // died from this pair, so one must not be saved without the other. The definition is stored as
  // its load path, which restore gives to the registry.
  const CropRecord record{
      .position = position,
      .statsplants = plant.statsplants ? plant.statsplants->resource_path : std::string(),
      .hydration = plant.hydration,
      .is_dry = plant.is_dry,
      .is_dead = plant.is_dead,
      .current_stage = static_cast<int>(plant.current_stage),
      .planting_time = plant.planting_time,
      .last_hydration_time = plant.last_hydration_time,
      .type = plant.statsplants ? plant.statsplants->type : std::string(),
  };
  game.saveloadmanager().save_crop_data(game.get_global().farm_id, record.to_json());
}

void PlantsPlacing::remove_crop_data(const CellPos& position) {
  Game& game = Game::of(*this);
  game.saveloadmanager().remove_crop_data(game.get_global().farm_id, position);
}

const nlohmann::json& PlantsPlacing::get_saved_crops_data() const {
  Game& game = Game::of(*this);
  return game.saveloadmanager().get_saved_crop_data(game.get_global().farm_id);
}

void PlantsPlacing::load_crops_data() {
  Game& game = Game::of(*this);
  Saveloadmanager& saves = game.saveloadmanager();
  const std::string& farm_id = game.get_global().farm_id;
  saves.restoring("crops", farm_id);
  // All read before any is restored: a plant that dies in its catch-up removes its record from
  // the list read. The definitions are held meanwhile, so restoring finds each loaded.
  std::vector<CropRecord> records;
  std::vector<std::shared_ptr<PlacingPlants>> held;
  std::vector<CellPos> cells;
  std::size_t number = 0;
  for (const nlohmann::json& stored : get_saved_crops_data()) {
    ++number;
    std::string why;
    auto record = CropRecord::from_json(stored, &why);
    if (record) {
      // A definition that fails to load leaves a null entry in `held`, which nothing reads after
      // the test below.
      held.push_back(game.registry().load_as<PlacingPlants>(record->statsplants));
      if (!held.back())
        why = damaged_record::unknown_path(stored, "statsplants");
      else if (holds(cells, record->position))
        why = "an earlier crop record stands on that cell";
    }
    // `why` alone decides whether the record is used, so every failure has to leave a reason in
    // it; otherwise an empty record would be dereferenced below.
    if (!why.empty()) {
      saves.pass_over("crops", farm_id, stored,
                      damaged_record::label("crop", stored, "position", number), why);
      continue;
    }
    // Only an accepted record claims its cell. If the first of two records on a cell has an
    // unknown definition, the second is still restored.
    cells.push_back(record->position);
    records.push_back(std::move(*record));
  }
  for (const CropRecord& record : records) restore(record);
}

void PlantsPlacing::restore(const CropRecord& record) {
  Game& game = Game::of(*this);
  auto plantstats = game.registry().load_as<PlacingPlants>(record.statsplants);
  if (!plantstats) return;
  auto made = create_plant(std::move(plantstats), record.position);
  // The saved state has to be in place before add_child, because the start step counts the time
  // away from these values.
  made->hydration = record.hydration;
  made->is_dry = record.is_dry;
  made->is_dead = record.is_dead;
  made->current_stage = static_cast<GrowthStage>(record.current_stage);
  made->planting_time = record.planting_time;
  made->last_hydration_time = record.last_hydration_time;
  // The cell is listed before the plant enters: a plant that dies in its start step frees the
  // cell, and listing it afterwards would leave the cell taken with nothing on it.
  occupied_cells.push_back(record.position);
  // The start step catches up on the time away; a plant that dies in it frees its cell and
  // removes its record.
  auto& plant = static_cast<PlantsAbstract&>(add_child(std::move(made)));
  // `record` still holds the state before the catch-up and `plant` the state after it, so this
  // comparison works only once add_child has run. A plant that died is queued, not yet deleted,
  // and can still be read.
  if (AwaySummary* away = map_level::of(*this).away_summary.get()) tell_away(*away, record, plant);
  if (!plant.is_queued_for_deletion()) plant.update_plant_sprite();
  game.console().print("Loaded hydration:" + number_text(plant.hydration));
  game.console().print("Loaded last_hydration_time:" + number_text(plant.last_hydration_time));
}

void PlantsPlacing::reduce_plant_inventory_quantity(PlacingPlants& plantstats) {
  Game::of(*this).inventorymanager().inventory(ItemKind::plants).take_one(plantstats.name);
}

}  // namespace game
