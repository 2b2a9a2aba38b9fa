/*
 * Drives a whole test game to check the short messages shown to the player. One group of tests
 * queues toasts directly and steps time to see their order, length and lack of input; the others
 * cause real refusals or purchases and look at the toast, the console and the floating price. A
 * toast stays current for a fixed time, so a test that expects several must let each one run out
 * before causing the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "GUI/FloatingText.h"
#include "GUI/ShopCard.h"
#include "GUI/ShopLayer.h"
#include "GUI/Toast.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "MainMenu/MainMenu.h"
#include "TestGame.h"
#include "engine/ui/Button.h"

namespace {

using game::Toast;

// `dir` is declared before `t` because the game is built on its path, and so it also outlives the
// game.
class ToastTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  test::TestGame t{dir.path()};
  Toast& toast() { return t.game().toast(); }

  // Opens the farm interface with a chosen balance and the shop showing. A frame runs after the
  // screen change before ShopLayer is looked up, and another before the caller taps in it.
  void farm(double coins) {
    t.game().get_global().coinscurrency = coins;
    t.tree().change_screen(game::map_level::create_interface_only());
    t.frames(1);
    t.find("ShopLayer")->show();
    t.frames(1);
  }
  // Counts by type among the nodes being drawn, so a text that has gone or is hidden is not
  // counted.
  int floating_texts() {
    int n = 0;
    for (engine::Node* node : t.tree().visible_nodes_in_draw_order())
      if (dynamic_cast<game::FloatingText*>(node) != nullptr) ++n;
    return n;
  }
};

TEST_F(ToastTest, MessagesShowOneAtATimeInOrderWithoutRepeatsAndOutliveAScreenChange) {
  toast().show_message("First");
  toast().show_message("First");
  toast().show_message("Second");
  toast().show_message("Second");
  for (const char* text : {"Third", "Fourth", "Fifth"}) toast().show_message(text);
  EXPECT_EQ(toast().current(), "First");
  // First is current, and Second, Third and Fourth wait. Fifth finds the queue full and is
  // dropped, so it never appears in the sequence below.
  EXPECT_EQ(toast().waiting(), Toast::max_waiting) << "repeats are dropped, and a long burst too";
  ASSERT_NE(t.tree().find("Toast"), nullptr);
  EXPECT_TRUE(t.tree().find("Toast")->is_visible_in_tree());

  t.tree().change_screen(std::make_unique<game::MainMenu>());
  // Stopping 0.1 s short keeps every later check 0.1 s before a change, as each step is one full
  // display time, so small timing differences do not matter.
  t.seconds(Toast::shown_seconds - 0.1);
  EXPECT_EQ(toast().current(), "First");
  for (const char* next : {"Second", "Third", "Fourth", ""}) {
    t.seconds(Toast::shown_seconds);
    EXPECT_EQ(toast().current(), next);
  }
  EXPECT_FALSE(t.tree().find("Toast")->is_visible_in_tree());
}

TEST_F(ToastTest, ATapOnAToastReachesWhatLiesUnderIt) {
  t.tree().change_screen(std::make_unique<game::MainMenu>());
  t.frames(2);
  toast().show_message("A message over the menu's buttons");
  t.seconds(0.5);
  const engine::Rect box = toast().screen_rect().value();
  // A box this wide shows the toast is laid out, so its centre is a real point on it. The walk up
  // the parents then covers a hit on a child of the toast too.
  EXPECT_GT(box.w, 200.0f);
  for (engine::Node* n = t.tree().control_at(box.center()); n != nullptr; n = n->parent())
    EXPECT_NE(n, &toast());
}

TEST_F(ToastTest, RefusalsSayWhyOnScreenAndBesideTheirConsoleLine) {
  // A purchase beyond the balance.
  farm(0.0);
  t.tap_node("PlantsShopTab");
  t.tap_node("PotatoSeedCard/BuyButton");
  EXPECT_EQ(toast().current(), "Insufficient funds!");
  EXPECT_TRUE(t.console().has_line("Insufficient funds!"));
  t.seconds(Toast::shown_seconds);

  // A save that cannot be written.
  std::filesystem::remove_all(dir.path());
  t.game().saveloadmanager().save_game();
  EXPECT_TRUE(t.console().has_line("Error: Could not open file for saving."));
  EXPECT_EQ(toast().current(), "The game could not be saved! Is the disk full?");
  std::filesystem::create_directories(dir.path());
  t.seconds(Toast::shown_seconds);

  // A page that no browser opens.
  t.browser_opens = false;
  EXPECT_FALSE(t.game().open_url("https://example.org/"));
  EXPECT_TRUE(t.console().has_line("Could not open https://example.org/"));
  EXPECT_EQ(toast().current(), "Could not open the page in a web browser");
}

TEST_F(ToastTest, APurchaseAnswersWithItsPriceRisingBrieflyWhileTapsGoOn) {
  farm(1000.0);
  t.tap_node("PlantsShopTab");
  auto* card = t.find<game::ShopCard>("PotatoSeedCard");
  ASSERT_NE(card, nullptr);
  // GCC 12 sees an overlap in basic_string's operator+ that cannot happen (its bug 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
  const std::string price = "-" + std::to_string(card->stats()->cost) + ".00";
#pragma GCC diagnostic pop
  t.tap_node("PotatoSeedCard/BuyButton");
  ASSERT_EQ(floating_texts(), 1);
  auto* answer = t.find<game::FloatingText>("FloatingText");
  EXPECT_EQ(answer->text(), price);
  // The next tap is taken at once: the answer takes no input.
  t.tap_node("PotatoSeedCard/BuyButton");
  EXPECT_EQ(floating_texts(), 2);
  // Counted from after the second tap, so the wait outlasts both texts. The toast stays empty
  // because a purchase that succeeds answers with the price alone.
  t.seconds(game::FloatingText::seconds + 0.05);
  EXPECT_EQ(floating_texts(), 0);
  EXPECT_EQ(toast().current(), "");
}

}  // namespace
