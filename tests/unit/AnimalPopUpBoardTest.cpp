/*
 * Drives the board that opens over an animal, and the sale panel behind it, in a running farm
 * level. Tests place a hen, let it land and tap it, then use the buttons or call the handlers
 * directly where a button would be disabled or hidden. Petting, selling and closing are followed
 * through to the hen's needs, the wallet and the saved records. Time moves in two ways: setting
 * the clock skips hours for the petting wait, while running frames lets delays such as the
 * departure after a sale play out.
 */
#include <gtest/gtest.h>

#include "AnimalFarmFixture.h"
#include "Animals/PettingPopUp.h"
#include "GUI/AnimalPopUpBoard.h"
#include "GUI/DeleteAnimalPop.h"
#include "GUI/FloatingButton.h"
#include "GUI/ResourcesInventoryGrid.h"
#include "GUI/SelectionOptionLayer.h"
#include "Music/AnimalSoundFX.h"
#include "Music/SoundAssets.h"
#include "OthersFunction/InGameCoinWallet.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"

using game::AnimalAbstract;
using game::AnimalPopUpBoard;

namespace {

class AnimalBoard : public test::AnimalFarm {
 protected:
  // Settling comes first, because hold aims at where the animal is at that moment, and a hold of
  // 0.1 seconds is short enough to count as a tap. The hen returned has its starting happiness of
  // 20.
  AnimalAbstract& open_board() {
    AnimalAbstract& hen = place(spot());
    settle(hen);
    hold(hen, 0.1);
    EXPECT_TRUE(hen.pop_up_board().visible());
    return hen;
  }
  void press_button(engine::Button& b) { t.tap(b.rect().center()); }
};

}  // namespace

TEST_F(AnimalBoard, TwoPettingsThenEightHoursFromTheSecond) {
  AnimalAbstract& hen = open_board();
  AnimalPopUpBoard& board = hen.pop_up_board();
  // Pettings at 10:00 and 13:00 keep the button off until 21:00.
  const double ten = engine::Clock::unix_of_utc_date(2026, 6, 2) + 10 * 3600.0;
  t.clock().set_unix_time(ten);
  press_button(board.pet_button());
  EXPECT_DOUBLE_EQ(hen.needs.happiness, 30.0);
  EXPECT_FALSE(board.pet_button().disabled());
  EXPECT_EQ(hen.sound().current_sound(), game::sounds::marimba_bloop);
  // The second petting, at 13:00, starts the wait. Eight hours counted from the first would end at
  // 18:00, so the checks around 21:00 tell the two apart.
  t.clock().set_unix_time(ten + 3 * 3600.0);
  press_button(board.pet_button());
  EXPECT_DOUBLE_EQ(hen.needs.happiness, 40.0);
  EXPECT_TRUE(board.pet_button().disabled());
  EXPECT_EQ(hen.get_petting_clicks(), 2);
  EXPECT_EQ(record_of(hen)["petting_clicks"], 2) << "saved after each petting";
  EXPECT_DOUBLE_EQ(record_of(hen)["happiness"].get<double>(), 40.0);

  // A press got through anyway: refused with a line, nothing changes.
  t.console().clear_captured();
  // Calls the handler directly, because the disabled button would not pass a tap on.
  board.pet_pressed();
  EXPECT_TRUE(t.console().has_line("You need to wait before petting again."));
  EXPECT_DOUBLE_EQ(hen.needs.happiness, 40.0);

  // 10:00 plus eleven hours is 21:00, less one second. The frame that follows lets the open board
  // look at the clock again.
  t.clock().set_unix_time(ten + 11 * 3600.0 - 1.0);
  t.frames(1);
  EXPECT_TRUE(board.pet_button().disabled()) << "20:59:59";
  t.clock().set_unix_time(ten + 11 * 3600.0);
  t.frames(1);
  EXPECT_FALSE(board.pet_button().disabled()) << "21:00, while the board stays open";
  EXPECT_EQ(board.get_petting_clicks(), 0);

  // The cap keeps 100 and the number still says 10.00.
  hen.needs.happiness = 95.0;
  press_button(board.pet_button());
  EXPECT_DOUBLE_EQ(hen.needs.happiness, 100.0);
  auto* number = t.find<game::PettingPopUp>("PettingPopUp");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->number().text(), "10.00");
  EXPECT_EQ(number->parent(), t.tree().current_screen()) << "in the level, not the animal";
  // Drawn over the open board, which it rises into.
  const auto drawn = t.tree().visible_nodes_in_draw_order();
  const auto at = [&](const engine::Node* n) { return std::find(drawn.begin(), drawn.end(), n); };
  // A later place in the draw order means painted on top, so the number must come after the
  // button.
  EXPECT_GT(at(&number->number()), at(&board.pet_button()));
}

TEST_F(AnimalBoard, HeartsAreCutToHappiness) {
  AnimalAbstract& hen = open_board();
  struct Case {
    double happiness;
    float width;
  };
  // Full hearts are 85 wide, or 0.85 for a point of happiness: 30 gives 25.5. At zero the picture
  // is hidden as well as cut to no width.
  for (const Case& c :
       {Case{0.0, 0.0f}, Case{30.0, 25.5f}, Case{50.0, 42.5f}, Case{100.0, 85.0f}}) {
    SCOPED_TRACE(c.happiness);
    hen.needs.happiness = c.happiness;
    t.frames(1);
    const auto& hearts = hen.pop_up_board().full_hearts();
    EXPECT_EQ(hearts.visible(), c.width > 0.0f);
    EXPECT_FLOAT_EQ(hearts.size().x, c.width);
  }
}

TEST_F(AnimalBoard, TheSalePriceGoesFromAThirdToOnePointThreeTimesTheCost) {
  // The results fit cost x (0.3 + happiness / 100): at happiness 20 that is 1000 x 0.5 = 500, at
  // 100 it is 1000 x 1.3, and at 0 the 0.3 remains as the lowest price.
  EXPECT_DOUBLE_EQ(AnimalPopUpBoard::sale_price(1000.0, 20.0), 500.0);
  EXPECT_DOUBLE_EQ(AnimalPopUpBoard::sale_price(1000.0, 100.0), 1300.0);
  EXPECT_DOUBLE_EQ(AnimalPopUpBoard::sale_price(1000.0, 0.0), 300.0);
}

TEST_F(AnimalBoard, AConfirmedSalePaysOnceAndTheAnimalLeavesThreeQuartersOfASecondLater) {
  AnimalAbstract& hen = open_board();
  auto& wallet = level().wallet();
  const double coins = wallet.currentcoins();
  press_button(hen.pop_up_board().sell_button());
  game::DeleteAnimalPop& panel = hen.delete_animal_pop();
  EXPECT_TRUE(panel.visible());
  EXPECT_FALSE(hen.pop_up_board().visible());
  EXPECT_EQ(panel.price_label().text(), "150.00") << "a 300-coin chicken at happiness 20";

  // No goes back to the board; a tap from the panel does the same.
  press_button(panel.no_button());
  EXPECT_FALSE(panel.visible());
  EXPECT_TRUE(hen.pop_up_board().visible());
  press_button(hen.pop_up_board().sell_button());

  // The handle lets the test ask later whether the hen still exists, which the plain reference
  // cannot tell.
  engine::NodeHandle<AnimalAbstract> handle(&hen);
  press_button(panel.sell_button());
  EXPECT_EQ(hen.sound().current_sound(), game::sounds::cash_purchase);
  EXPECT_DOUBLE_EQ(wallet.currentcoins(), coins + 150.0);
  EXPECT_TRUE(record_of(hen).is_null()) << "the record is gone at once";
  EXPECT_DOUBLE_EQ(t.game().get_global().coinscurrency, coins + 150.0);

  // Until it leaves, nothing sells or pets it again, and a tap opens nothing.
  hen.pop_up_board().confirm_sale();
  hen.pop_up_board().sell_pressed();
  hen.pop_up_board().pet_pressed();
  // Letting go of an animal normally saves it, so this hold would write the record back if a sold
  // hen were still saved.
  hold(hen, 0.1);
  EXPECT_DOUBLE_EQ(wallet.currentcoins(), coins + 150.0);
  EXPECT_FALSE(hen.pop_up_board().visible());
  EXPECT_FALSE(panel.visible());
  EXPECT_DOUBLE_EQ(hen.needs.happiness, 20.0);
  // 0.6 seconds falls short of the 0.75 second delay; the 0.2 added below passes it.
  t.seconds(0.6);
  EXPECT_TRUE(handle);
  EXPECT_TRUE(record_of(hen).is_null()) << "no late save brings it back";
  t.seconds(0.2);
  EXPECT_FALSE(handle);
  // The hen is destroyed by now, so the whole list is read instead of calling record_of with a
  // dead reference.
  EXPECT_TRUE(records().empty());
}

TEST_F(AnimalBoard, TheProduceButtonHidesWhileTheBoardOrPanelShows) {
  AnimalAbstract& hen = place(spot());
  settle(hen);
  hen.needs.day_age = 6;
  hen.needs.happiness = 60.0;
  // Age six and happiness sixty are the lowest values that qualify; the button is made during this
  // frame.
  t.frames(1);
  ASSERT_NE(hen.produce_button(), nullptr);
  hold(hen, 0.1);
  t.frames(1);
  // Hidden, not removed: the pointer stays valid and the same button can show again later.
  EXPECT_FALSE(hen.produce_button()->visible());
  press_button(hen.pop_up_board().sell_button());
  t.frames(1);
  EXPECT_FALSE(hen.produce_button()->visible());
  press_button(hen.delete_animal_pop().no_button());
  t.frames(1);
  EXPECT_FALSE(hen.produce_button()->visible()) << "declined: the board shows again";
  // A second tap on the hen closes its open board, which lets the produce button return.
  hold(hen, 0.1);
  t.frames(1);
  EXPECT_TRUE(hen.produce_button()->visible());
}

TEST_F(AnimalBoard, TheBoardAndPanelStayOnScreenBesideTheEdges) {
  AnimalAbstract& hen = place({20.0f, 1100.0f});
  settle(hen);
  hold(hen, 0.1);
  t.frames(1);
  // Centred over a chicken at x = 20 they would start 75 and 95 units off the left side.
  EXPECT_GE(hen.pop_up_board().global_position().x, 0.0f);
  hen.pop_up_board().sell_pressed();
  t.frames(1);
  const float left = hen.delete_animal_pop().global_position().x;
  EXPECT_GE(left, 0.0f);
  // The level is 640 wide, so a correction at the left side must not push the panel out at the
  // right.
  EXPECT_LE(left + game::DeleteAnimalPop::size.x, 640.0f);
}

TEST_F(AnimalBoard, TheBoardClosesOnATapElsewhereAndWhenAUseModeStarts) {
  auto feed = t.game().registry().load_as<game::ItemDefinition>("Catalog/Feed/CoopsFeed.json");
  ASSERT_TRUE(feed);
  auto& grid = level().resources_grid();
  grid.add_item(feed, 3, false);
  struct Case {
    const char* where;
    std::function<void(AnimalAbstract& other)> tap;
  };
  const std::vector<Case> cases{
      {"the world",
       [&](AnimalAbstract&) {
         t.tap({320.0f, 700.0f});
       }},
      {"another animal", [&](AnimalAbstract& other) { t.tap(other.global_position()); }},
      {"a use mode", [&](AnimalAbstract&) { grid.use_pressed(); }},
      {"the floating button",
       [&](AnimalAbstract&) { t.tap(level().floating_button().rect().center()); }},
  };
  // A cell takes one animal a visit, so the eight rounds each place their pair 64 higher than the
  // last, from 1150 up to 702.
  float row = 1150.0f;
  for (const Case& c : cases) {
    for (const bool selling : {false, true}) {
      SCOPED_TRACE(std::string(c.where) + (selling ? ", sale panel open" : ", board open"));
      AnimalAbstract& hen = place({200.0f, row});
      AnimalAbstract& other = place({400.0f, row});
      row -= 64.0f;
      settle(hen);
      settle(other);
      hold(hen, 0.1);
      // A tap on the board's own face keeps it.
      t.tap(hen.pop_up_board().full_hearts().rect().center());
      EXPECT_TRUE(hen.pop_up_board().visible());
      if (selling) press_button(hen.pop_up_board().sell_button());
      // With the sale panel open, this tap must close it without going back to the board and
      // without selling.
      c.tap(other);
      EXPECT_FALSE(hen.pop_up_board().visible());
      EXPECT_FALSE(hen.delete_animal_pop().visible());
      EXPECT_FALSE(hen.is_sold());
      // Undoes what the taps may have left behind: an active use mode would block the next hen's
      // tap, and the floating button hides once its wheel is open.
      if (grid.use_mode_active) grid.disable_use_mode();
      level().selection_layer().hide();
      level().floating_button().show();
      for (AnimalAbstract* a : {&hen, &other}) a->remove_from_farm();
      t.frames(1);
    }
  }
}

TEST_F(AnimalBoard, TheSalePanelHoldsStillWhileTheAnimalWalksOn) {
  AnimalAbstract& hen = place({320.0f, 1150.0f});
  settle(hen);
  hold(hen, 0.1);
  press_button(hen.pop_up_board().sell_button());
  game::DeleteAnimalPop& panel = hen.delete_animal_pop();
  t.frames(1);
  const engine::Vec2 at = panel.global_position();
  // Taken before the walk, so the later tap lands on No only if the panel has not followed the
  // hen.
  const engine::Rect no = panel.no_button().rect();
  const float from = hen.global_position().x;
  walk(hen, 2.0f);
  t.seconds(0.5);
  EXPECT_GT(hen.global_position().x - from, 40.0f) << "the hen walked on";
  EXPECT_EQ(panel.global_position(), at);
  t.tap(no.center());
  EXPECT_FALSE(panel.visible()) << "the tap aimed at No found it";
  EXPECT_TRUE(hen.pop_up_board().visible());
  EXPECT_FALSE(hen.is_sold());
}
