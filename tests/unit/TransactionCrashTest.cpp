// The player's actions interrupted by SIGKILL: after every kill the next start shows each action
// whole or not at all (the coins, and for tiles, seeds, chickens, feed and fences the pieces held
// and the things on the farm, for crops and eggs what was picked up and what lies on the ground,
// for chickens their pettings, collections, hunger and the coins of a sale, for plants their
// watering, and the farms of the farm list, agreeing with the actions that happened) and every
// file readable.
// Kills come at random instants among random actions (SKYACRE_TRANSACTION_KILLS of them, 40 by
// default), and at each file operation of each action kind in turn: the child is traced and
// killed as its n-th write, fsync, link, rename or unlink begins (every
// SKYACRE_TRANSACTION_KILL_STRIDE-th operation, 4 by default). The target transaction_kills runs
// 500 and every operation.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include "Animals/AnimalAbstract.h"
#include "CustomResourceScripts/PlacingPlants.h"
#include "CustomResourceScripts/ResourcesProduce.h"
#include "FarmActionTest.h"
#include "GUI/AnimalPopUpBoard.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Inventorymanager.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "MainMenu/AddFarmSlot.h"
#include "OthersFunction/AnimalsPlacing.h"
#include "OthersFunction/PickupRecord.h"
#include "OthersFunction/PlantsPlacing.h"
#include "Plants/CropsAbstract.h"
#include "Plants/PlantsAbstract.h"
#include "ResourcesProduce/FoodFedAbstract.h"
#include "ResourcesProduce/ResourcesProduceAbstract.h"
#include "WeatherSystem/RainDrop.h"
#include "engine/io/FileTransaction.h"

namespace {

using test::FarmActions;

// The five kinds of item, and the two pickups: the piece the harness holds of each and where the
// farm keeps them (a pickup's in the "pickups" list, under its kind, while it lies).
enum Kind { tiles, seeds, chickens, feed, fences, crops, eggs, kinds };
struct KindFiles {
  const char* name;
  const char* item;
  std::vector<game::InventoryRecord> game::Inventorymanager::*held;
  const nlohmann::json& (game::Saveloadmanager::*placed)(const std::string&) const;
  const char* pickup = nullptr;
};
const std::array<KindFiles, kinds> kind_files{{
    {"mud tiles", "Mud Tiles", &game::Inventorymanager::shared_tile_inventory,
     &game::Saveloadmanager::get_saved_blocks_data},
    {"seeds", "Lettuce Seed", &game::Inventorymanager::shared_plant_inventory,
     &game::Saveloadmanager::get_saved_crop_data},
    {"chickens", "Chicken", &game::Inventorymanager::shared_animal_inventory,
     &game::Saveloadmanager::get_saved_animal_data},
    {"feed", "Chicken Feed", &game::Inventorymanager::shared_resource_inventory,
     &game::Saveloadmanager::get_saved_feed_data},
    {"fences", "Wooden Fence", &game::Inventorymanager::shared_decoration_inventory,
     &game::Saveloadmanager::get_saved_decoration_data},
    {"grams of lettuce", "Lettuce", &game::Inventorymanager::shared_plant_inventory,
     &game::Saveloadmanager::get_saved_pickup_data, game::PickupRecord::crop},
    {"eggs", "Egg", &game::Inventorymanager::shared_resource_inventory,
     &game::Saveloadmanager::get_saved_pickup_data, game::PickupRecord::produce},
}};

// A hen whose record holds this hunger or more is hungry: hours away give it, a frame's steps
// never do.
constexpr double hungry_level = 1.0;

// What the files say, after a start: the coins, and of each kind the pieces held and the
// records of things on the farm; of the animals' records, the pettings they count, those
// collected from and the hungry; of the plants' records, those watered over the thirst level a
// new one starts at; the farm records.
struct Tally {
  long coins = 0;
  std::array<long, kinds> held{};
  std::array<long, kinds> placed{};
  long pettings = 0;
  long collected = 0;
  long hungry = 0;
  long watered = 0;
  long farms = 0;
  bool operator==(const Tally&) const = default;
  Tally operator+(const Tally& change) const {
    Tally t = *this;
    t.coins += change.coins;
    t.pettings += change.pettings;
    t.collected += change.collected;
    t.hungry += change.hungry;
    t.watered += change.watered;
    t.farms += change.farms;
    for (int k = 0; k < kinds; ++k) {
      t.held[k] += change.held[k];
      t.placed[k] += change.placed[k];
    }
    return t;
  }
};

std::ostream& operator<<(std::ostream& out, const Tally& t) {
  out << t.coins << " coins";
  for (int k = 0; k < kinds; ++k)
    out << "; " << kind_files[k].name << " " << t.held[k] << " held, " << t.placed[k] << " placed";
  return out << "; " << t.pettings << " pettings, " << t.collected << " collected from, "
             << t.hungry << " hungry; " << t.watered << " plants watered; " << t.farms << " farms";
}

Tally tally_of(double coins, const game::Inventorymanager& inventories,
               const game::Saveloadmanager& store) {
  Tally t{.coins = static_cast<long>(coins)};
  for (int k = 0; k < kinds; ++k) {
    const KindFiles& files = kind_files[k];
    for (const auto& r : inventories.*files.held)
      if (r.name == files.item) t.held[k] += k == crops ? r.weight : r.quantity;
    for (const auto& placed : (store.*files.placed)(FarmActions::farm))
      t.placed[k] += files.pickup == nullptr || placed.value("kind", "") == files.pickup;
  }
  for (const auto& animal : store.get_saved_animal_data(FarmActions::farm)) {
    t.pettings += animal.value("petting_clicks", 0L);
    t.collected += animal.value("last_production_time", 0.0) > 0.0;
    t.hungry += animal.value("hunger", 0.0) >= hungry_level;
  }
  for (const auto& plant : store.get_saved_crop_data(FarmActions::farm))
    t.watered += plant.value("hydration", 0.0) > game::PlantsAbstract::thirst_level;
  if (const auto farms = store.save_data().find("farms");
      farms != store.save_data().end() && farms->is_array())
    t.farms = static_cast<long>(farms->size());
  return t;
}

Tally change(long coins, Kind kind, long held, long placed) {
  Tally t;
  t.coins = coins;
  t.held[kind] = held;
  t.placed[kind] = placed;
  return t;
}

// Where an amount measured before an action goes in its change.
using Measured = long& (*)(Tally&);
template <Kind kind>
long& held_of(Tally& t) {
  return t.held[kind];
}
long& coins_of(Tally& t) { return t.coins; }
long& watered_of(Tally& t) { return t.watered; }

// One kind of action: what it changes when it happens, the actions that make it possible from a
// new farm, whether it is possible now (kept in bounds so the small map never fills), and the
// action itself.
// Some amounts are known only once something is there (a pick-up's weight, a sale's price):
// `amount`, read before the action runs, is added to the `measured` part of `change`.
// An action of several writes, each whole, passes `through` other changes: a kill may find any.
struct Action {
  const char* name;
  Tally change;
  std::vector<int> needs;
  std::function<bool(FarmActions&, const Tally&)> possible;
  std::function<void(FarmActions&)> run;
  std::function<long(FarmActions&)> amount = {};
  Measured measured = nullptr;
  std::vector<Tally> through = {};
};

// Drops a crop as a ripe lettuce's harvest does, or an egg as a collection does, over the map's
// ground.
game::FarmLevelContext level_of(FarmActions& farm) {
  return game::map_level::of(*farm.game().tree().current_screen());
}
void drop_crop(FarmActions& farm) {
  auto ripe = std::make_unique<game::PlantsAbstract>("Ripe");
  ripe->statsplants =
      farm.game().game().registry().load_as<game::PlacingPlants>("Catalog/Plants/LettuceSeed.json");
  ripe->current_stage = game::GrowthStage::MATURE_PLANT;
  ripe->hydration = 100.0;
  ripe->set_position({80.0f, 64.0f});
  static_cast<game::PlantsAbstract&>(level_of(farm).plants_placing().add_child(std::move(ripe)))
      .harvest();
}
void drop_egg(FarmActions& farm) {
  auto egg = std::make_unique<game::ResourcesProduceAbstract>();
  egg->statsresources =
      farm.game().game().registry().load_as<game::ResourcesProduce>("Catalog/Produce/Egg.json");
  egg->set_position({112.0f, 48.0f});
  level_of(farm).animals_placing().add_child(std::move(egg));
}
// A chicken on the farm, not sold, whose record says it was never petted nor collected from (its
// price then stays that of a new one), or that `fits`.
game::AnimalAbstract* chicken(FarmActions& farm,
                              const std::function<bool(const game::AnimalAbstract&)>& fits) {
  for (const auto& c : level_of(farm).animals_placing().children())
    if (auto* a = dynamic_cast<game::AnimalAbstract*>(c.get()); a && !a->is_sold() && fits(*a))
      return a;
  return nullptr;
}
// Of the hens not hungry (the pettings, collections and sales leave the hungry alone).
game::AnimalAbstract* new_chicken(FarmActions& farm) {
  return chicken(farm, [](const game::AnimalAbstract& a) {
    return a.needs.hunger < hungry_level && a.get_petting_clicks() == 0 &&
           a.needs.last_production_time == 0.0;
  });
}
game::AnimalAbstract* pettable(FarmActions& farm) {
  return chicken(farm, [](const game::AnimalAbstract& a) {
    return a.needs.hunger < hungry_level &&
           a.get_petting_clicks() < game::AnimalPopUpBoard::MAX_PETTING_CLICKS;
  });
}
game::AnimalAbstract* uncollected(FarmActions& farm) {
  return chicken(farm, [](const game::AnimalAbstract& a) {
    return a.needs.hunger < hungry_level && a.needs.last_production_time == 0.0;
  });
}
game::AnimalAbstract* hungry_chicken(FarmActions& farm) {
  return chicken(farm,
                 [](const game::AnimalAbstract& a) { return a.needs.hunger >= hungry_level; });
}
// The pettings and collections rewrite the hen's record: written fed, she eats no feed at the
// next start, which the tally would not count.
// Makes the hen old and happy enough to lay, as days on the farm would, and collects. Her own
// step alone shows the button: a whole frame would let the chickens eat feed as well.
void collect(FarmActions& farm) {
  game::AnimalAbstract& hen = *uncollected(farm);
  hen.needs.hunger = 0.0;
  hen.needs.day_age = 6;
  hen.needs.happiness = 65.0;
  hen.process(0.0);
  hen.collect_produce();
}
void pet(FarmActions& farm) {
  game::AnimalAbstract& hen = *pettable(farm);
  hen.needs.hunger = 0.0;
  hen.show_pop_up_board_button();
  hen.pop_up_board().pet_pressed();
  hen.close_pop_up_board();
}

// Hours pass (her hunger) and the hen's record is written, as her landing or a drop writes it.
void grow_hungry(FarmActions& farm) {
  game::AnimalAbstract& hen =
      *chicken(farm, [](const game::AnimalAbstract& a) { return a.needs.hunger < hungry_level; });
  hen.needs.hunger = game::AnimalNeeds::MAX_HUNGER / 2.0;
  level_of(farm).animals_placing().save_animal_data(&hen);
}

// A hungry hen eats one feed: its record goes, hers is written fed.
Tally a_meal() {
  Tally t = change(0, feed, 0, -1);
  t.hungry = -1;
  return t;
}

// The first feed lying, not eaten.
game::FoodFedAbstract* lying_feed(FarmActions& farm) {
  for (const auto& c : level_of(farm).feeds_placing().children())
    if (auto* feed = dynamic_cast<game::FoodFedAbstract*>(c.get());
        feed && !feed->is_removed() && !feed->is_queued_for_deletion())
      return feed;
  return nullptr;
}

// A plant whose water is at most what a new one starts with, or none.
game::PlantsAbstract* thirsty_plant(FarmActions& farm) {
  for (const auto& c : level_of(farm).plants_placing().children())
    if (auto* plant = dynamic_cast<game::PlantsAbstract*>(c.get());
        plant && !plant->is_dead && !plant->is_harvested() && !plant->is_queued_for_deletion() &&
        plant->hydration <= game::PlantsAbstract::thirst_level)
      return plant;
  return nullptr;
}
// As a rain drop's splash waters the plants near it: the record's write waits with the storm's.
void rain_on(FarmActions& farm, game::PlantsAbstract& plant) {
  game::Game& g = farm.game().game();
  game::Saveloadmanager::Coalesced soon(g.saveloadmanager(), g.tree(), game::RainDrop::save_delay);
  plant.water_by_rain(game::RainDrop::watering_amount);
}

// The first crop or egg lying, not yet collected.
game::CropsAbstract* lying_crop(FarmActions& farm) {
  for (const auto& c : level_of(farm).plants_placing().children())
    if (auto* crop = dynamic_cast<game::CropsAbstract*>(c.get()); crop && !crop->is_collected())
      return crop;
  return nullptr;
}
game::ResourcesProduceAbstract* lying_egg(FarmActions& farm) {
  for (const auto& c : level_of(farm).animals_placing().children())
    if (auto* egg = dynamic_cast<game::ResourcesProduceAbstract*>(c.get());
        egg && !egg->collected())
      return egg;
  return nullptr;
}

// An action that runs frames or enters the farm again (a start) may let a hen eat feed she
// touches, which its change does not count: such an action waits until no feed lies.
bool no_feed_lies(const Tally& t) { return t.placed[feed] == 0; }

// A farm paid for and listed.
Tally farm_bought() {
  Tally t;
  t.coins = -static_cast<long>(game::AddFarmSlot::creation_cost);
  t.farms = 1;
  return t;
}

// What a new hen's sale adds to the whole coins counted.
long sale_coins(FarmActions& farm) {
  const game::AnimalAbstract& hen = *new_chicken(farm);
  const double coins = farm.game().game().get_global().coinscurrency;
  const double price = game::AnimalPopUpBoard::sale_price(
      static_cast<double>(hen.animalstats->cost), hen.needs.happiness);
  return static_cast<long>(coins + price) - static_cast<long>(coins);
}

const std::vector<Action>& actions() {
  static const std::vector<Action> all = {
      {"buy a mud tile",
       change(-5, tiles, 1, 0),
       {},
       [](FarmActions&, const Tally& t) { return t.held[tiles] < 6; },
       [](FarmActions& f) { f.buy(); }},
      {"sell a mud tile",
       change(2, tiles, -1, 0),
       {0},
       [](FarmActions&, const Tally& t) { return t.held[tiles] > 0; },
       [](FarmActions& f) { f.sell(); }},
      {"paint a mud tile",
       change(0, tiles, -1, 1),
       {0},
       [](FarmActions& f, const Tally& t) {
         return t.held[tiles] > 0 && t.placed[tiles] < 8 && f.open_cell();
       },
       [](FarmActions& f) { f.paint(); }},
      {"break a mud tile",
       change(0, tiles, 0, -1),
       {0, 2},
       [](FarmActions& f, const Tally&) { return f.bare_painted_cell().has_value(); },
       [](FarmActions& f) { f.break_one(); }},
      {"buy a seed",
       change(-15, seeds, 1, 0),
       {},
       [](FarmActions&, const Tally& t) { return t.held[seeds] < 3; },
       [](FarmActions& f) { f.buy("LettuceSeedCard"); }},
      {"plant a seed",
       change(0, seeds, -1, 1),
       {0, 2, 4},
       [](FarmActions& f, const Tally& t) { return t.held[seeds] > 0 && f.bare_painted_cell(); },
       [](FarmActions& f) { f.plant(); }},
      {"clear a plant",
       change(0, seeds, 0, -1),
       {0, 2, 4, 5},
       [](FarmActions&, const Tally& t) { return t.placed[seeds] > 0; },
       [](FarmActions& f) { f.clear_plant(); },
       // A watered plant takes its watering along.
       [](FarmActions& f) {
         const game::PlantsPlacing& plants = level_of(f).plants_placing();
         const game::PlantsAbstract* plant = plants.plant_at(plants.occupied_cells.front());
         return plant != nullptr && plant->hydration > game::PlantsAbstract::thirst_level ? -1L
                                                                                          : 0L;
       },
       watered_of},
      {"buy a chicken",
       change(-300, chickens, 1, 0),
       {},
       [](FarmActions&, const Tally& t) { return t.held[chickens] < 2; },
       [](FarmActions& f) { f.buy("ChickenCard"); }},
      {"put down a chicken",
       change(0, chickens, -1, 1),
       {7},
       [](FarmActions& f, const Tally& t) {
         return t.held[chickens] > 0 && t.placed[chickens] < 2 && f.open_cell();
       },
       [](FarmActions& f) { f.put_chicken(); }},
      {"buy chicken feed",
       change(-10, feed, 1, 0),
       {},
       [](FarmActions&, const Tally& t) { return t.held[feed] < 3; },
       [](FarmActions& f) { f.buy("ChickenFeedCard"); }},
      {"put down feed",
       change(0, feed, -1, 1),
       {9},
       [](FarmActions& f, const Tally& t) {
         return t.held[feed] > 0 && t.placed[feed] < 2 && f.open_cell();
       },
       [](FarmActions& f) { f.put_feed(); }},
      {"buy a fence",
       change(-40, fences, 1, 0),
       {},
       [](FarmActions&, const Tally& t) { return t.held[fences] < 2; },
       [](FarmActions& f) { f.buy("WoodenFenceCard"); }},
      {"set a fence",
       change(0, fences, -1, 1),
       {0, 2, 11},
       [](FarmActions& f, const Tally& t) { return t.held[fences] > 0 && f.bare_painted_cell(); },
       [](FarmActions& f) { f.set_fence(); }},
      {"hammer a fence away",
       change(0, fences, 0, -1),
       {0, 2, 11, 12},
       [](FarmActions&, const Tally& t) { return t.placed[fences] > 0; },
       [](FarmActions& f) { f.hammer_fence(); }},
      {"drop a crop",
       change(0, crops, 0, 1),
       {},
       [](FarmActions&, const Tally& t) { return t.placed[crops] + t.placed[eggs] < 3; },
       drop_crop},
      {"pick up a crop",
       change(0, crops, 0, -1),
       {14},
       [](FarmActions& f, const Tally&) { return lying_crop(f) != nullptr; },
       [](FarmActions& f) { lying_crop(f)->add_to_inventory(); },
       [](FarmActions& f) { return static_cast<long>(lying_crop(f)->weight); },
       held_of<crops>},
      {"drop an egg",
       change(0, eggs, 0, 1),
       {},
       [](FarmActions&, const Tally& t) { return t.placed[crops] + t.placed[eggs] < 3; },
       drop_egg},
      {"pick up an egg",
       change(0, eggs, 0, -1),
       {16},
       [](FarmActions& f, const Tally&) { return lying_egg(f) != nullptr; },
       [](FarmActions& f) { lying_egg(f)->add_to_inventory(); },
       [](FarmActions& f) { return static_cast<long>(lying_egg(f)->quantity); },
       held_of<eggs>},
      {"collect an egg",
       [] {
         Tally t = change(0, eggs, 0, 1);
         t.collected = 1;
         return t;
       }(),
       {7, 8},
       [](FarmActions& f, const Tally& t) {
         return t.placed[crops] + t.placed[eggs] < 3 && uncollected(f) != nullptr;
       },
       collect},
      {"pet a chicken",
       [] {
         Tally t;
         t.pettings = 1;
         return t;
       }(),
       {7, 8},
       [](FarmActions& f, const Tally&) { return pettable(f) != nullptr; },
       pet},
      {"sell a chicken",
       change(0, chickens, 0, -1),
       {7, 8},
       [](FarmActions& f, const Tally&) { return new_chicken(f) != nullptr; },
       [](FarmActions& f) { new_chicken(f)->pop_up_board().confirm_sale(); },
       sale_coins,
       coins_of},
      {"water a plant",
       [] {
         Tally t;
         t.watered = 1;
         return t;
       }(),
       {0, 2, 4, 5},
       [](FarmActions& f, const Tally&) { return thirsty_plant(f) != nullptr; },
       [](FarmActions& f) {
         thirsty_plant(f)->water_plant(game::PlantsAbstract::watering_amount);
       }},
      {"rain on a plant, written as the farm is left",
       [] {
         Tally t;
         t.watered = 1;
         return t;
       }(),
       {0, 2, 4, 5},
       [](FarmActions& f, const Tally& t) { return no_feed_lies(t) && thirsty_plant(f); },
       [](FarmActions& f) {
         rain_on(f, *thirsty_plant(f));
         f.leave_for_farm_list();
         f.enter();
       }},
      {"a chicken grows hungry",
       [] {
         Tally t;
         t.hungry = 1;
         return t;
       }(),
       {7, 8},
       [](FarmActions& f, const Tally&) {
         return chicken(
             f, [](const game::AnimalAbstract& a) { return a.needs.hunger < hungry_level; });
       },
       grow_hungry},
      {"a chicken eats feed",
       a_meal(),
       {7, 8, 9, 10, 23},
       [](FarmActions& f, const Tally&) { return hungry_chicken(f) && lying_feed(f); },
       [](FarmActions& f) { lying_feed(f)->touched_by(*hungry_chicken(f)); }},
      {"create a farm",
       farm_bought(),
       {},
       [](FarmActions&, const Tally& t) { return no_feed_lies(t) && t.farms < 2; },
       [](FarmActions& f) {
         f.create_farm(f.leave_for_farm_list());
         f.enter();
       }},
      {"delete a farm",
       [] {
         Tally t;
         t.farms = -1;
         return t;
       }(),
       {25},
       [](FarmActions&, const Tally& t) { return no_feed_lies(t) && t.farms > 0; },
       [](FarmActions& f) {
         f.leave_for_farm_list();
         f.delete_farm();
         f.enter();
       }},
      {"sell a chicken and let it leave",
       change(0, chickens, 0, -1),
       {7, 8},
       [](FarmActions& f, const Tally& t) { return no_feed_lies(t) && new_chicken(f); },
       [](FarmActions& f) {
         new_chicken(f)->pop_up_board().confirm_sale();
         f.game().seconds(game::AnimalPopUpBoard::removal_delay + 0.1);
       },
       sale_coins,
       coins_of},
      {"create a farm whose map cannot load, refunded",
       {},
       {},
       [](FarmActions&, const Tally& t) { return no_feed_lies(t) && t.farms < 2; },
       [](FarmActions& f) {
         game::AddFarmSlot& list = f.leave_for_farm_list();
         f.create_farm(list, "GameLevel/Levels/Gone.tmj");
         f.until_load_fails(list);
         f.enter();
       },
       {},
       nullptr,
       {farm_bought()}},
  };
  return all;
}

void report(int fd, const std::string& line) {
  // One short write: whole or not at all, even when the process dies around it.
  const std::string text = line + "\n";
  if (::write(fd, text.data(), text.size()) < 0) ::_exit(3);
}

Tally tally_of(FarmActions& farm) {
  game::Game& g = farm.game().game();
  return tally_of(g.get_global().coinscurrency, g.inventorymanager(), g.saveloadmanager());
}

// What action `index` changes, with its measured amount.
Tally change_of(int index, long amount) {
  const Action& action = actions()[static_cast<std::size_t>(index)];
  Tally t = action.change;
  if (action.measured != nullptr) action.measured(t) += amount;
  return t;
}

// Reads the amount of action `index` before it runs.
long amount_of(FarmActions& farm, int index) {
  const Action& action = actions()[static_cast<std::size_t>(index)];
  return action.amount ? action.amount(farm) : 0;
}

// How an action ended: done ("E"), refused by the game's own rules, changing nothing ("N"), or
// changing something else than it should ("X"). One whose writes undo each other is done.
std::string ending(FarmActions& farm, const Tally& before, int index, long amount) {
  const Tally after = tally_of(farm);
  return after == before + change_of(index, amount) ? "E" : after == before ? "N" : "X";
}

// The line that says an action begins: "B", its index and its amount.
std::string begins(int index, long amount) {
  return "B " + std::to_string(index) + " " + std::to_string(amount);
}

// Runs one action, reporting it before it begins and how it ended.
void perform(FarmActions& farm, int fd, int index) {
  const Tally before = tally_of(farm);
  const long amount = amount_of(farm, index);
  report(fd, begins(index, amount));
  actions()[static_cast<std::size_t>(index)].run(farm);
  report(fd, ending(farm, before, index, amount));
}

// The child of the random kills: starts a farm as the game does, reports "R" with the hungry hens
// and the feed lying after its first step (a hungry hen that touches feed there eats it), then
// runs possible actions drawn at random until it is killed.
[[noreturn]] void play_forever(const std::filesystem::path& dir, int fd, unsigned seed) {
  FarmActions farm(dir);
  std::mt19937 rng(seed);
  const Tally started = tally_of(farm);
  report(fd, "R " + std::to_string(started.hungry) + " " + std::to_string(started.placed[feed]));
  for (;;) {
    const Tally now = tally_of(farm);
    std::vector<int> open;
    for (std::size_t i = 0; i < actions().size(); ++i)
      if (actions()[i].possible(farm, now)) open.push_back(static_cast<int>(i));
    perform(farm, fd, open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(rng)]);
  }
}

// The child of the kills at file operations: makes `index` possible, stops for its tracer, runs
// it and stops again.
[[noreturn]] void play_traced(const std::filesystem::path& dir, int fd, int index) {
  if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(4);
  FarmActions farm(dir);
  for (const int need : actions()[static_cast<std::size_t>(index)].needs) perform(farm, fd, need);
  const Tally before = tally_of(farm);
  if (!actions()[static_cast<std::size_t>(index)].possible(farm, before)) ::_exit(5);
  const long amount = amount_of(farm, index);
  report(fd, begins(index, amount));
  ::raise(SIGSTOP);
  actions()[static_cast<std::size_t>(index)].run(farm);
  report(fd, ending(farm, before, index, amount));
  ::raise(SIGSTOP);
  ::_exit(0);
}

// A system call that changes a file: the steps a write of the data folder is made of.
bool file_operation(const __ptrace_syscall_info& call, int quiet_fd) {
  const auto nr = static_cast<long>(call.entry.nr);
  const auto fd = static_cast<int>(call.entry.args[0]);
  if (nr == SYS_write || nr == SYS_pwrite64 || nr == SYS_writev)
    return fd > STDERR_FILENO && fd != quiet_fd;
  for (const long op : {SYS_fsync, SYS_fdatasync, SYS_sync_file_range, SYS_rename, SYS_renameat,
                        SYS_renameat2, SYS_link, SYS_linkat, SYS_unlink, SYS_unlinkat})
    if (nr == op) return true;
  return false;
}

struct Traced {
  int operations = 0;     // the file operations begun (the one killed included)
  bool finished = false;  // the action ended before the one asked for
};

// Follows the stopped child and its new threads from one system call to the next and kills it as
// its `kill_at`-th file operation begins (before the kernel makes it), or once the action ends.
Traced trace_until(pid_t child, int kill_at, int quiet_fd) {
  Traced out;
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr,
           PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACECLONE | PTRACE_O_EXITKILL);
  ::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
  for (;;) {
    int status = 0;
    const pid_t tid = ::waitpid(-1, &status, __WALL);
    if (tid < 0) return out;
    if (!WIFSTOPPED(status)) {
      if (tid == child) return out;
      continue;
    }
    int pass_on = 0;
    if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
      __ptrace_syscall_info call{};
      ::ptrace(PTRACE_GET_SYSCALL_INFO, tid, sizeof call, &call);
      if (call.op == PTRACE_SYSCALL_INFO_ENTRY && file_operation(call, quiet_fd) &&
          ++out.operations == kill_at)
        break;
    } else if (WSTOPSIG(status) == SIGSTOP && (status >> 16) == 0) {
      // The child's own stop ends its action; a new thread starts with one of its own.
      if (tid == child) {
        out.finished = true;
        break;
      }
    } else if ((status >> 16) == 0) {
      pass_on = WSTOPSIG(status);
    }
    ::ptrace(PTRACE_SYSCALL, tid, nullptr, pass_on);
  }
  ::kill(child, SIGKILL);
  for (int status = 0;;)
    if (const pid_t w = ::waitpid(-1, &status, __WALL);
        w < 0 || (w == child && !WIFSTOPPED(status)))
      return out;
}

// Starts as the game does (completing a left intent first) and counts; with `coins`, saves that
// balance first.
Tally start_and_count(const std::filesystem::path& dir, std::vector<std::string>* lines,
                      std::optional<double> coins = std::nullopt) {
  engine::Console console(nullptr);
  console.set_capture(true);
  engine::FakeClock clock(test::default_start_time);
  game::GetGlobal globals(clock);
  game::Inventorymanager inventories(dir, console, clock);
  game::Saveloadmanager store(dir, globals, inventories, console, clock, build::pass_phrase,
                              engine::Argon2Cost::minimum());
  if (coins) {
    globals.coinscurrency = *coins;
    store.save_game();
  }
  *lines = console.captured();
  return tally_of(globals.coinscurrency, inventories, store);
}

int from_environment(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  const int n = text != nullptr ? std::atoi(text) : 0;
  return n > 0 ? n : otherwise;
}

// What one kill left, as the next start finds it.
struct Outcome {
  bool inside_an_action = false;
  bool intent_left = false;
  bool completed_at_start = false;
  bool between_writes = false;  // found after some writes of an action of several
  bool whole = false;
  bool last_done = false;  // the last action that ended was done
};

// Reads the child's reports (after those read already), checks what the next start of `dir`
// finds against them, and moves `on_disk` on to it.
Outcome check_after_kill(const std::filesystem::path& dir, int report_fd, Tally& on_disk,
                         const std::string& what, std::string reports = {}) {
  char buf[4096];
  for (ssize_t n; (n = ::read(report_fd, buf, sizeof buf)) > 0;) reports.append(buf, n);
  ::close(report_fd);

  // The tally after every action that ended, and after the one begun, if any.
  Tally done = on_disk;
  std::optional<Tally> begun;
  std::vector<Tally> between;
  bool last_done = false;
  bool started = false;
  std::istringstream in(reports);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("R ", 0) == 0) {
      // The start's meals, each whole.
      std::istringstream words(line.substr(2));
      long hungry = 0;
      long lying = 0;
      words >> hungry >> lying;
      const long meals = on_disk.hungry - hungry;
      EXPECT_GE(meals, 0) << what;
      EXPECT_EQ(on_disk.placed[feed] - lying, meals) << what << ": a meal at the start was half";
      for (long m = 0; m < meals; ++m) done = done + a_meal();
      started = true;
      continue;
    }
    if (line.rfind("B ", 0) == 0) {
      std::istringstream words(line.substr(2));
      int index = 0;
      long amount = 0;
      words >> index >> amount;
      begun = done + change_of(index, amount);
      between.clear();
      for (const Tally& step : actions()[static_cast<std::size_t>(index)].through)
        between.push_back(done + step);
      continue;
    }
    EXPECT_NE(line, "X") << what << ": an action changed what it should not";
    if ((line == "E" || line == "X") && begun) done = *begun;
    if (line == "E" || line == "N" || line == "X") {
      begun.reset();
      last_done = line == "E";
    }
  }
  Outcome o;
  o.last_done = last_done;
  o.inside_an_action = begun.has_value();

  // A kill between the intent and its removal leaves it; it holds the save only sealed.
  if (const auto intent = engine::read_file(dir / engine::intent_file_name)) {
    o.intent_left = true;
    EXPECT_EQ(intent->find("block_tiles"), std::string::npos) << what;
    EXPECT_NE(intent->find("_inventory.json"), std::string::npos) << what;
  }
  std::vector<std::string> lines;
  const Tally found = start_and_count(dir, &lines);
  for (const std::string& line : lines) {
    o.completed_at_start |=
        line == "Completed the change that was being saved when the game last stopped.";
    EXPECT_EQ(line.find("Could not open file for loading"), std::string::npos) << what << line;
    EXPECT_EQ(line.find("unreadable"), std::string::npos) << what << ": " << line;
  }
  o.between_writes = std::find(between.begin(), between.end(), found) != between.end();
  o.whole = found == done || (begun && (found == *begun || o.between_writes));
  // Killed in its start, a child may have fed hungry hens there, each meal whole.
  for (Tally fed = on_disk; !started && !o.whole && fed.hungry > 0 && fed.placed[feed] > 0;)
    o.whole = (fed = fed + a_meal()) == found;
  EXPECT_TRUE(o.whole) << what << ": found " << found << "; after the last action " << done
                       << (begun ? "; or the one begun" : "") << "\nreports:\n"
                       << reports;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    EXPECT_EQ(name.find("unreadable"), std::string::npos) << what << ": " << name;
  }
  on_disk = found;
  return o;
}

struct Figures {
  int kills = 0;
  int inside_an_action = 0;
  int intents_left = 0;
  int completed_at_start = 0;
  int between_writes = 0;
  int half_done = 0;
  void add(const Outcome& o) {
    ++kills;
    inside_an_action += o.inside_an_action;
    intents_left += o.intent_left;
    completed_at_start += o.completed_at_start;
    between_writes += o.between_writes;
    half_done += !o.whole;
  }
};

std::ostream& operator<<(std::ostream& out, const Figures& f) {
  return out << f.kills << " kills, " << f.inside_an_action << " inside the action, "
             << f.intents_left << " left an intent, " << f.completed_at_start
             << " completed at the next start, " << f.between_writes
             << " between two whole writes, " << f.half_done << " half done";
}

// Enough that no purchase is ever refused.
constexpr double plenty = 1'000'000.0;

TEST(TransactionCrash, KillsAtRandomInstantsLeaveEveryActionWholeOrAbsent) {
  test::TempDir dir;
  const int kills = from_environment("SKYACRE_TRANSACTION_KILLS", 40);
  std::mt19937 rng(20261230);
  std::uniform_int_distribution<int> pause_us(0, 60000);
  std::vector<std::string> lines;
  Tally on_disk = start_and_count(dir.path(), &lines, plenty);
  Figures figures;
  const auto began = std::chrono::steady_clock::now();

  for (int round = 0; round < kills; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      play_forever(dir.path(), fds[1], static_cast<unsigned>(round));
    }
    ::close(fds[1]);
    // Mostly among the actions; every eighth kill may land in the start as well.
    std::string ready;
    if (round % 8 != 0) {
      for (char c = 0; c != '\n'; ready += c) {
        ASSERT_EQ(::read(fds[0], &c, 1), 1) << "round " << round;
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(pause_us(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child stopped by itself";
    figures.add(
        check_after_kill(dir.path(), fds[0], on_disk, "round " + std::to_string(round), ready));
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::cout << "At random instants, in " << seconds << " s: " << figures << "\n";
  EXPECT_EQ(figures.half_done, 0);
  EXPECT_GT(figures.inside_an_action, kills / 2) << "the kills should mostly land inside actions";
}

TEST(TransactionCrash, KillsAtEachFileOperationOfEveryActionLeaveItWholeOrAbsent) {
  const int stride = from_environment("SKYACRE_TRANSACTION_KILL_STRIDE", 4);
  Figures all;
  for (std::size_t index = 0; index < actions().size(); ++index) {
    const Action& action = actions()[index];
    Figures figures;
    int operations = 0;
    // The first round only counts the action's operations; the kills then step through them,
    // from a different one for each action when they skip some.
    for (int kill_at = 0; kill_at == 0 || kill_at <= operations;
         kill_at += kill_at == 0 ? 1 + static_cast<int>(index) % stride : stride) {
      test::TempDir dir;
      std::vector<std::string> lines;
      Tally on_disk = start_and_count(dir.path(), &lines, plenty);
      int fds[2];
      ASSERT_EQ(::pipe(fds), 0);
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::close(fds[0]);
        play_traced(dir.path(), fds[1], static_cast<int>(index));
      }
      ::close(fds[1]);
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      if (WIFEXITED(status) && WEXITSTATUS(status) == 4)
        GTEST_SKIP() << "this machine does not let a process be traced";
      ASSERT_TRUE(WIFSTOPPED(status)) << action.name << ": the child could not make it possible";
      const Traced traced = trace_until(child, kill_at == 0 ? -1 : kill_at, fds[1]);
      if (kill_at == 0) {
        ASSERT_TRUE(traced.finished) << action.name;
        operations = traced.operations;
        ASSERT_GT(operations, 0) << action.name << " wrote nothing";
      }
      const Outcome o = check_after_kill(
          dir.path(), fds[0], on_disk,
          std::string(action.name) + ", killed at file operation " + std::to_string(kill_at));
      if (kill_at > 0) figures.add(o);
      // Untouched, the action is done, not refused: the kills do test its writes.
      if (kill_at == 0) {
        EXPECT_TRUE(o.last_done) << action.name << " was refused";
      }
    }
    std::cout << action.name << ": " << operations << " file operations; " << figures << "\n";
    EXPECT_EQ(figures.half_done, 0) << action.name;
    if (!action.through.empty()) {
      EXPECT_GT(figures.between_writes, 0) << action.name << ": no kill found its first writes";
    }
    all.kills += figures.kills;
    all.inside_an_action += figures.inside_an_action;
    all.intents_left += figures.intents_left;
    all.completed_at_start += figures.completed_at_start;
    all.between_writes += figures.between_writes;
    all.half_done += figures.half_done;
  }
  std::cout << "At file operations: " << all << "\n";
  EXPECT_EQ(all.half_done, 0);
  EXPECT_GT(all.intents_left, 0);
  EXPECT_EQ(all.completed_at_start, all.intents_left) << "every intent left is completed";
}

}  // namespace
