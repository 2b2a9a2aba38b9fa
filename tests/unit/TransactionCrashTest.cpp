// The player's actions interrupted by SIGKILL at random instants: after every kill the next start
// shows each action whole or not at all, the coins, the tiles held, the tiles painted and what
// lies on the ground (harvested crops, produce) or was picked up agreeing with the actions that
// happened, and every file readable. SKYACRE_TRANSACTION_KILLS sets the
// number of kills (the target transaction_kills runs 500).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <sstream>
#include <thread>

#include "CustomResourceScripts/PlacingPlants.h"
#include "CustomResourceScripts/ResourcesProduce.h"
#include "FarmActionTest.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Inventorymanager.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "OthersFunction/AnimalsPlacing.h"
#include "OthersFunction/PlantsPlacing.h"
#include "Plants/CropsAbstract.h"
#include "Plants/PlantsAbstract.h"
#include "ResourcesProduce/ResourcesProduceAbstract.h"
#include "engine/io/FileTransaction.h"

namespace {

// What the files say, after a start.
struct Tally {
  long coins = 0;
  long held = 0;
  long blocks = 0;
  // Pickups lying on the ground, grams of lettuce and eggs picked up.
  long lying = 0;
  long grams = 0;
  long eggs = 0;
  bool operator==(const Tally&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Tally& t) {
  return out << t.coins << " coins, " << t.held << " held, " << t.blocks << " painted, " << t.lying
             << " lying, " << t.grams << " g and " << t.eggs << " eggs picked up";
}

// Drops a crop as a ripe lettuce's harvest does, or an egg as a collection does, over the map's
// ground; picks up the first lying pickup. The pick-up's reported change is its amount: false
// when there is nothing lying or no room for it.
void drop_crop(test::FarmActions& farm) {
  auto& placer = game::map_level::of(*farm.game().tree().current_screen()).plants_placing();
  auto ripe = std::make_unique<game::PlantsAbstract>("Ripe");
  ripe->statsplants =
      farm.game().game().registry().load_as<game::PlacingPlants>("Catalog/Plants/LettuceSeed.json");
  ripe->current_stage = game::GrowthStage::MATURE_PLANT;
  ripe->hydration = 100.0;
  ripe->set_position({80.0f, 64.0f});
  static_cast<game::PlantsAbstract&>(placer.add_child(std::move(ripe))).harvest();
}
void drop_egg(test::FarmActions& farm) {
  auto& placer = game::map_level::of(*farm.game().tree().current_screen()).animals_placing();
  auto egg = std::make_unique<game::ResourcesProduceAbstract>();
  egg->statsresources =
      farm.game().game().registry().load_as<game::ResourcesProduce>("Catalog/Produce/Egg.json");
  egg->set_position({112.0f, 48.0f});
  placer.add_child(std::move(egg));
}
struct Lying {
  game::CropsAbstract* crop = nullptr;
  game::ResourcesProduceAbstract* egg = nullptr;
};
Lying first_lying(test::FarmActions& farm) {
  auto& level = game::map_level::of(*farm.game().tree().current_screen());
  for (const auto& c : level.plants_placing().children())
    if (auto* crop = dynamic_cast<game::CropsAbstract*>(c.get()); crop && !crop->is_collected())
      return {crop, nullptr};
  for (const auto& c : level.animals_placing().children())
    if (auto* egg = dynamic_cast<game::ResourcesProduceAbstract*>(c.get());
        egg && !egg->collected())
      return {nullptr, egg};
  return {};
}

void report(int fd, const std::string& line) {
  // One short write: whole or not at all, even when the process dies around it.
  const std::string text = line + "\n";
  if (::write(fd, text.data(), text.size()) < 0) ::_exit(3);
}

// The child: starts a farm as the game does, reports "R", then runs purchases, sales, paints and
// breaks, reporting each before it begins ("B" and what it will change) and once it is done
// ("E"), until it is killed.
[[noreturn]] void play_forever(const std::filesystem::path& dir, int fd, unsigned seed) {
  test::FarmActions farm(dir);
  std::mt19937 rng(seed);
  report(fd, "R");
  for (;;) {
    const long held = farm.held();
    const long blocks = static_cast<long>(farm.blocks());
    // The test map's own terrain takes one of the cells.
    const bool room = blocks < test::FarmActions::columns * test::FarmActions::rows - 1;
    // Keep a few tiles in hand and a few cells painted, whatever the draw.
    int kind = std::uniform_int_distribution<int>(0, 5)(rng);
    if (kind == 1 && held == 0) kind = 0;
    if (kind == 2 && (held == 0 || !room)) kind = held == 0 ? 0 : 3;
    if (kind == 3 && blocks == 0) kind = 0;
    if (kind == 0 && held > 6) kind = room ? 2 : 1;
    const Lying lying = first_lying(farm);
    // A drop, or a pick-up of what lies (a few lie at most, a refused one is reported undone).
    if (kind >= 4 && (!lying.crop && !lying.egg)) kind = 4;
    if (kind == 4) {
      const bool crop = std::uniform_int_distribution<int>(0, 1)(rng) == 0;
      report(fd, "B 0 0 0 1 0 0");
      if (crop)
        drop_crop(farm);
      else
        drop_egg(farm);
      report(fd, "E");
      continue;
    }
    if (kind == 5) {
      report(fd, lying.crop ? "B 0 0 0 -1 " + std::to_string(lying.crop->weight) + " 0"
                            : "B 0 0 0 -1 0 " + std::to_string(lying.egg->quantity));
      if (lying.crop) lying.crop->add_to_inventory();
      if (lying.egg) lying.egg->add_to_inventory();
      report(fd, (lying.crop ? lying.crop->is_collected() : lying.egg->collected()) ? "E" : "U");
      continue;
    }
    static constexpr const char* lines[] = {"B -5 1 0", "B 2 -1 0", "B 0 -1 1", "B 0 0 -1"};
    report(fd, lines[kind]);
    switch (kind) {
      case 0:
        farm.buy();
        break;
      case 1:
        farm.sell();
        break;
      case 2:
        farm.paint();
        break;
      default:
        farm.break_one();
        break;
    }
    report(fd, "E");
  }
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
  Tally t{static_cast<long>(globals.coinscurrency), 0,
          static_cast<long>(store.get_saved_blocks_data(test::FarmActions::farm).size())};
  for (const auto& r : inventories.shared_tile_inventory)
    if (r.name == "Mud Tiles") t.held += r.quantity;
  t.lying = static_cast<long>(store.get_saved_pickup_data(test::FarmActions::farm).size());
  for (const auto& r : inventories.shared_plant_inventory)
    if (r.name == "Lettuce") t.grams += r.weight;
  for (const auto& r : inventories.shared_resource_inventory)
    if (r.name == "Egg") t.eggs += r.quantity;
  *lines = console.captured();
  return t;
}

int kills_wanted() {
  const char* text = std::getenv("SKYACRE_TRANSACTION_KILLS");
  const int n = text != nullptr ? std::atoi(text) : 0;
  return n > 0 ? n : 40;
}

TEST(TransactionCrash, EveryKillLeavesEveryActionWholeOrAbsent) {
  test::TempDir dir;
  const int kills = kills_wanted();
  std::mt19937 rng(20261230);
  std::uniform_int_distribution<int> pause_us(0, 60000);
  std::vector<std::string> lines;
  // Enough that no purchase is ever refused.
  Tally on_disk = start_and_count(dir.path(), &lines, 1'000'000.0);
  int inside_an_action = 0;
  int intents_left = 0;
  int completed_at_start = 0;
  int half_done = 0;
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
    std::string reports;
    if (round % 8 != 0) {
      char ready[2];
      if (::read(fds[0], ready, sizeof ready) == 2) reports.assign(ready, 2);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(pause_us(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child stopped by itself";
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) reports.append(buf, n);
    ::close(fds[0]);

    // The tally after every action that ended, and after the one begun, if any.
    Tally done = on_disk;
    std::optional<Tally> begun;
    std::istringstream in(reports);
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] != 'B') {
        if (line == "E" && begun) done = *begun;
        // "U": the action was refused whole (no room for a pick-up).
        if (line == "E" || line == "U") begun.reset();
        continue;
      }
      std::istringstream delta(line.substr(1));
      long coins = 0, held = 0, blocks = 0, lying = 0, grams = 0, eggs = 0;
      delta >> coins >> held >> blocks >> lying >> grams >> eggs;
      begun = Tally{done.coins + coins, done.held + held,   done.blocks + blocks,
                    done.lying + lying, done.grams + grams, done.eggs + eggs};
    }
    inside_an_action += begun.has_value();

    // A kill between the intent and its removal leaves it; it holds the save only sealed.
    if (const auto intent = engine::read_file(dir.path() / engine::intent_file_name)) {
      ++intents_left;
      EXPECT_EQ(intent->find("block_tiles"), std::string::npos) << "round " << round;
      EXPECT_NE(intent->find("_inventory.json"), std::string::npos) << "round " << round;
    }
    const Tally found = start_and_count(dir.path(), &lines);
    completed_at_start +=
        std::count(lines.begin(), lines.end(),
                   "Completed the change that was being saved when the game last stopped.");
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find("Could not open file for loading"), std::string::npos)
          << "round " << round << ": " << line;
      EXPECT_EQ(line.find("unreadable"), std::string::npos) << "round " << round << ": " << line;
    }
    const bool whole = found == done || (begun && found == *begun);
    half_done += !whole;
    EXPECT_TRUE(whole) << "round " << round << ": found " << found << "; after the last action "
                       << done << (begun ? "; or the one begun" : "");
    on_disk = found;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::cout << kills << " kills in " << seconds << " s: " << inside_an_action
            << " inside an action, " << intents_left << " left an intent, " << completed_at_start
            << " completed at the next start, " << half_done << " half done; at the end " << on_disk
            << "\n";
  EXPECT_EQ(half_done, 0);
  EXPECT_GT(inside_an_action, kills / 2) << "the kills should mostly land inside actions";
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    const std::string name = e.path().filename().string();
    EXPECT_EQ(name.find("unreadable"), std::string::npos) << name;
  }
}

}  // namespace
