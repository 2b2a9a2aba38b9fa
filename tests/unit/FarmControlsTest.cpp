/*
 * Drives the farm's on-screen controls with pointer and key events, from the selection wheel and
 * draggable buttons to the selling dialog, item tips and pickup message. The first two tests need
 * no level: one checks the wheel's geometry as plain numbers, the other reads pixels from a
 * headless renderer. The fixture tests enter a level first, then look nodes up by name, send input
 * and run frames before checking visibility, text, sounds or console lines. Input pushed into the
 * tree needs a frame to take effect, which is why the helpers run frames themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "GUI/CancleFunctionContainer.h"
#include "GUI/FloatingButton.h"
#include "GUI/ItemCollectedMSGLayer.h"
#include "GUI/ItemInfoTipsBoard.h"
#include "GUI/PlantsInventoryGrid.h"
#include "GUI/SelectionOptionLayer.h"
#include "GUI/SellingPopDialog.h"
#include "GUI/TilesInventoryGrid.h"
#include "GlobalAccess/GetGlobal.h"
#include "InterfaceFixture.h"
#include "Music/SoundAssets.h"
#include "engine/render/Renderer.h"

using engine::PointerEvent;
using engine::Vec2;
using game::SelectionWheel;

namespace {

// Option 0 owns the inner circle and the remaining options share the ring, so the sector width is
// 360 degrees divided by one less than the number of options.
TEST(SelectionWheelTest, TheSectorsRunCounterClockwiseFromTheRight) {
  struct Case {
    Vec2 offset;
    int options;
    int selection;
  };
  // Offsets are in screen space, where a negative y points up. Five options give four sectors of
  // 90 degrees, so {70, -70} at 45 degrees is 1 and {-70, 70} at 225 degrees is 3. Four options
  // give three sectors of 120 degrees, so 90, 180 and 270 degrees are 1, 2 and 3. At exactly 0
  // degrees no numbered sector has begun, and the result is 0.
  const std::vector<Case> cases{
      {{0, -100}, 4, 1}, {{-100, 0}, 4, 2},
      {{0, 100}, 4, 3},  {{100, 0}, 4, 0},  // four options
      {{70, -70}, 5, 1}, {{-70, -70}, 5, 2},
      {{-70, 70}, 5, 3}, {{70, 70}, 5, 4},  // the level's five
      {{0, -100}, 5, 1},                    // exactly on a separator: the sector that ends there
      {{10, 10}, 5, 0},                     // inside the inner circle
      {{0, 64}, 5, 3},                      // on the inner circle: the ring
      {{0, 200}, 5, 3},                     // on the outer circle
      {{0, 201}, 5, -1},                    // outside
  };
  // 64 and 200 are the inner and outer radius. Both edges belong to the ring, and -1 stands for a
  // point beyond it.
  for (const Case& c : cases)
    EXPECT_EQ(SelectionWheel::selection_at(c.offset, 64, 200, c.options), c.selection)
        << c.offset.x << ", " << c.offset.y << " with " << c.options;
}

// Three colours that can't be confused let a single pixel tell background, highlight and line
// apart.
TEST(SelectionWheelTest, DrawsTheSelectedSectorAndNoRingBelowThreeOptions) {
  auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_ASSETS);
  SelectionWheel wheel("Wheel", {320, 712}, 200);
  wheel.bg_color = engine::Color::rgb(0x0000ff);
  wheel.highlight_color = engine::Color::rgb(0xff0000);
  wheel.line_color = engine::Color::rgb(0x00ff00);
  constexpr float pi = std::numbers::pi_v<float>;
  // Redraws the wheel from a black frame for every sample, so a change to the options or the
  // selection shows at once and no earlier drawing is left. The sine is subtracted because screen
  // y grows downwards while the angles run counter-clockwise.
  const auto at = [&](float angle, float radius) {
    renderer->clear({0, 0, 0, 255});
    wheel.draw(*renderer);
    return renderer->read_pixel(static_cast<int>(320 + radius * std::cos(angle)),
                                static_cast<int>(712 - radius * std::sin(angle)));
  };
  wheel.options.resize(5);  // no pictures: only the shapes draw
  wheel.selection = 2;      // upper left
  // 135 degrees lies in the middle of sector 2, which spans 90 to 180, and radius 170 keeps the
  // sample away from the circles and separators. 45 degrees is in sector 1 and stays unselected.
  EXPECT_EQ(at(3 * pi / 4, 170), wheel.highlight_color);
  EXPECT_EQ(at(pi / 4, 170), wheel.bg_color);
  EXPECT_EQ(at(pi / 2, 120), wheel.line_color) << "a separator straight up";
  EXPECT_EQ(at(3 * pi / 4, 30), wheel.bg_color);
  // Selecting 0 moves the highlight to the inner circle, so the same centre pixel that was
  // background above changes colour.
  wheel.selection = 0;
  EXPECT_EQ(at(3 * pi / 4, 30), wheel.highlight_color);
  // Radius 250 is past the wheel's 200, so the clear colour must survive there.
  EXPECT_EQ(at(pi / 4, 250), (engine::Color{0, 0, 0, 255}));
  // With two options the ring isn't divided. Selection 1 would otherwise highlight the whole ring,
  // including the pixel at 45 degrees.
  wheel.options.resize(2);
  wheel.selection = 1;
  EXPECT_EQ(at(pi / 4, 170), wheel.bg_color) << "no sector below three options";
  EXPECT_EQ(at(pi / 2, 120), wheel.bg_color) << "no separators either";
  EXPECT_EQ(at(0, 64), wheel.line_color) << "the inner circle still draws";
}

// The accessors search the tree on every call instead of keeping references, so they still find
// the current nodes after a test calls enter() again.
class FarmControlsTest : public test::InterfaceFixture {
 protected:
  void SetUp() override { enter(); }
  game::FloatingButton& button() { return *t.find<game::FloatingButton>("FloatingButton"); }
  game::SelectionOptionLayer& selection() {
    return *t.find<game::SelectionOptionLayer>("SelectionOptionLayer");
  }
  // Runs one frame so that the press is handled before the caller checks anything or sends the
  // next event. move() and release() do the same.
  void press(Vec2 p) {
    t.tree().push_input(engine::InputEvent::make_pointer(PointerEvent::Type::Press, p, true));
    t.frames(1);
  }
  void move(Vec2 p) {
    t.tree().push_input(engine::InputEvent::make_pointer(PointerEvent::Type::Motion, p, true));
    t.frames(1);
  }
  void release(Vec2 p) {
    t.tree().push_input(engine::InputEvent::make_pointer(PointerEvent::Type::Release, p));
    t.frames(1);
  }
  // Holds a press for `seconds` of frames, then lets go.
  void hold(Vec2 p, double seconds) {
    // The press isn't sent through press(), whose extra frame would lengthen the hold and blur the
    // limit between a tap and a drag.
    t.tree().push_input(engine::InputEvent::make_pointer(PointerEvent::Type::Press, p, true));
    t.seconds(seconds);
    release(p);
  }
  // Turns an angle and radius around the wheel's centre into a screen point, with
  // counter-clockwise angles as in the sector numbering.
  Vec2 wheel_point(float angle, float radius) {
    const Vec2 c = selection().wheel().screen_rect()->center();
    return {c.x + radius * std::cos(angle), c.y - radius * std::sin(angle)};
  }
};

// The limit lies at 0.2 s and is exclusive: a release after 11 frames opens the layer, one after
// 12 frames doesn't, even though the pointer never moved.
TEST_F(FarmControlsTest, TheFloatingButtonOpensTheLayerOnlyOnAQuickTap) {
  const Vec2 at = button().screen_rect()->center();
  // Frames run after the press: 11 frames make 0.183 s before the release is handled.
  hold(at, 11.0 / 60.0);
  EXPECT_TRUE(selection().visible());
  EXPECT_FALSE(button().visible());
  EXPECT_TRUE(heard(game::sounds::tap_notify));
  // Leaves the layer through its own action, which brings the button back for the second, longer
  // hold.
  selection().run_action("Exit");
  EXPECT_TRUE(button().visible());
  hold(at, 12.0 / 60.0);  // 0.2 s: a drag, not a tap
  EXPECT_FALSE(selection().visible());
  EXPECT_TRUE(button().visible());
  EXPECT_FALSE(heard(game::sounds::tap_notify));
}

TEST_F(FarmControlsTest, DraggedControlsStayWhollyOnScreen) {
  struct Case {
    Vec2 to;
    Vec2 top_left_of_120;  // for a control 120 x 120 grabbed at its centre
  };
  // The expected corners come from a 640 x 1424 screen. A drop at {300, 2000} asks for a top left
  // of {240, 1940}, since the grip is 60 from each edge; y is then limited to 1424 - 120 = 1304.
  const std::vector<Case> cases{{{-300, 700}, {0, 640}},
                                {{900, 700}, {520, 640}},
                                {{300, -50}, {240, 0}},
                                {{300, 2000}, {240, 1304}},
                                {{-10, -10}, {0, 0}}};
  for (const Case& c : cases) {
    // Starts each drag from the same place, so a case doesn't depend on where the last one ended.
    button().set_position({260, 640});
    const Vec2 grip = button().screen_rect()->center();
    press(grip);
    move(c.to);
    // Holding for 0.3 s passes the tap limit, so the release ends a drag and must not open the
    // selection layer.
    t.seconds(0.3);
    release(c.to);
    EXPECT_EQ(button().position(), c.top_left_of_120) << c.to.x << ", " << c.to.y;
    EXPECT_FALSE(selection().visible());
  }
  // The cancel control keeps its own size on screen.
  auto& cancel = *t.find<game::CancleFunctionContainer>("CancleFunctionContainer");
  t.find("InventoryLayer")->show();
  cancel.show();
  press(cancel.screen_rect()->center());
  // The target is far past the lower right corner. The right and bottom edges are compared instead
  // of the top left, so the check holds for whatever size the control has.
  move({2000, 2000});
  EXPECT_EQ(cancel.rect().x + cancel.size().x, 640.0f);
  EXPECT_EQ(cancel.rect().y + cancel.size().y, 1424.0f);
}

// The cancel control is hidden when the level starts, so its rectangle exists but must not take
// the press. The floating button is hidden by hand for the same check with a tap.
TEST_F(FarmControlsTest, HiddenControlsIgnoreEverything) {
  auto& cancel = *t.find<game::CancleFunctionContainer>("CancleFunctionContainer");
  const Vec2 where = cancel.screen_rect()->center();
  const Vec2 before = cancel.position();
  press(where);
  // A shift this large would clearly move the control if the press had begun a drag.
  move(where + Vec2{50, -300});
  release(where + Vec2{50, -300});
  EXPECT_EQ(cancel.position(), before);
  EXPECT_FALSE(cancel.dragging());
  button().hide();
  const Vec2 b = button().screen_rect()->center();
  t.tap(b);
  EXPECT_FALSE(selection().visible());
  EXPECT_FALSE(heard(game::sounds::tap_notify));
}

TEST_F(FarmControlsTest, TheWheelActsOnARingPressOnly) {
  t.tap(button().screen_rect()->center());
  ASSERT_TRUE(selection().wheel().visible());
  constexpr float pi = std::numbers::pi_v<float>;
  // Option 0 can be highlighted but has no action, so the layer stays open and the tap isn't taken
  // for one outside the wheel.
  t.tap(wheel_point(pi / 4, 30));  // the centre: highlighted, does nothing
  EXPECT_EQ(selection().wheel().selection, 0);
  EXPECT_TRUE(selection().visible());
  // Outside the wheel lies the dimmed farm: a tap there chooses nothing and goes back to the
  // farm, and the wheel is there again the next time.
  t.tap(wheel_point(pi / 4, 400));
  EXPECT_FALSE(selection().visible());
  EXPECT_FALSE(t.console().has_line("Selected option: "));
  t.tap(button().screen_rect()->center());
  ASSERT_TRUE(selection().wheel().visible());
  // Radius 140 lies within the ring, and 45 degrees is the first sector, Inventory. The sectors
  // that follow counter-clockwise are Shop, Setting and Exit, at 135, 225 and 315 degrees.
  t.tap(wheel_point(pi / 4, 140));
  EXPECT_TRUE(t.console().has_line("Selected option: Inventory"));
  EXPECT_TRUE(t.find("InventoryLayer")->visible());
  EXPECT_FALSE(selection().visible());
  EXPECT_FALSE(button().visible());
  // The inventory's close button brings the selection layer back, with its option board alone:
  // the wheel's first action put the wheel away for good.
  t.tap_node("TilesInventoryGrid/CloseButton");
  EXPECT_FALSE(t.find("InventoryLayer")->visible());
  EXPECT_TRUE(selection().visible());
  EXPECT_FALSE(selection().wheel().visible());
  EXPECT_TRUE(t.find("OptionBoard")->is_visible_in_tree());

  // The other options, each on a fresh level; no layer: the floating button comes back.
  struct Case {
    float angle;
    const char* option;
    const char* layer;
  };
  for (const Case c :
       {Case{3 * pi / 4, "Shop", "ShopLayer"}, Case{5 * pi / 4, "Setting", "SettingsLayer"},
        Case{7 * pi / 4, "Exit", nullptr}}) {
    SCOPED_TRACE(c.option);
    // The level has to be entered again because the wheel stays hidden after its first action, and
    // the next tap on the ring would find nothing.
    enter();
    t.tap(button().screen_rect()->center());
    t.tap(wheel_point(c.angle, 140));
    EXPECT_TRUE(t.console().has_line(std::string("Selected option: ") + c.option));
    EXPECT_FALSE(selection().visible());
    if (c.layer != nullptr) {
      EXPECT_TRUE(t.find(c.layer)->visible());
    }
    // The floating button and an opened layer exclude each other; only Exit, which has no layer,
    // leaves the button showing.
    EXPECT_EQ(button().visible(), c.layer == nullptr);
  }
}

// Two use modes are made active at once to show their order: tiles end before plants, and one
// cancel ends just one of them.
TEST_F(FarmControlsTest, TheCancelControlEndsTheFirstUseModeOnATapOnly) {
  auto& tiles = *t.find<game::TilesInventoryGrid>("TilesInventoryGrid");
  auto& plants = *t.find<game::PlantsInventoryGrid>("PlantsInventoryGrid");
  auto& cancel = *t.find<game::CancleFunctionContainer>("CancleFunctionContainer");
  t.find("InventoryLayer")->show();
  auto seed = item<game::PlacingPlants>("Seed", "Vegetables");
  seed->icon = "Plants/Carrot/Seed.svg";
  plants.plants_add_item(seed, 2);
  plants.use_pressed();
  ASSERT_TRUE(plants.use_mode_active);
  EXPECT_NE(cancel.item_picture(), nullptr);
  tiles.use_mode_active = true;  // only the first in order ends
  const Vec2 at = cancel.screen_rect()->center();
  // Silences what played during the setup, so the check after the hold concerns the hold alone.
  sound().stop();
  // 0.25 s is over the tap limit, so this counts as a drag and both modes stay on.
  hold(at, 0.25);
  EXPECT_TRUE(plants.use_mode_active);
  EXPECT_FALSE(heard(game::sounds::tap_notify));
  // The centre is read again because the hold may have left the control elsewhere.
  t.tap(cancel.screen_rect()->center());
  EXPECT_TRUE(heard(game::sounds::tap_notify));
  EXPECT_FALSE(tiles.use_mode_active);
  EXPECT_TRUE(plants.use_mode_active);
  // The picture goes with the first cancel, although the plants' mode is still active until the
  // next one.
  EXPECT_EQ(cancel.item_picture(), nullptr);
  cancel.cancel_use_function();
  EXPECT_FALSE(plants.use_mode_active);
}

class SellingDialogTest : public FarmControlsTest {
 protected:
  game::SellingPopDialog& dialog() { return *t.find<game::SellingPopDialog>("SellingPopDialog"); }
  game::TilesInventoryGrid& tiles() {
    return *t.find<game::TilesInventoryGrid>("TilesInventoryGrid");
  }
  // Sets the text directly instead of sending keys; the dialog still has to react by limiting the
  // entry and updating the total.
  void type(const std::string& text) { dialog().quantity_entry().set_text(text); }
};

TEST_F(SellingDialogTest, TheEntryIsCutToTheStackAndOnlyAPositiveNumberSells) {
  // The balance is set before the level is entered again, so the sale starts from 100. Three tiles
  // at 12 coins later bring it to 136.
  t.game().get_global().coinscurrency = 100;
  enter();
  auto mud = item<game::PlacingObjectTiles>("Mud", "Mud Tiles");
  mud->sellingprice = 12;
  tiles().tiles_add_item(mud, 5);
  t.find("InventoryLayer")->show();
  t.tap_node("TilesInventoryGrid/SellButton");
  ASSERT_TRUE(dialog().visible());
  EXPECT_EQ(dialog().current_grid_type, "tiles");
  EXPECT_EQ(dialog().quantity_entry().text(), "1");
  EXPECT_EQ(dialog().total_label().text(), "Total Selling Price: 12.00 coins");

  struct Case {
    const char* typed;
    const char* entry;
    const char* total;
  };
  // Typing limits the number only from above: 50 becomes the 5 held, worth 60.00, while -2 stays
  // and shows -24.00. Text that is no number counts as 0, and 2.9 counts as 2, so its total is
  // 24.00 though the entry keeps the fraction.
  for (const Case& c : {Case{"50", "5", "60.00"}, Case{"abc", "abc", "0.00"}, Case{"", "", "0.00"},
                        Case{"-2", "-2", "-24.00"}, Case{"2.9", "2.9", "24.00"}}) {
    type(c.typed);
    EXPECT_EQ(dialog().quantity_entry().text(), c.entry) << c.typed;
    EXPECT_EQ(dialog().total_label().text(),
              std::string("Total Selling Price: ") + c.total + " coins")
        << c.typed;
  }
  // Confirming a quantity of 0 closes the dialog and plays the purchase sound, but takes nothing
  // from the stack.
  type("x");
  t.tap_node("YesButton");
  EXPECT_TRUE(heard(game::sounds::cash_purchase));
  EXPECT_FALSE(dialog().visible());
  EXPECT_EQ(mud->quantity, 5);

  t.tap_node("TilesInventoryGrid/SellButton");
  type("3");
  t.tap_node("YesButton");
  EXPECT_EQ(mud->quantity, 2);
  EXPECT_EQ(t.game().get_global().coinscurrency, 136);
  EXPECT_EQ(t.find<engine::Label>("InventoryCoinLabel")->text(), "136.00");
  t.tap_node("TilesInventoryGrid/SellButton");
  t.tap_node("NoButton");
  EXPECT_TRUE(heard(game::sounds::tap_notify));
  EXPECT_EQ(mud->quantity, 2);
}

// One press of Esc undoes one step, the innermost first, so the inventory can't close while the
// dialog or use mode is still open.
TEST_F(SellingDialogTest, EscStepsBackOutOfTheDialogThenUseModeThenTheInventory) {
  auto mud = item<game::PlacingObjectTiles>("Mud", "Mud Tiles");
  tiles().tiles_add_item(mud, 5);
  t.find("InventoryLayer")->show();
  const auto escape = [&] {
    // Stops earlier sounds so that the tap sound heard below belongs to this key press.
    sound().stop();
    t.tree().push_input(engine::InputEvent::make_key("Escape", true));
    t.frames(1);
    EXPECT_TRUE(heard(game::sounds::tap_notify));
  };
  t.tap_node("TilesInventoryGrid/SellButton");
  ASSERT_TRUE(dialog().visible());
  escape();
  EXPECT_FALSE(dialog().visible());
  EXPECT_TRUE(t.find("InventoryPanel")->visible());
  EXPECT_EQ(mud->quantity, 5);

  t.tap_node("TilesInventoryGrid/UseButton");
  ASSERT_TRUE(tiles().use_mode_active);
  // Ending use mode leads back to the inventory panel and not to the farm; a further press is
  // needed to leave the inventory.
  escape();
  EXPECT_FALSE(tiles().use_mode_active);
  EXPECT_FALSE(t.find("CancleFunctionContainer")->visible());
  EXPECT_TRUE(t.find("InventoryPanel")->visible());

  escape();
  EXPECT_FALSE(t.find("InventoryLayer")->visible());
  EXPECT_TRUE(selection().visible());
}

// The crop's price is per gram: 400 g at 0.05 make 20.00 coins, and 1000 typed is cut to those
// 400.
TEST_F(SellingDialogTest, CropsSellByTheGramAndAnUnknownKindSellsNothing) {
  auto& plants = *t.find<game::PlantsInventoryGrid>("PlantsInventoryGrid");
  plants.plants_add_item(crop("Carrot", 0, 0.05), 400, true);
  t.find("InventoryLayer")->show();
  dialog().show_selling_dialog("plants", 0);
  type("1000");
  EXPECT_EQ(dialog().quantity_entry().text(), "400");
  EXPECT_EQ(dialog().total_label().text(), "Total Selling Price: 20.00 coins");
  // A kind that no grid answers to leaves the total of the previous opening on the label, and
  // confirming must not touch the carrots that were offered before.
  dialog().show_selling_dialog("barn", 0);
  EXPECT_EQ(dialog().total_label().text(), "Total Selling Price: 20.00 coins");
  t.tap_node("YesButton");
  EXPECT_EQ(plants.slots()[0]->stats()->name, "Carrot");
  // Pins the result for a number too large for 64 bits: the reader returns this positive value and
  // doesn't fail.
  EXPECT_EQ(game::SellingPopDialog::read_whole_number("99999999999999999999999"),
            922337203685477571);
}

// Both stacks sit in slot 0 of their own grids, 3 tiles and 400 g of carrots, so the kind alone
// decides which limit applies.
TEST_F(SellingDialogTest, PlusMinusAndAllStepWithinTheStackInPiecesOrGrams) {
  auto& plants = *t.find<game::PlantsInventoryGrid>("PlantsInventoryGrid");
  tiles().tiles_add_item(item<game::PlacingObjectTiles>("Mud", "Mud Tiles"), 3);
  plants.plants_add_item(crop("Carrot", 0, 0.05), 400, true);
  t.find("InventoryLayer")->show();
  struct Case {
    const char* kind;
    const char* typed;
    const char* button;
    const char* entry;
  };
  // The step is applied to the number read and the result is then kept between 1 and the stack.
  // From -4, plus gives -3, which becomes 1; \"abc\" reads as 0, and minus gives -1, which also
  // becomes 1.
  for (const Case& c : {
           Case{"tiles", "1", "PlusButton", "2"},
           Case{"tiles", "3", "PlusButton", "3"},   // not past the stack
           Case{"tiles", "1", "MinusButton", "1"},  // not below one
           Case{"tiles", "3", "MinusButton", "2"},
           Case{"tiles", "-4", "PlusButton", "1"},  // a typed number out of range comes back
           Case{"tiles", "abc", "MinusButton", "1"},
           Case{"tiles", "1", "AllButton", "3"},     // the whole stack
           Case{"plants", "1", "AllButton", "400"},  // every gram of a crop
           Case{"plants", "399", "PlusButton", "400"},
           Case{"plants", "400", "PlusButton", "400"},
       }) {
    // Opening the dialog again selects the kind for this case and replaces whatever the last case
    // left in the entry.
    dialog().show_selling_dialog(c.kind, 0);
    type(c.typed);
    sound().stop();
    t.tap_node(std::string("SellingPopDialog/SellingBoard/") + c.button);
    EXPECT_EQ(dialog().quantity_entry().text(), c.entry)
        << c.kind << " " << c.typed << " " << c.button;
    EXPECT_TRUE(heard(game::sounds::tap_notify)) << c.button;
  }
  // The last case left the carrots open, so all 400 g at 0.05 must show in the total as well as in
  // the entry.
  t.tap_node("SellingPopDialog/SellingBoard/AllButton");
  EXPECT_EQ(dialog().total_label().text(), "Total Selling Price: 20.00 coins");
}

TEST_F(SellingDialogTest, TheTipsClearWhenTheirStackIsSoldOutOrTheTabChanges) {
  auto& tips = *t.find<game::ItemInfoTipsBoard>("ItemInfoTipsBoard");
  tiles().tiles_add_item(item<game::PlacingObjectTiles>("Mud", "Mud Tiles"), 3);
  t.find("InventoryLayer")->show();
  // ASSERT returns from the function it stands in, so this lambda has to return void, and a
  // failure ends the lambda but not the test.
  const auto tips_shown = [&] {
    t.tap_node("TilesInventoryGrid/Slot0");
    ASSERT_TRUE(tips.visible());
    ASSERT_EQ(tips.name_label().text(), "Mud");
  };
  tips_shown();
  t.tap_node("TilesInventoryGrid/SellButton");
  // Two of three tiles are sold, so one remains and the tips still describe something held.
  type("2");
  t.tap_node("YesButton");
  EXPECT_TRUE(tips.visible()) << "a stack left in the slot keeps its tips";
  t.tap_node("TilesInventoryGrid/SellButton");
  // Sells the last tile. The slot is now empty, and the board must drop its text as well as hide,
  // or showing it again would describe an item no longer held.
  t.tap_node("SellingPopDialog/SellingBoard/AllButton");
  t.tap_node("YesButton");
  EXPECT_FALSE(tips.visible());
  EXPECT_EQ(tips.name_label().text(), "");
  tips.show_tips_board();
  EXPECT_FALSE(tips.visible()) << "a cleared board has nothing to show when use mode ends";

  // The first stack is gone, so a new one is needed before the tips can be opened for the tab
  // check.
  tiles().tiles_add_item(item<game::PlacingObjectTiles>("Mud", "Mud Tiles"), 3);
  tips_shown();
  t.tap_node("TilesTab");
  EXPECT_TRUE(tips.visible()) << "the tab shown already is no change";
  t.tap_node("PlantsTab");
  EXPECT_FALSE(tips.visible());
}

// A whole price is padded to 12.00 and a fraction keeps its leading zero. Passing null is the way
// to hide the board.
TEST_F(FarmControlsTest, TipsShowPricesWithTwoDecimals) {
  auto& tips = *t.find<game::ItemInfoTipsBoard>("ItemInfoTipsBoard");
  auto mud = item<game::PlacingObjectTiles>("Mud", "Mud Tiles");
  mud->sellingprice = 12;
  tips.set_item_value(mud.get());
  EXPECT_EQ(tips.price_label().text(), "12.00");
  EXPECT_TRUE(tips.visible());
  tips.set_item_value(crop("Corn", 1, 0.05).get());
  EXPECT_EQ(tips.price_label().text(), "0.05");
  tips.set_item_value(nullptr);
  EXPECT_FALSE(tips.visible());
}

// Each message has its own five second timer, but a timer clears the label whatever it shows by
// then.
TEST_F(FarmControlsTest, APickupMessageLastsFiveSecondsFromTheFirstTimer) {
  auto& layer = *t.find<game::ItemCollectedMSGLayer>("ItemCollectedMSGLayer");
  auto carrot = crop("Carrot", 0);
  carrot->path = "Plants/Carrot/CropSmall.svg";
  // The second argument is a weight in grams and the third a count of pieces. A weight of 0 is
  // still a value and prints as 0 g, unlike an absent one.
  layer.send_message(*carrot, 0, std::nullopt);
  EXPECT_EQ(layer.label().shown_text(), " Carrot : 0 g\n");
  ASSERT_EQ(layer.label().pieces().size(), 4u);
  EXPECT_NE(layer.label().pieces()[0].image, nullptr);
  t.seconds(3);
  auto egg = item<game::ResourcesProduce>("Egg", "Resources Food");
  layer.send_message(*egg, std::nullopt, 2);
  EXPECT_EQ(layer.label().shown_text(), " Egg : 2 pcs\n");
  // This is 5.1 s after the carrot's message but just 2.1 s after the egg's, so the egg is cleared
  // early.
  t.seconds(2.1);  // the first message's timer clears the second one
  EXPECT_TRUE(layer.label().empty());
  // With neither a weight nor a count there is nothing to report, and the label stays empty.
  layer.send_message(*egg, std::nullopt, std::nullopt);
  EXPECT_TRUE(layer.label().empty());
}

}  // namespace
