// Saves interrupted by SIGKILL at random moments must always leave a container that opens.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include "BuildSettings.h"
#include "GameLevel/CellPos.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Inventorymanager.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "TestGame.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonText.h"

namespace {

void report(int fd, char what, long n) {
  const std::string line = what + std::to_string(n) + "\n";
  // One short write: whole or not at all, even when the process dies around it.
  if (::write(fd, line.data(), line.size()) < 0) ::_exit(3);
}

// The child: starts as the game does, reports that it is ready ("R"), then saves the balance 1,
// 2, 3, ... above what it loaded, reporting each save before ("S") and after ("D") it, until it
// is killed.
[[noreturn]] void save_forever(const std::filesystem::path& dir, int fd) {
  engine::Console quiet(nullptr);
  engine::FakeClock clock(1'780'315'200.0);
  game::GetGlobal globals(clock);
  game::Inventorymanager inventories(dir, quiet, clock);
  game::Saveloadmanager store(dir, globals, inventories, quiet, clock, build::pass_phrase,
                              engine::Argon2Cost::minimum());
  if (store.get_saved_blocks_data("farm").empty()) {
    // Enough records that a write takes a while.
    store.edit_unsaved([](nlohmann::json& save) {
      for (int i = 0; i < 300; ++i)
        save["block_tiles"]["farm"].push_back(
            {{"position", game::CellPos{i, -i}.text()}, {"quantity", i}, {"tile_layer_index", 1}});
    });
  }
  report(fd, 'R', 0);
  for (long n = static_cast<long>(globals.coinscurrency) + 1;; ++n) {
    globals.coinscurrency = static_cast<double>(n);
    report(fd, 'S', n);
    store.save_game();
    report(fd, 'D', n);
  }
}

std::optional<long> balance_in(const std::filesystem::path& file, engine::SealedContainer& box) {
  const auto bytes = engine::read_file(file);
  const auto text = bytes ? box.open(*bytes) : std::nullopt;
  const auto json = text ? engine::parse_json(*text) : std::nullopt;
  if (!json || !json->contains("coinscurrency")) return std::nullopt;
  return static_cast<long>((*json)["coinscurrency"].get<double>());
}

TEST(SaveCrash, EveryKillLeavesTheLastSaveOrTheOneBefore) {
  test::TempDir dir;
  engine::SealedContainer box(build::pass_phrase, engine::Argon2Cost::minimum());
  std::mt19937 rng(20260601);
  std::uniform_int_distribution<int> pause_us(0, 8000);
  {
    // A first save, so that there is something to lose from the start.
    engine::Console quiet(nullptr);
    engine::FakeClock clock(1'780'315'200.0);
    game::GetGlobal globals(clock);
    game::Inventorymanager inventories(dir.path(), quiet, clock);
    game::Saveloadmanager(dir.path(), globals, inventories, quiet, clock, build::pass_phrase,
                          engine::Argon2Cost::minimum())
        .save_game();
  }
  long on_disk = 8500;
  int rounds_with_saves = 0;

  for (int round = 0; round < 200; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      save_forever(dir.path(), fds[1]);
    }
    ::close(fds[1]);
    // Mostly among the saves: three kills in four wait for the first save to begin, however long
    // the child takes to get there; the fourth may land in the start-up load as well.
    std::string reports;
    if (round % 4 != 0) {
      char c = 0;
      while (reports.find("\nS") == std::string::npos && ::read(fds[0], &c, 1) == 1)
        reports.push_back(c);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(pause_us(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child stopped by itself";

    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) reports.append(buf, n);
    ::close(fds[0]);
    std::optional<long> last_started;
    std::istringstream lines(reports);
    for (std::string line; std::getline(lines, line);)
      if (line[0] == 'S') last_started = std::stol(line.substr(1));

    auto found = balance_in(dir.path() / "save_game.json", box);
    if (!found) found = balance_in(dir.path() / "save_game.json.bak", box);
    ASSERT_TRUE(found) << "round " << round << ": no container opens";
    if (last_started) {
      ++rounds_with_saves;
      EXPECT_TRUE(*found == *last_started || *found == *last_started - 1)
          << "round " << round << ": found " << *found << ", last save begun " << *last_started;
    } else {
      EXPECT_EQ(*found, on_disk) << "round " << round << ": changed without a save";
    }
    on_disk = *found;
  }
  EXPECT_GE(rounds_with_saves, 150) << "three kills in four wait for a save to begin";

  int leftovers = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    const std::string name = e.path().filename().string();
    EXPECT_EQ(name.find("unreadable"), std::string::npos) << name;
    leftovers += name.find(".tmp-") != std::string::npos;
  }
  EXPECT_LE(leftovers, 2) << "each start clears what the last kill left";
}

}  // namespace
