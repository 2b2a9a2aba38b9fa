// A read-only or full data folder: every action that writes is refused whole, on screen, in
// memory and on disk, and the console says why.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "FarmActionTest.h"
#include "MainMenu/AddFarmSlot.h"
#include "MainMenu/MainMenu.h"
#include "MainMenu/SaveFileEntry.h"
#include "OthersFunction/CoinWallets.h"

namespace {

// The test's data folder, a small tmpfs of its own where the process may mount one; else a plain
// folder made read-only by its mode (not for root) or "full" by a file size limit.
class FailingFolder final {
 public:
  enum class Fault { read_only, full };

  // Has to run before the game writes to the folder, since a mount hides what lies there already.
  // The small size keeps filling it quick; where mounting is not allowed, mounted_ stays false and
  // set() takes the plain-folder way.
  explicit FailingFolder(const std::filesystem::path& dir) : dir_(dir) {
    mounted_ = ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=512k") == 0;
  }
  // Undoes the fault first, so that the folder can be removed afterwards. The detaching unmount
  // also works while a file in it is still open.
  ~FailingFolder() {
    clear();
    if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
  }

  // False when this machine allows no such fault here.
  bool set(Fault fault) {
    if (fault == Fault::read_only) {
      if (mounted_)
        return ::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
      ::chmod(dir_.c_str(), 0555);
      // Noted before the probe, so that clear() gives the mode back even when set() returns false.
      // The probe is needed because root can write in spite of the mode.
      read_only_ = true;
      return !writable();
    }
    if (mounted_) {
      // Fill the tmpfs to its last byte.
      std::ofstream filler(dir_ / "filler", std::ios::binary);
      // The flush after each block pushes it out of the stream's buffer, so a full disk stops the
      // loop; 512k holds at most 128 blocks of 4096. The filler stays until clear() removes it.
      const std::string block(4096, 'x');
      while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
      return true;
    }
    ::getrlimit(RLIMIT_FSIZE, &saved_limit_);
    ::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, to 16 bytes, so clear() may raise it again. It holds for the
    // whole process, not just this folder, and with SIGXFSZ ignored a write past it fails with an
    // error in place of killing the test.
    rlimit tiny = saved_limit_;
    tiny.rlim_cur = 16;
    limited_ = ::setrlimit(RLIMIT_FSIZE, &tiny) == 0;
    return limited_;
  }
  // Works with no fault set and when called twice, as the test and then the destructor do. The
  // mount must take writes again before the filler can be removed.
  void clear() {
    if (mounted_) {
      ::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT, nullptr);
      std::error_code ec;
      std::filesystem::remove(dir_ / "filler", ec);
    }
    if (read_only_) ::chmod(dir_.c_str(), 0700);
    if (limited_) ::setrlimit(RLIMIT_FSIZE, &saved_limit_);
    read_only_ = limited_ = false;
  }
  // The system's words for the fault, as the console passes them on.
  std::string reason(Fault fault) const {
    if (fault == Fault::read_only) return mounted_ ? "Read-only file system" : "Permission denied";
    return mounted_ ? "No space left on device" : "File too large";
  }

 private:
  bool writable() const {
    const auto probe = dir_ / "probe";
    const bool ok = static_cast<bool>(std::ofstream(probe));
    std::error_code ec;
    std::filesystem::remove(probe, ec);
    return ok;
  }

  std::filesystem::path dir_;
  bool mounted_ = false;
  bool read_only_ = false;
  bool limited_ = false;
  rlimit saved_limit_{};
};

TEST(RefusedWrite, EveryActionIsRefusedWholeAndTheConsoleSaysWhy) {
  struct Action {
    const char* name;
    std::function<void(test::FarmActions&)> run;
  };
  // paint() and break_one() must return true in both runs, refused and allowed, so their result
  // does not tell whether the save went through; the state compared below does.
  const std::vector<Action> actions{
      {"purchase", [](test::FarmActions& f) { f.buy(); }},
      {"sale", [](test::FarmActions& f) { f.sell(); }},
      {"painted tile", [](test::FarmActions& f) { ASSERT_TRUE(f.paint()); }},
      {"broken tile", [](test::FarmActions& f) { ASSERT_TRUE(f.break_one()); }},
  };
  int faults_tried = 0;
  for (const auto fault : {FailingFolder::Fault::read_only, FailingFolder::Fault::full}) {
    for (const Action& action : actions) {
      const std::string what = std::string(action.name) +
                               (fault == FailingFolder::Fault::full ? ", full" : ", read-only");
      SCOPED_TRACE(what);
      test::TempDir dir;
      // Destroyed in reverse order: the game first, then the mount, then the folder.
      FailingFolder folder(dir.path());
      test::FarmActions farm(dir.path());
      farm.game().game().get_global().coinscurrency = 1000;
      farm.wallet().set_currentcoins(1000);
      // Three bought and one painted leave two held, so there is a tile to sell, to paint and to
      // break, whichever action runs.
      for (int i = 0; i < 3; ++i) farm.buy();
      ASSERT_TRUE(farm.paint());
      ASSERT_EQ(farm.held(), 2);

      // A full folder is filled to what the writes so far left free.
      farm.game().game().saveloadmanager().wait_until_old_files_freed();
      if (!folder.set(fault)) continue;
      ++faults_tried;
      farm.game().console().clear_captured();
      const test::FarmActions::State before = farm.state();
      action.run(farm);
      EXPECT_TRUE(farm.state() == before) << "something changed";
      EXPECT_TRUE(farm.game().console().has_line("Error: Could not open file for saving."));
      const auto& lines = farm.game().console().captured();
      const auto why = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("The change was not saved, so it was undone: ", 0) == 0;
      });
      ASSERT_NE(why, lines.end());
      EXPECT_NE(why->find(folder.reason(fault)), std::string::npos) << *why;
      EXPECT_FALSE(farm.game().console().has_line("Game saved successfully."));

      // The same action goes through once the folder takes writes again.
      folder.clear();
      action.run(farm);
      EXPECT_FALSE(farm.state() == before) << "the action did nothing once it could";
    }
  }
  if (faults_tried == 0) GTEST_SKIP() << "no fault can be made in this folder";
}

TEST(RefusedWrite, AFarmIsNeitherBoughtNorDeletedWhenTheSaveIsRefused) {
  test::TempDir dir;
  FailingFolder folder(dir.path());
  test::TestGame t(dir.path());
  game::Saveloadmanager& store = t.game().saveloadmanager();
  store.edit_unsaved([](nlohmann::json& save) {
    save["farms"].push_back({{"farm_id", "old"},
                             {"farm_name", "Old Acres"},
                             {"farm_specific_data", nlohmann::json::object()},
                             {"selected_map_path", "GameLevel/Levels/NatureField.tmj"},
                             {"create_time", "2026-05-01"}});
  });
  store.save_game();
  t.game().show_save_file_list = true;
  t.tree().change_screen(std::make_unique<game::MainMenu>());
  t.frames(1);
  if (!folder.set(FailingFolder::Fault::read_only)) GTEST_SKIP() << "no read-only folder here";
  // Disk and memory are kept apart: the file's bytes and the save held by the game must each come
  // out unchanged.
  const std::string file_before = engine::read_file(dir.path() / "save_game.json").value_or("");
  const nlohmann::json container_before = store.save_data();

  t.tap_node("NewFarmButton");
  t.tap_node("FarmNameEntry");
  t.tree().push_input(engine::InputEvent::make_text("New Acres"));
  t.frames(1);
  t.tap_node("NatureFieldButton");
  t.console().clear_captured();
  t.tap_node("CreateButton");
  EXPECT_TRUE(t.console().has_line("Error: Could not open file for saving."));
  // The balance is held in the wallet, its label and the global data; all three must show the 8500
  // from before the refused purchase.
  EXPECT_EQ(t.find<game::CoinWallets>("CoinWallet")->currentcoins(), 8500);
  EXPECT_EQ(t.find("CoinLabel")->shown_text(), "8500.00");
  EXPECT_EQ(t.game().get_global().coinscurrency, 8500);
  EXPECT_FALSE(t.find("LoadingPanel")->visible()) << "no load starts for a farm not bought";
  EXPECT_TRUE(t.find("CreateButton")->is_visible_in_tree());

  // The refused purchase has changed nothing, so entry 0 is still the farm saved at the start, and
  // deleting it is the second write to be refused.
  t.tap_node("BackToListButton");
  t.tap_node("DeleteButton");
  t.tap_node("YesButton");
  EXPECT_TRUE(t.find("SaveFileEntry0") != nullptr) << "the farm stays listed, as on disk";
  EXPECT_EQ(store.save_data(), container_before);
  EXPECT_EQ(engine::read_file(dir.path() / "save_game.json").value_or(""), file_before);
}

}  // namespace
