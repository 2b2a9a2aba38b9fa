/*
 * Puts animals on the farm and keeps their records in the save. Placing takes one from the
 * inventory, adds a child node and writes its record inside one file transaction; loading goes
 * through the farm's records and builds the same kind of node from each one it can use. Both ways
 * start from make_animal and end with the animal's cell in the block placer's occupied_cells. A
 * record holds a cell, not the exact point, so a restored animal stands at the centre of its cell.
 */
#include "OthersFunction/AnimalsPlacing.h"

#include <algorithm>
#include <set>

#include "Animals/AnimalAbstract.h"
#include "Animals/AnimalRecord.h"
#include "CustomResourceScripts/PlacingAnimal.h"
#include "GUI/AnimalPopUpBoard.h"
#include "GUI/AwaySummary.h"
#include "GUI/Toast.h"
#include "Game.h"
#include "GameLevel/WallBody.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/DamagedRecord.h"
#include "GlobalAccess/FileTransaction.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Inventorymanager.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "OthersFunction/BlockTilesPlacing.h"
#include "engine/core/SceneTree.h"
#include "engine/tilemap/TileMap.h"

namespace game {
namespace {

bool holds(const std::vector<CellPos>& cells, const CellPos& c) {
  return std::find(cells.begin(), cells.end(), c) != cells.end();
}

// What the catch-up of a restored animal found, each with the moment it happened.
void tell_away(AwaySummary& away, const AnimalRecord& record, const AnimalNeeds& caught_up,
               double now) {
  using Happening = AwaySummary::Happening;
  // record_of stamps the hunger time with the moment of the save, so it tells when the animal was
  // last seen. A record without one reports no such moment.
  if (record.last_hunger_update_time) away.seen_at(*record.last_hunger_update_time);
  // One note however many days went by: an age of 3 in the record and 5 after the catch-up gives a
  // single AnimalAged, dated with the latest age update.
  if (caught_up.day_age > record.day_age)
    away.note(Happening::AnimalAged, caught_up.last_age_update_time);
  // Asked of a copy: the animal's own first frame finds the produce as before. Waiting produce
  // is news whenever it came.
  AnimalNeeds probe = caught_up;
  if (probe.production_ready(now)) away.note(Happening::ProduceWaiting, now);
}

// The cell nearest to `cell` whose centre lies inside `room`; `cell` itself when it does.
CellPos nearest_inside(const engine::TileMap& map, const engine::Rect& room, CellPos cell) {
  // A room without area has no cell to move to, so the cell stays as it is.
  if (room.w <= 0.0f || room.h <= 0.0f) return cell;
  // The corner cells may have their centres outside the room, so each is stepped inwards if
  // needed. With cells 64 wide starting at 0 and a room from x 40 to 300, cell 0 (centre 32) gives
  // way to 1 and cell 4 (centre 288) stays, so -3 becomes 1 and 9 becomes 4. A centre on the near
  // edge counts as inside, one on the far edge does not.
  engine::Cell first = map.cell_at(room.position());
  engine::Cell last = map.cell_at({room.x + room.w, room.y + room.h});
  const engine::Vec2 first_centre = map.cell_center(first);
  const engine::Vec2 last_centre = map.cell_center(last);
  if (first_centre.x < room.x) ++first.x;
  if (first_centre.y < room.y) ++first.y;
  if (last_centre.x >= room.x + room.w) --last.x;
  if (last_centre.y >= room.y + room.h) --last.y;
  // In a room narrower than a cell, last can end up below first, and std::clamp is undefined for
  // bounds in the wrong order; the max keeps them ordered.
  return {std::clamp(cell.x, first.x, std::max(first.x, last.x)),
          std::clamp(cell.y, first.y, std::max(first.y, last.y))};
}

}  // namespace

AnimalsPlacing::AnimalsPlacing() : Node("AnimalsPlacing") {}

std::string AnimalsPlacing::unique_id(const PlacingAnimal& animalstats) const {
  Game& game = Game::of(*this);
  return game.saveloadmanager().unused_id("animals", animalstats.name, game.clock().ticks_ms());
}

std::unique_ptr<AnimalAbstract> AnimalsPlacing::make_animal(
    std::shared_ptr<PlacingAnimal> animalstats) const {
  auto animal = std::make_unique<AnimalAbstract>();
  animal->animalstats = std::move(animalstats);
  // A new animal ages from now on; load_animals_data replaces this time with the recorded one.
  animal->needs.last_age_update_time = Game::of(*this).clock().unix_time();
  AnimalPopUpBoard::attach(*animal);
  return animal;
}

void AnimalsPlacing::place_animals(const std::shared_ptr<PlacingAnimal>& animalstats) {
  if (!animalstats || animalstats->quantity <= 0 || animal_just_placed) return;
  FarmLevelContext& level = map_level::of(*this);
  Game& game = Game::of(*this);
  const engine::Vec2 pointer = from_frame(tree()->pointer_position());
  const engine::Cell at = level.tile_map().cell_at(pointer);
  const CellPos cell{at.x, at.y};
  BlockTilesPlacing& blocks = level.block_tiles_placing();
  if (holds(blocks.occupied_cells, cell) || holds(blocks.environment_cells, cell)) {
    game.console().print("Tile is occupied. Cannot place an animal here.");
    game.toast().refuse("This cell is already taken");
    return;
  }
  // The path is what load_animals_data finds the definition by, and save_animal_data writes no
  // record without it, so such an animal would be gone at the next visit.
  if (animalstats->resource_path.empty()) {
    game.console().print("Warning: animalstats resource path is empty. Cannot place the animal.");
    return;
  }
  // The inventory file and the save take the animal together or not at all.
  FileTransaction transaction(game);
  game.inventorymanager().inventory(ItemKind::animals).keep_in(transaction);
  // The list is copied here, before the new cell is added, so a refusal brings back exactly the
  // earlier cells. The flag can go back to plain false because the check at the top let only that
  // value through.
  transaction.on_refused([this, &blocks, occupied = blocks.occupied_cells] {
    blocks.occupied_cells = occupied;
    animal_just_placed = false;
  });
  auto made = make_animal(animalstats);
  made->unique_id = unique_id(*animalstats);
  made->set_name(made->unique_id);
  made->set_global_position(pointer);
  AnimalAbstract& animal = static_cast<AnimalAbstract&>(add_child(std::move(made)));
  // Registered once the animal exists. The handle gives null if the animal has been freed by then,
  // where a raw pointer would dangle.
  transaction.on_refused([placed = engine::NodeHandle<AnimalAbstract>(&animal)] {
    if (AnimalAbstract* a = placed.get()) a->remove_from_farm();
  });
  reduce_animal_inventory_quantity(*animalstats);
  blocks.occupied_cells.push_back(cell);
  animal_just_placed = true;
  // The record is written after the animal has its id and position, and before the commit, so that
  // the write is part of the transaction.
  save_animal_data(&animal);
  transaction.commit();
}

void AnimalsPlacing::reduce_animal_inventory_quantity(const PlacingAnimal& animalstats) {
  Game::of(*this).inventorymanager().inventory(ItemKind::animals).take_one(animalstats.name);
}

// Hunger and happiness are both stamped with the present, since the values stored beside them are
// the present ones; the next load catches up from that moment. Without a level or a tile map the
// cell stays 0, 0, and without a definition path and name are empty.
AnimalRecord AnimalsPlacing::record_of(const AnimalAbstract& animal) const {
  const double now = Game::of(*this).clock().unix_time();
  engine::Cell cell{0, 0};
  if (const FarmLevelContext* level = map_level::find_context(*this); level && level->tile_map)
    cell = level->tile_map().cell_at(animal.global_position());
  const AnimalNeeds& n = animal.needs;
  return AnimalRecord{
      .id = animal.unique_id,
      .position = {cell.x, cell.y},
      .animalstats = animal.animalstats ? animal.animalstats->resource_path : std::string(),
      .name = animal.animalstats ? animal.animalstats->name : std::string(),
      .happiness = n.happiness,
      .hunger = n.hunger,
      .day_age = n.day_age,
      .last_age_update_time = n.last_age_update_time,
      .last_production_time = n.last_production_time,
      .is_production_enabled = n.is_production_enabled,
      .production_interval = n.production_interval,
      .SECONDS_IN_A_DAY = n.SECONDS_IN_A_DAY,
      .last_hunger_update_time = now,
      .last_happiness_update_time = now,
      .petting_clicks = animal.get_petting_clicks(),
      .last_petting_time = animal.get_last_petting_time(),
  };
}

void AnimalsPlacing::save_animal_data(const AnimalAbstract* animal) {
  Game& game = Game::of(*this);
  if (animal == nullptr) {
    game.console().print("No animal instance found to save.");
    return;
  }
  if (!animal->animalstats || animal->animalstats->resource_path.empty()) return;
  // A sold animal's record is gone for good; a late save must not bring it back.
  if (animal->is_sold()) return;
  game.saveloadmanager().save_animal_data(game.get_global().farm_id, record_of(*animal).to_json());
}

const nlohmann::json& AnimalsPlacing::get_saved_animals_data() const {
  Game& game = Game::of(*this);
  return game.saveloadmanager().get_saved_animal_data(game.get_global().farm_id);
}

void AnimalsPlacing::load_animals_data() {
  Game& game = Game::of(*this);
  FarmLevelContext& level = map_level::of(*this);
  const double now = game.clock().unix_time();
  Saveloadmanager& saves = game.saveloadmanager();
  const std::string& farm_id = game.get_global().farm_id;
  saves.restoring("animals", farm_id);
  std::set<std::string> ids;
  // Counts every record, passed over or not, so the label in a report gives the record's place in
  // the list, starting from 1.
  std::size_t number = 0;
  // Read in place: an animal entering the level changes no record.
  for (const nlohmann::json& saved : get_saved_animals_data()) {
    ++number;
    std::string why;
    const std::optional<AnimalRecord> record = AnimalRecord::from_json(saved, &why);
    std::shared_ptr<PlacingAnimal> animalstats;
    if (record) {
      // The definition is looked up before the id is claimed. If the first of two records with the
      // same id names an unknown definition, it claims nothing and the second is still restored.
      animalstats = game.registry().load_as<PlacingAnimal>(record->animalstats);
      if (!animalstats)
        why = damaged_record::unknown_path(saved, "animalstats");
      else if (!ids.insert(record->id).second)
        why = "an earlier animal record has the same \"id\"";
    }
    // An empty `why` is the only sign of success, so from_json has to fill it whenever it returns
    // no record: the code below dereferences `record` without another test.
    if (!why.empty()) {
      saves.pass_over("animals", farm_id, saved,
                      damaged_record::label("animal", saved, "id", number), why);
      continue;
    }
    auto animal = make_animal(std::move(animalstats));
    // Older saves could leave a carried animal outside the level, to fall there at every entry.
    const CellPos cell =
        level.wall ? nearest_inside(level.tile_map(), level.wall().inside(), record->position)
                   : record->position;
    if (cell != record->position)
      game.console().print("Animal " + record->id + " was outside the farm at " +
                           record->position.text() + "; restored at " + cell.text() + ".");
    // The corrected cell goes to the animal alone; the record keeps its old position until the
    // animal is saved again.
    animal->set_global_position(level.tile_map().cell_center({cell.x, cell.y}));
    animal->unique_id = record->id;
    animal->set_name(record->id);
    AnimalNeeds& n = animal->needs;
    n.happiness = record->happiness;
    n.hunger = record->hunger;
    n.day_age = record->day_age;
    n.last_age_update_time = record->last_age_update_time;
    n.last_production_time = record->last_production_time;
    n.production_interval = record->production_interval;
    n.SECONDS_IN_A_DAY = record->SECONDS_IN_A_DAY;
    // Runs after the recorded values are in place, since it moves them on to the present. A
    // missing time counts as now, which means no time away for that need.
    n.catch_up(now, record->last_hunger_update_time.value_or(now),
               record->last_happiness_update_time.value_or(now));
    if (AwaySummary* away = level.away_summary.get()) tell_away(*away, *record, n, now);
    AnimalAbstract& placed = static_cast<AnimalAbstract&>(add_child(std::move(animal)));
    level.block_tiles_placing().occupied_cells.push_back(cell);
    placed.set_petting_clicks(record->petting_clicks.value_or(0));
    // Without a recorded time this is -28800 seconds, so the full 8 hours have passed even when
    // the clock reads 0.
    placed.set_last_petting_time(record->last_petting_time.value_or(-COOLDOWN_TIME));
  }
}

}  // namespace game
