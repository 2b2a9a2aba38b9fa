#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "GUI/FarmTopBar.h"
#include "GUI/NavigationBoard.h"
#include "GUI/SelectionOptionLayer.h"
#include "GameLevel/map_level.h"
#include "MainMenu/AddFarmSlot.h"
#include "MainMenu/MainMenu.h"
#include "Music/IngameSoundFX.h"
#include "Music/SoundAssets.h"
#include "OthersFunction/InGameCoinWallet.h"
#include "TestGame.h"

namespace {

// The selection layer's boards and the in-game settings, on the level's interface.
class FarmMenusTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  test::TestGame t{dir.path()};

  void enter() {
    auto level = game::map_level::create_interface_only();
    t.tree().change_screen(std::move(level));
    t.frames(1);
    t.find<game::SelectionOptionLayer>("SelectionOptionLayer")->open();
    t.frames(1);
  }
  bool visible(const char* name) { return t.find(name)->visible(); }
  bool heard_tap() {
    auto& player = *t.find<game::IngameSoundFX>("InGameSoundFX");
    const bool yes = player.current_sound() == game::sounds::tap_notify;
    player.stop();
    return yes;
  }
};

TEST_F(FarmMenusTest, EachOptionShowsItsLayerAlone) {
  struct Case {
    const char* button;
    const char* shown;  // null: only the floating button
  };
  for (const Case c :
       {Case{"ShopButton", "ShopLayer"}, Case{"InventoryButton", "InventoryLayer"},
        Case{"SettingButton", "SettingsLayer"}, Case{"OptionBoard/CloseButton", nullptr}}) {
    SCOPED_TRACE(c.button);
    enter();
    // Every other layer up, to see the option put them away.
    for (const char* layer : {"ShopLayer", "InventoryLayer", "SettingsLayer"})
      t.find(layer)->show();
    t.find("FloatingButton")->show();
    t.tap_node(c.button);
    EXPECT_TRUE(heard_tap());
    EXPECT_FALSE(visible("SelectionOptionLayer"));
    for (const char* layer : {"ShopLayer", "InventoryLayer", "SettingsLayer"})
      EXPECT_EQ(visible(layer), c.shown != nullptr && std::string(c.shown) == layer) << layer;
    EXPECT_EQ(visible("FloatingButton"), c.shown == nullptr);
  }
}

// One tap on the dimmed farm around a menu's board goes back to the farm; a tap on the board
// does not, and its close button goes back to the option board as before.
TEST_F(FarmMenusTest, ATapAroundTheBoardGoesBackToTheFarmAndItsCloseButtonToTheOptionBoard) {
  const auto menu_shows = [&] {
    for (const char* layer : {"SelectionOptionLayer", "ShopLayer", "InventoryLayer"})
      if (visible(layer)) return true;
    return false;
  };
  // Below every board.
  constexpr engine::Vec2 around{320.0f, 1390.0f};
  struct Around {
    const char* opens;  // the option board's button; null: the option board itself
    const char* shade;
  };
  for (const Around c : {Around{nullptr, "SelectionShade"}, Around{"ShopButton", "ShopShade"},
                         Around{"InventoryButton", "InventoryBackdrop"}}) {
    SCOPED_TRACE(c.shade);
    enter();
    if (c.opens != nullptr) t.tap_node(c.opens);
    heard_tap();
    const engine::Control* under = t.tree().control_at(around);
    ASSERT_NE(under, nullptr);
    ASSERT_EQ(under->name(), c.shade);
    t.tap(around);
    EXPECT_TRUE(heard_tap());
    EXPECT_FALSE(menu_shows());
    EXPECT_TRUE(visible("FloatingButton"));
    // The floating button opens the option board again, as after its Close.
    t.tap_node("FloatingButton");
    EXPECT_TRUE(t.find("OptionBoard")->is_visible_in_tree());
  }

  enum class Then { OptionBoard, Stays };
  struct Inside {
    const char* opens;
    const char* tapped;
    Then then;
  };
  for (const Inside c :
       {Inside{"ShopButton", "ShopLayer/CloseButton", Then::OptionBoard},
        Inside{"InventoryButton", "TilesInventoryGrid/CloseButton", Then::OptionBoard},
        Inside{nullptr, "NavigationBoard", Then::Stays},
        Inside{"ShopButton", "ShopTitle", Then::Stays},
        Inside{"InventoryButton", "InventoryCoinLabel", Then::Stays}}) {
    SCOPED_TRACE(c.tapped);
    enter();
    const char* layer = "SelectionOptionLayer";
    if (c.opens != nullptr) {
      t.tap_node(c.opens);
      layer = std::string(c.opens) == "ShopButton" ? "ShopLayer" : "InventoryLayer";
    }
    t.tap_node(c.tapped);
    if (c.then == Then::OptionBoard) {
      EXPECT_FALSE(visible(layer));
      EXPECT_TRUE(t.find("OptionBoard")->is_visible_in_tree());
      EXPECT_FALSE(visible("FloatingButton"));
    } else {
      EXPECT_TRUE(visible(layer));
    }
  }
}

// A drag across the dimmed farm, or a pinch that starts on it, is no tap: the menu stays.
TEST_F(FarmMenusTest, ADragOrAPinchAroundTheBoardKeepsTheMenu) {
  using engine::InputEvent;
  using engine::PointerEvent;
  enter();
  t.tap_node("ShopButton");
  const engine::Vec2 at{320.0f, 1390.0f};
  t.tree().push_input(InputEvent::make_pointer(PointerEvent::Type::Press, at, true));
  t.tree().push_input(
      InputEvent::make_pointer(PointerEvent::Type::Motion, at - engine::Vec2{0, 60}, true));
  t.tree().push_input(
      InputEvent::make_pointer(PointerEvent::Type::Release, at - engine::Vec2{0, 60}));
  t.frames(1);
  EXPECT_TRUE(visible("ShopLayer"));
  // A second finger ends the first one's press without a tap, and the two pinch.
  t.tree().push_input(InputEvent::make_pointer(PointerEvent::Type::Press, at, true));
  InputEvent second_finger = InputEvent::make_pointer(PointerEvent::Type::Release, at);
  second_finger.pointer.cancelled = true;
  t.tree().push_input(second_finger);
  t.tree().push_input(InputEvent::make_gesture(at, 1.5f));
  t.frames(1);
  EXPECT_TRUE(visible("ShopLayer"));
}

TEST_F(FarmMenusTest, EscClosesTheSelectionLayerLikeItsCloseButton) {
  enter();
  heard_tap();
  t.tree().push_input(engine::InputEvent::make_key("Escape", true));
  t.frames(1);
  EXPECT_TRUE(heard_tap());
  EXPECT_FALSE(visible("SelectionOptionLayer"));
  EXPECT_TRUE(visible("FloatingButton"));
  // With the layer closed, Esc leaves the farm as it is.
  t.tree().push_input(engine::InputEvent::make_key("Escape", true));
  t.frames(1);
  EXPECT_FALSE(t.find<game::IngameSoundFX>("InGameSoundFX")->is_playing());
  EXPECT_FALSE(visible("SelectionOptionLayer"));
  // From the shop, Esc goes back to the selection layer, and a second Esc closes that too.
  t.tap_node("FloatingButton");
  t.tap_node("ShopButton");
  for (bool selection_after : {true, false}) {
    t.tree().push_input(engine::InputEvent::make_key("Escape", true));
    t.frames(1);
    EXPECT_FALSE(visible("ShopLayer"));
    EXPECT_EQ(visible("SelectionOptionLayer"), selection_after);
    EXPECT_EQ(visible("FloatingButton"), !selection_after);
  }
}

TEST_F(FarmMenusTest, TheTopBarShowsTheFarmAndTheBalanceAndTakesNoTap) {
  game::GetGlobal& global = t.game().get_global();
  global.farm_name = "Beach Farm With A Very L";
  global.coinscurrency = 123456.5;
  enter();
  auto& bar = *t.find<game::FarmTopBar>("FarmTopBar");
  t.tap_node("OptionBoard/CloseButton");
  EXPECT_TRUE(bar.name_label().is_visible_in_tree());
  const std::string shown = bar.name_label().text();
  EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026") << "a long name is cut inside the bar";
  EXPECT_EQ(bar.coin_label().text(), "123456.50");
  t.find<game::InGameCoinWallet>("CoinWalletInGame")->add_coins(-6.5);
  EXPECT_EQ(bar.coin_label().text(), "123450.00");
  EXPECT_LE(bar.coin_label().drawn_font_size(t.renderer()), 28);
  // The farm under the bar still takes the pointer.
  EXPECT_EQ(t.tree().control_at(bar.name_label().rect().center()), nullptr);
  t.tap_node("FloatingButton");
  t.tap_node("ShopButton");
  EXPECT_FALSE(bar.name_label().is_visible_in_tree()) << "under a menu it gives way";
}

TEST_F(FarmMenusTest, TheNavigationBoardShowsTheFarmItsAgeAndTheBalance) {
  game::GetGlobal& global = t.game().get_global();
  global.farm_name = "Hilltop";
  global.coinscurrency = 7.5;
  struct Case {
    const char* created;
    const char* age;
  };
  // The test clock stands at 2026-06-01.
  for (const Case c : {Case{"2026-06-01", "Day Age: 0"}, Case{"2026-05-29", "Day Age: 3"},
                       Case{"Unknown", "Day Age: 0"}}) {
    SCOPED_TRACE(c.created);
    global.create_time = c.created;
    enter();
    auto& board = *t.find<game::NavigationBoard>("NavigationBoard");
    EXPECT_EQ(board.name_label().text(), "Hilltop");
    EXPECT_EQ(board.age_label().text(), c.age);
    EXPECT_EQ(board.coin_label().text(), "7.50");
  }
  // Set once: a later change of the farm fields does not reach the board.
  global.farm_name = "Elsewhere";
  t.frames(2);
  EXPECT_EQ(t.find<game::NavigationBoard>("NavigationBoard")->name_label().text(), "Hilltop");

  // The longest name the entry takes stays inside the board, cut at a letter with an ellipsis.
  const std::string longest = "Beach Farm With A Very L";
  global.farm_name = longest;
  enter();
  const engine::Label& name = t.find<game::NavigationBoard>("NavigationBoard")->name_label();
  const std::string shown = name.text();
  ASSERT_GT(shown.size(), 3u);
  EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026");
  EXPECT_EQ(longest.rfind(shown.substr(0, shown.size() - 3), 0), 0u);
  EXPECT_LE(t.renderer().measure_text(shown, 44, true).x, name.size().x);
}

TEST_F(FarmMenusTest, ApplySavesTheVolumesAndReturnsToTheSelectionLayer) {
  enter();
  t.tap_node("SettingButton");
  ASSERT_TRUE(visible("SettingsLayer"));
  const auto file = t.game().setting_confiq_global().settings_file_path();
  std::filesystem::remove(file);
  t.tap_node("SettingsLayer/ApplyButton");
  EXPECT_TRUE(heard_tap());
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_FALSE(visible("SettingsLayer"));
  EXPECT_TRUE(visible("SelectionOptionLayer"));
  // Esc is the same way back.
  t.tap_node("SettingButton");
  t.tree().push_input(engine::InputEvent::make_key("Escape", true));
  t.frames(1);
  EXPECT_FALSE(visible("SettingsLayer"));
  EXPECT_TRUE(visible("SelectionOptionLayer"));
  // And its close button.
  t.tap_node("SettingButton");
  std::filesystem::remove(file);
  t.tap_node("SettingsLayer/CloseButton");
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_FALSE(visible("SettingsLayer"));
  EXPECT_TRUE(visible("SelectionOptionLayer"));
  for (const char* slider : {"MusicSlider", "BackgroundFXSlider", "SoundFXSlider"})
    EXPECT_NE(t.find(std::string("SettingsLayer/") + slider), nullptr) << slider;
}

TEST_F(FarmMenusTest, FarmListOpensTheMainMenuOnTheFarmListAndSavesNothing) {
  enter();
  t.tap_node("SettingButton");
  t.tap_node("FarmListButton");
  t.frames(1);
  auto* menu = dynamic_cast<game::MainMenu*>(t.tree().current_screen());
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->farm_slot().visible());
  EXPECT_FALSE(t.find("StartButton")->is_visible_in_tree());
  EXPECT_FALSE(t.game().show_save_file_list) << "the menu clears the flag it read";
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "save_game.json"));
}

TEST_F(FarmMenusTest, ExitEndsTheProgramWithoutASave) {
  enter();
  t.tap_node("SettingButton");
  t.tap_node("SettingsLayer/ExitButton");
  EXPECT_TRUE(heard_tap());
  EXPECT_TRUE(t.tree().quit_requested());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "save_game.json"));
}

}  // namespace
