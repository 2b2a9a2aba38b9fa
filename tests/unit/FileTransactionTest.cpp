/*
 * These tests write several files as one change in a temporary folder and check what is on disk
 * afterwards. New contents are first staged under other names, an intent record then lists them,
 * and renames put them in place. The engine tests stop that sequence by hand at chosen points, or
 * spoil the record, and then call roll_forward() to see whether the change is completed or
 * dropped. The later fixture runs two game stores over the same folder, where a transaction object
 * holds their writes until the outermost commit.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

#include "GlobalAccess/FileTransaction.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Inventorymanager.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "TestGame.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/WorkQueue.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileTransaction.h"

using engine::FileWrite;
using engine::IntentOutcome;

namespace {

class FileTransactionTest : public ::testing::Test {
 protected:
  void put(const std::string& name, const std::string& text) {
    std::ofstream(dir.path() / name, std::ios::binary) << text;
  }
  std::string file(const std::string& name) {
    return engine::read_file(dir.path() / name).value_or("<none>");
  }
  bool has_intent() { return std::filesystem::exists(dir.path() / engine::intent_file_name); }
  std::set<std::string> folder() {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      names.insert(e.path().filename().string());
    return names;
  }
  // The list holds the names a record may mention, the backup included. A record naming anything
  // else is treated as unreadable.
  IntentOutcome roll_forward() {
    return engine::roll_forward_intent(dir.path(), {"a.json", "b.json", "a.json.bak"});
  }

  test::TempDir dir;
  // Each entry gives the target name, the new contents and the name that keeps the old file. An
  // empty third value means no backup, so only a.json leaves one.
  const std::vector<FileWrite> writes{{"a.json", "new a", "a.json.bak"}, {"b.json", "new b", ""}};
};

TEST_F(FileTransactionTest, ACommitWritesEveryFileKeepsTheBackupAndLeavesNoIntent) {
  put("a.json", "old a");
  ASSERT_TRUE(engine::commit_files(dir.path(), writes));
  EXPECT_EQ(file("a.json"), "new a");
  EXPECT_EQ(file("a.json.bak"), "old a");
  EXPECT_EQ(file("b.json"), "new b");
  EXPECT_FALSE(has_intent());
  EXPECT_EQ(roll_forward(), IntentOutcome::none);
}

TEST_F(FileTransactionTest, TheFilesACommitReplacedAreAllClosedByTheCloser) {
  const auto open_in_folder = [&] {
    int open = 0;
    // Descriptor links hold resolved paths, so the folder is made canonical first. The trailing
    // slash keeps a sibling folder with the same prefix from being counted.
    const std::string folder = std::filesystem::canonical(dir.path()).string() + "/";
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
      // With the error code overload, a link that cannot be read gives an empty path, which is not
      // counted, instead of throwing.
      std::error_code ec;
      if (std::filesystem::read_symlink(e.path(), ec).string().rfind(folder, 0) == 0) ++open;
    }
    return open;
  };
  put("a.json", "old a");
  put("a.json.bak", "older a");
  put("b.json", "old b");
  {
    // The queue's scope ends before descriptors are counted, so every close handed to it must be
    // done by the time it is destroyed.
    engine::WorkQueue closer;
    for (int i = 0; i < 3; ++i)
      ASSERT_TRUE(engine::commit_files(dir.path(), writes, nullptr, &closer));
  }
  EXPECT_EQ(open_in_folder(), 0);
  EXPECT_EQ(file("a.json"), "new a");
  // The first commit keeps "old a" over "older a". The second and third find "new a" in place and
  // keep that, so the backup ends equal to the file.
  EXPECT_EQ(file("a.json.bak"), "new a");
  EXPECT_EQ(file("b.json"), "new b");
}

TEST_F(FileTransactionTest, ALeftIntentIsCompletedFromWhereverTheKillStoppedIt) {
  // The instants a kill may leave: no file replaced yet, the first replaced, both replaced.
  for (int replaced = 0; replaced <= 2; ++replaced) {
    SCOPED_TRACE(replaced);
    put("a.json", "old a");
    put("b.json", "old b");
    std::vector<std::string> staged;
    // write_intent() stages the contents and writes the record but replaces no target. staged[i]
    // belongs to writes[i], which the renames below rely on.
    ASSERT_TRUE(engine::write_intent(dir.path(), writes, &staged));
    ASSERT_EQ(staged.size(), 2u);
    for (int i = 0; i < replaced; ++i)
      std::filesystem::rename(dir.path() / staged[i], dir.path() / writes[i].name);
    EXPECT_EQ(roll_forward(), IntentOutcome::rolled_forward);
    EXPECT_EQ(file("a.json"), "new a");
    // The renames made by hand skip the backup step. Only when replaced is 0 does rolling forward
    // itself replace a.json, and so keep "old a".
    EXPECT_EQ(file("a.json.bak"), replaced == 0 ? "old a" : "<none>")
        << "the old file is kept by the step that replaces it";
    EXPECT_EQ(file("b.json"), "new b");
    EXPECT_FALSE(has_intent());
    // Removing the backup lets one expected folder listing serve all rounds, and the next round
    // starts without it.
    std::filesystem::remove(dir.path() / "a.json.bak");
    EXPECT_EQ(folder(), (std::set<std::string>{"a.json", "b.json"})) << "no staged file is left";
  }
}

// Without a record under its proper name there is nothing to complete, so the outcome is none. The
// staged files, and a record still under a temporary name, must nevertheless be cleared away.
TEST_F(FileTransactionTest, FilesStagedBeforeTheIntentWasWrittenAreRemovedAndNothingChanges) {
  const std::filesystem::path intent = dir.path() / engine::intent_file_name;
  const std::vector<std::pair<const char*, std::function<void()>>> kills{
      {"before the intent", [&] { std::filesystem::remove(intent); }},
      {"before the intent took its name",
       [&] { std::filesystem::rename(intent, intent.string() + ".tmp-1-2"); }},
  };
  for (const auto& [name, kill] : kills) {
    SCOPED_TRACE(name);
    put("a.json", "old a");
    std::vector<std::string> staged;
    ASSERT_TRUE(engine::write_intent(dir.path(), writes, &staged));
    kill();
    EXPECT_EQ(roll_forward(), IntentOutcome::none);
    EXPECT_EQ(file("a.json"), "old a");
    EXPECT_EQ(folder(), std::set<std::string>{"a.json"});
  }
}

TEST_F(FileTransactionTest, AnIntentThatCannotBeTrustedIsLeftForTheCallerAndWritesNothing) {
  struct Case {
    const char* name;
    std::function<void()> spoil;
    IntentOutcome outcome;
  };
  const auto intent = [&] { return dir.path() / engine::intent_file_name; };
  // Declared before the table because the lambdas capture it by reference. Each round's
  // write_intent() fills it before spoil() reads staged[1], the staged copy of b.json.
  std::vector<std::string> staged;
  const std::vector<Case> cases{
      {"one byte changed",
       [&] {
         std::string bytes = file(engine::intent_file_name);
         // Flipping one bit in the middle keeps the length the same, so a check of size alone
         // would not notice it.
         bytes[bytes.size() / 2] ^= 1;
         put(engine::intent_file_name, bytes);
       },
       IntentOutcome::unreadable},
      {"cut short",
       [&] { put(engine::intent_file_name, file(engine::intent_file_name).substr(0, 40)); },
       IntentOutcome::unreadable},
      {"empty", [&] { put(engine::intent_file_name, ""); }, IntentOutcome::unreadable},
      {"a file changed after the intent", [&] { put("b.json", "later b"); }, IntentOutcome::stale},
      {"a staged file gone", [&] { std::filesystem::remove(dir.path() / staged[1]); },
       IntentOutcome::stale},
      {"a staged file changed", [&] { put(staged[1], "other b"); }, IntentOutcome::stale},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    put("a.json", "old a");
    put("b.json", "old b");
    ASSERT_TRUE(engine::write_intent(dir.path(), writes, &staged));
    c.spoil();
    // Read after spoil(), since one case puts "later b" there. Rolling forward must keep that
    // newer text, not bring back "old b".
    const std::string b_before = file("b.json");
    EXPECT_EQ(roll_forward(), c.outcome);
    // One that cannot be read stays at its name, for the caller to set aside; its staged files go.
    const bool left = c.outcome == IntentOutcome::unreadable;
    std::set<std::string> expected{"a.json", "b.json"};
    if (left) expected.insert(engine::intent_file_name);
    EXPECT_EQ(folder(), expected);
    EXPECT_EQ(file("a.json"), "old a");
    EXPECT_EQ(file("b.json"), b_before);
    // Clears the record that the unreadable cases leave behind. For stale cases it is already
    // gone, and remove() then just returns false.
    std::filesystem::remove(intent());
  }
}

TEST_F(FileTransactionTest, AnIntentNamingAFileOutsideTheGamesOwnIsNeverFollowed) {
  for (const char* name : {"../outside.json", "/tmp/outside.json", "", ".."}) {
    SCOPED_TRACE(name);
    // The commit itself refuses names that are not plain.
    EXPECT_FALSE(engine::commit_files(dir.path(), {{name, "x", ""}, {"a.json", "y", ""}}));
  }
  // Wherever in the record the foreign name stands.
  const FileWrite ours{"a.json", "new a", ""};
  // This name is plain, so write_intent() accepts it, but it is not in the list roll_forward()
  // passes.
  const FileWrite other{"other.json", "x", ""};
  // With ours first, a.json would already be replaced if names were checked one at a time during
  // the renames. Both orders must leave it absent, so the whole record is checked before anything
  // moves.
  for (const std::vector<FileWrite>& change :
       {std::vector{ours, other}, std::vector{other, ours}}) {
    SCOPED_TRACE(change.front().name);
    ASSERT_TRUE(engine::write_intent(dir.path(), change));
    EXPECT_EQ(roll_forward(), IntentOutcome::unreadable);
    EXPECT_EQ(file("a.json"), "<none>");
    EXPECT_EQ(file("other.json"), "<none>");
    EXPECT_EQ(folder(), std::set<std::string>{engine::intent_file_name})
        << "what it staged is gone with it";
  }
}

TEST_F(FileTransactionTest, AWriteThatFailsPutsBackTheFilesAlreadyWritten) {
  put("a.json", "old a");
  // A folder where the second file should be: its rename fails.
  std::filesystem::create_directory(dir.path() / "b.json");
  std::filesystem::create_directory(dir.path() / "b.json" / "inside");
  std::string why;
  EXPECT_FALSE(engine::commit_files(dir.path(), writes, &why));
  // The error text has to name the file that could not be replaced.
  EXPECT_NE(why.find("b.json"), std::string::npos) << why;
  EXPECT_EQ(file("a.json"), "old a");
  EXPECT_FALSE(has_intent());
  // The backup made for a.json stays after the old contents are put back, so it is part of the
  // expected listing.
  EXPECT_EQ(folder(), (std::set<std::string>{"a.json", "a.json.bak", "b.json"}))
      << "no staged file or second name is left";
}

// The two stores as the game makes them, over the test's folder.
class StoreTransaction : public FileTransactionTest {
 protected:
  // Capture is switched on while inventories is being initialised, before store is built. Both
  // stores then save once, so each test starts with files on disk, and clearing the captured lines
  // leaves only the test's own messages.
  StoreTransaction()
      : clock(test::default_start_time),
        globals(clock),
        inventories(dir.path(), capturing(console), clock),
        store(dir.path(), globals, inventories, console, clock, build::pass_phrase,
              engine::Argon2Cost::minimum()) {
    store.save_game();
    inventories.save_shared_tile_inventory();
    console.clear_captured();
  }
  static engine::Console& capturing(engine::Console& c) {
    c.set_capture(true);
    return c;
  }
  // Alters the globals, the save container and the inventory in memory without saving, so a test
  // decides when and in what order the writes are asked for.
  void change() {
    globals.coinscurrency = 100;
    store.edit_unsaved([&](nlohmann::json& c) { c["farms"].push_back({{"farm_id", "f"}}); });
    inventories.shared_tile_inventory = {
        {"Tiles/MudTiles.svg", "Mud Tiles", 3, "Catalog/Tiles/MudTiles.json", 0}};
  }

  // Members are built in this order and destroyed in reverse. The stores are given the console,
  // clock and globals, so these must stay declared above them.
  engine::Console console;
  engine::FakeClock clock;
  game::GetGlobal globals;
  game::Inventorymanager inventories;
  game::Saveloadmanager store;
};

TEST_F(StoreTransaction, WritesAreHeldUntilTheCommitThenMadeOnceEachInTheOrderAsked) {
  const std::string save_before = file("save_game.json");
  {
    game::FileTransaction t(store, inventories);
    change();
    inventories.save_shared_tile_inventory();
    store.save_game();
    inventories.save_shared_tile_inventory();
    EXPECT_EQ(file("save_game.json"), save_before);
    EXPECT_EQ(file("shared_tile_inventory.json"), "[]");
    // Success messages are held along with the writes, so nothing is reported before it is on
    // disk.
    EXPECT_TRUE(console.captured().empty());
    EXPECT_TRUE(t.commit());
  }
  EXPECT_NE(file("save_game.json"), save_before);
  EXPECT_NE(file("shared_tile_inventory.json").find("Mud Tiles"), std::string::npos);
  EXPECT_FALSE(has_intent());
  const std::vector<std::string> lines(console.captured().begin(), console.captured().end());
  ASSERT_EQ(lines.size(), 3u);
  // The inventory was asked for both before and after the game save, yet its message comes first
  // and the save's last. A repeated request keeps its first place.
  EXPECT_EQ(lines[0], "Saved shared_tile_inventory.json: 1 records.");
  EXPECT_EQ(lines[2], "Game saved successfully.");
  EXPECT_EQ(store.save_data()["coinscurrency"], 100);
}

TEST_F(StoreTransaction, ARefusedCommitGivesEveryoneBackWhatTheyHeld) {
  const std::string save_before = file("save_game.json");
  const nlohmann::json container_before = store.save_data();
  // A folder where the inventory file should be: the save is written first, then put back.
  std::filesystem::remove(dir.path() / "shared_tile_inventory.json");
  std::filesystem::create_directories(dir.path() / "shared_tile_inventory.json" / "inside");
  std::vector<std::string> undone;
  game::FileTransaction outer(store, inventories);
  outer.on_refused([&] { undone.push_back("outer"); });
  {
    game::FileTransaction inner(store, inventories);
    inner.on_refused([&] { undone.push_back("inner"); });
    change();
    store.save_game();
    inventories.save_shared_tile_inventory();
    EXPECT_TRUE(inner.commit()) << "a joined transaction leaves the writing to the outer one";
    EXPECT_TRUE(undone.empty());
  }
  EXPECT_FALSE(outer.commit());
  // Undo steps run in reverse order of registration, and the inner one waits for the outer result
  // although its own commit() returned true.
  EXPECT_EQ(undone, (std::vector<std::string>{"inner", "outer"}));
  EXPECT_EQ(globals.coinscurrency, 8500);
  EXPECT_EQ(store.save_data(), container_before);
  EXPECT_TRUE(inventories.shared_tile_inventory.empty());
  EXPECT_EQ(file("save_game.json"), save_before);
  EXPECT_FALSE(has_intent());
  EXPECT_TRUE(console.has_line("Error: Could not open file for saving."));
  // Later writes are no longer held.
  store.save_game();
  // outer is still in scope here, so it is the finished commit, not the destructor, that ends the
  // holding.
  EXPECT_NE(file("save_game.json"), save_before);
}

}  // namespace
