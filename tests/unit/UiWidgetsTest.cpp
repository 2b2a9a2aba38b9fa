/*
 * Checks the UI widgets from outside: each test builds controls, acts on them, and compares
 * positions, visibility, scroll offsets, signal counts or pixels with hand-computed numbers. Apart
 * from the grid and rich text tests, which call the widgets directly, input goes through the scene
 * tree's dispatch, so hit testing and routing between overlapping controls are exercised too.
 * Points given to events are screen coordinates, and rect() is compared in the same space. The
 * scrolling and dragging tests use fixtures that rebuild their small scene for each test, so no
 * state carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneTree.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragButton.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TabContainer.h"

using engine::Control;
using engine::InputEvent;
using engine::PointerEvent;
using engine::Rect;
using engine::SceneTree;
using engine::Vec2;

namespace {

// The last argument is true for Press and Motion and false for Release, so a Motion sent here is a
// drag with the pointer held down, not a hover.
void send(SceneTree& tree, PointerEvent::Type type, Vec2 p) {
  tree.dispatch_input(InputEvent::make_pointer(type, p, type != PointerEvent::Type::Release));
}

TEST(GridContainerTest, PlacesCellsInRowsAndKeepsTheCellsOfHiddenChildren) {
  SceneTree tree;
  // Three columns, with gaps of 10 across and 4 down.
  auto& grid = tree.root().add<engine::GridContainer>("Grid", 3, Vec2{10, 4});
  std::vector<Control*> cells;
  // GCC 12 sees an overlap in basic_string's operator+ that cannot happen (its bug 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
  for (int i = 0; i < 7; ++i)
    cells.push_back(&grid.add<Control>("C" + std::to_string(i), Vec2{50, 40}));
#pragma GCC diagnostic pop
  cells[2]->set_size({60, 30});  // the largest child sets the cell: 60 x 40
  cells[1]->hide();
  grid.sort_children();
  // Column 1 starts at 60 + 10 = 70. The hidden cell is still given its place, so showing it again
  // would not shift its neighbours.
  EXPECT_EQ(cells[1]->position(), (Vec2{70, 0}));
  // Cells fill row by row: index 4 is column 1, row 1, giving x = 70 and y = 40 + 4 = 44. Index 6
  // opens row 2 at y = 2 * 44 = 88.
  EXPECT_EQ(cells[4]->position(), (Vec2{70, 44}));
  EXPECT_EQ(cells[6]->position(), (Vec2{0, 88}));
  // Seven children need three rows, and the two empty places in the last row still count towards
  // the width. Gaps lie only between cells, so the size is 200 by 128.
  EXPECT_EQ(grid.size(), (Vec2{3 * 60 + 2 * 10, 3 * 40 + 2 * 4}));
}

TEST(TabContainerTest, ATabButtonShowsItsPageAlone) {
  SceneTree tree;
  // The strip of tab buttons takes 60 of the 400 units of height, which leaves the 340 given to
  // each page.
  auto& tabs = tree.root().add<engine::TabContainer>("Tabs", Rect{0, 0, 300, 400}, 60.0f);
  for (const char* n : {"ATab", "BTab", "CTab"})
    tabs.add_tab(n, n, nullptr, std::make_unique<Control>(std::string(n) + "Page", Vec2{300, 340}));
  std::vector<int> changes;
  // Connected after the tabs are added, so the record holds only changes caused by the presses
  // below.
  auto c = tabs.tab_changed.connect([&](int i) { changes.push_back(i); });
  ASSERT_EQ(tabs.current_tab(), 0);
  EXPECT_TRUE(tabs.page(0).visible());
  EXPECT_FALSE(tabs.page(1).visible());
  // A page that is still hidden already has its place under the strip.
  EXPECT_EQ(tabs.page(1).global_position().y, 60.0f);

  const Vec2 b = tabs.tab_button(1).rect().center();
  send(tree, PointerEvent::Type::Press, b);
  send(tree, PointerEvent::Type::Release, b);
  send(tree, PointerEvent::Type::Press, b);  // already current: no change
  send(tree, PointerEvent::Type::Release, b);
  EXPECT_EQ(changes, std::vector<int>{1});
  EXPECT_EQ(tabs.current_tab(), 1);
  EXPECT_FALSE(tabs.page(0).visible());
  EXPECT_TRUE(tabs.page(1).visible());
  EXPECT_TRUE(tabs.tab_button(1).selected());
  EXPECT_FALSE(tabs.tab_button(0).selected());
  // The tab's name belongs to its button; the page keeps its own name, here CTabPage, so a lookup
  // by tab name cannot reach the page by mistake.
  EXPECT_EQ(tree.find("CTab"), &tabs.tab_button(2));
}

// A shop card's Buy acts on a completed press: a second finger turning the press into a pinch
// buys nothing.
TEST(ButtonTest, APressThatBecomesAPinchCompletesNoPress) {
  SceneTree tree;
  auto& button = tree.root().add<engine::Button>("Buy", "", Rect{0, 0, 100, 100});
  // In Release mode the signal waits for the pointer to come up, which leaves time for the press
  // to be called off.
  button.set_action_mode(engine::Button::ActionMode::Release);
  int presses = 0;
  const engine::Connection tie = button.pressed.connect([&] { ++presses; });
  send(tree, PointerEvent::Type::Press, {50, 50});
  // Built by hand because send() has no way to set the cancelled flag.
  InputEvent pinched = InputEvent::make_pointer(PointerEvent::Type::Release, {50, 50});
  pinched.pointer.cancelled = true;
  tree.dispatch_input(pinched);
  EXPECT_EQ(presses, 0);
  EXPECT_FALSE(button.is_pressing());
  // An ordinary press afterwards must still count, which shows that the cancelled one left no
  // state behind in the button.
  send(tree, PointerEvent::Type::Press, {50, 50});
  send(tree, PointerEvent::Type::Release, {50, 50});
  EXPECT_EQ(presses, 1);
}

// A list of four rows in a window 200 wide and 250 high whose top is at y = 100 on screen. A
// content position y therefore appears at 100 + y - scroll, the sum behind the pointer positions
// in these tests.
class ScrollContainerTest : public ::testing::Test {
 protected:
  SceneTree tree;
  engine::ScrollContainer* scroll = nullptr;
  // Plain pointers to controls living in the tree, usable only while the tree keeps them.
  std::vector<Control*> rows;

  void SetUp() override {
    scroll = &tree.root().add<engine::ScrollContainer>("Scroll", Rect{0, 100, 200, 250});
    auto& grid = scroll->add<engine::GridContainer>("Grid", 1, Vec2{0, 10});
    // GCC 12 sees an overlap in basic_string's operator+ that cannot happen (its bug 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    for (int i = 0; i < 4; ++i)
      rows.push_back(&grid.add<Control>("R" + std::to_string(i), Vec2{200, 100}));
#pragma GCC diagnostic pop
    grid.sort_children();  // 4 rows of 100 with gaps of 10: 430 high
    // Runs after the sort because which rows show depends on the positions the sort has just set:
    // 0, 110, 220 and 330.
    scroll->update_view();
  }
  std::vector<bool> shown() const {
    std::vector<bool> out;
    for (auto* r : rows) out.push_back(r->visible());
    return out;
  }
};

TEST_F(ScrollContainerTest, HidesOnlyTheCellsWhollyOutsideTheWindow) {
  // The content's 430 less the window's 250. Larger offsets are clamped to this and negative ones
  // to 0.
  EXPECT_EQ(scroll->max_scroll(), 180.0f);
  // Row 2 (220 to 320 in the content) is partly inside the 250 units of the window.
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false}));
  scroll->set_scroll(1000.0f);
  EXPECT_EQ(scroll->scroll(), 180.0f);
  // At 180 the window covers 180 to 430 of the content. Row 0 ends at 100 and is hidden, while row
  // 1, from 110 to 210, still shows its lower part.
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true}));
  EXPECT_EQ(rows[3]->rect().y + rows[3]->size().y, 350.0f);  // the last row ends at the bottom
  scroll->set_scroll(-5.0f);
  EXPECT_EQ(scroll->scroll(), 0.0f);
}

TEST_F(ScrollContainerTest, ADragOnTheWindowScrollsAndEnsureVisibleScrollsTheLeast) {
  send(tree, PointerEvent::Type::Press, {100, 345});  // the gap under row 1, on the container
  send(tree, PointerEvent::Type::Motion, {100, 245});
  send(tree, PointerEvent::Type::Release, {100, 245});
  // Moving the pointer up by 100 scrolls down by 100; nothing is taken off for the distance needed
  // to recognise a drag.
  EXPECT_EQ(scroll->scroll(), 100.0f);
  scroll->ensure_visible(*rows[0]);
  // Row 0 lies above the window, so the view moves up just far enough to meet its top.
  EXPECT_EQ(scroll->scroll(), 0.0f);
  scroll->ensure_visible(*rows[2]);
  EXPECT_EQ(scroll->scroll(), 70.0f);  // row 2 ends at 320, the window is 250 high
  // Row 2 now fits wholly in the window, so asking again must not move it.
  scroll->ensure_visible(*rows[2]);
  EXPECT_EQ(scroll->scroll(), 70.0f);
}

TEST_F(ScrollContainerTest, ADragThatStartsOnAButtonScrollsAndTheButtonDoesNotAct) {
  // Row 1 starts at 210 on screen, so the button covers x 100 to 180 and y 210 to 290, and a press
  // at (140, 250) lands on it.
  auto& button = rows[1]->add<engine::Button>("Enter", "", Rect{100, 0, 80, 80});
  // Acting on release is what lets a drag win: by then the container knows whether the pointer has
  // travelled.
  button.set_action_mode(engine::Button::ActionMode::Release);
  int presses = 0;
  const engine::Connection tie = button.pressed.connect([&] { ++presses; });
  // A short wobble stays a tap.
  send(tree, PointerEvent::Type::Press, {140, 250});
  send(tree, PointerEvent::Type::Motion, {142, 254});
  send(tree, PointerEvent::Type::Release, {142, 254});
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(scroll->scroll(), 0.0f);
  // A longer drag moves the list by the whole distance from the press and presses nothing,
  // even when it ends over the button.
  send(tree, PointerEvent::Type::Press, {140, 250});
  send(tree, PointerEvent::Type::Motion, {140, 200});
  send(tree, PointerEvent::Type::Motion, {140, 190});
  EXPECT_EQ(scroll->scroll(), 60.0f);
  EXPECT_FALSE(button.is_pressing());
  // Back at the starting point the offset returns to 0, because it follows the total distance from
  // the press. The button is under the pointer again, yet its press stays abandoned.
  send(tree, PointerEvent::Type::Motion, {140, 250});
  send(tree, PointerEvent::Type::Release, {140, 250});
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(scroll->scroll(), 0.0f);
}

// Fills its rectangle, so a frame shows where it was drawn.
class Swatch : public Control {
 public:
  Swatch(std::string name, Vec2 size) : Control(std::move(name), size) {}
  void draw(engine::Renderer& r) override { r.fill_rect(rect(), engine::Color::rgb(0xff0000)); }
};

TEST_F(ScrollContainerTest, ARowPartlyOutIsDrawnAndPressedOnlyInsideTheWindow) {
  auto& button = rows[2]->add<engine::Button>("Enter", "", Rect{0, 0, 200, 100});
  int presses = 0;
  const engine::Connection tie = button.pressed.connect([&] { ++presses; });
  // Added after the button and covering it exactly; the press at 340 must still reach the button
  // beneath.
  rows[2]->add<Swatch>("Paint", Vec2{200, 100});
  // Row 2 spans 320 to 420 on screen; the window ends at 350.
  ASSERT_TRUE(rows[2]->visible());
  EXPECT_EQ(button.clip_in_tree(), (Rect{0, 100, 200, 250}));
  // Inside the button's own rectangle but below the window's edge at 350, so the clip must reject
  // it.
  send(tree, PointerEvent::Type::Press, {100, 400});
  send(tree, PointerEvent::Type::Release, {100, 400});
  EXPECT_EQ(presses, 0);
  send(tree, PointerEvent::Type::Press, {100, 340});
  send(tree, PointerEvent::Type::Release, {100, 340});
  EXPECT_EQ(presses, 1);

  const auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_ASSETS);
  ASSERT_NE(renderer, nullptr);
  renderer->clear(engine::Color::rgb(0x000000));
  tree.draw(*renderer);
  EXPECT_EQ(renderer->read_pixel(100, 345), engine::Color::rgb(0xff0000));
  // Both this point and the one at 410 lie within the swatch's full rectangle, so they stay black
  // only if drawing is clipped to the window.
  EXPECT_EQ(renderer->read_pixel(100, 352), engine::Color::rgb(0x000000));
  EXPECT_EQ(renderer->read_pixel(100, 410), engine::Color::rgb(0x000000));
}

TEST_F(ScrollContainerTest, TheWheelOverARowScrollsItsListWithinBounds) {
  tree.dispatch_input(engine::InputEvent::make_scroll({100, 150}, 48.0f));  // over row 0
  EXPECT_EQ(scroll->scroll(), 48.0f);
  tree.dispatch_input(engine::InputEvent::make_scroll({100, 150}, 1000.0f));
  EXPECT_EQ(scroll->scroll(), 180.0f);
  // At offset 180 the same screen point is over row 2 (content y 230), so the wheel works
  // whichever row is under the pointer.
  tree.dispatch_input(engine::InputEvent::make_scroll({100, 150}, -1000.0f));
  EXPECT_EQ(scroll->scroll(), 0.0f);
}

TEST(RichTextLabelTest, KeepsTextPicturesAndBreaksInOrder) {
  engine::RichTextLabel label("Msg", Rect{0, 0, 300, 50});
  label.add_image(nullptr, {40, 40});
  label.append_text(" Carrot");
  label.append_text(" : 350 g");
  label.newline();
  // One image, two texts and one break: neighbouring texts are kept as separate pieces. Asserted
  // first because the next lines index into the list.
  ASSERT_EQ(label.pieces().size(), 4u);
  EXPECT_EQ(label.pieces()[0].kind, engine::RichTextLabel::Piece::Kind::Image);
  EXPECT_EQ(label.pieces()[0].image_size, (Vec2{40, 40}));
  // The image adds nothing to the shown text, and the break appears as a newline.
  EXPECT_EQ(label.shown_text(), " Carrot : 350 g\n");
  label.clear();
  EXPECT_TRUE(label.empty());
  EXPECT_EQ(label.shown_text(), "");
}

// A draggable cell that also takes drops, logging both.
class Cell final : public engine::DragButton, public engine::DropTarget {
 public:
  // The log is held by reference, so it must still exist whenever a drop arrives. Several cells
  // share one log, which keeps their drops in order.
  Cell(std::string name, Rect r, std::vector<std::string>& log, bool accepts = true)
      : DragButton(std::move(name), {}, r), log_(log), accepts_(accepts) {}
  bool can_drop_data(Vec2, const engine::DragData& d) const override {
    // Takes only drags that come from another Cell or from itself; the pointer position plays no
    // part.
    return accepts_ && dynamic_cast<Cell*>(d.source.get()) != nullptr;
  }
  void drop_data(Vec2, const engine::DragData& d) override {
    log_.push_back(d.source->name() + " onto " + name());
  }

 protected:
  std::optional<engine::DragData> get_drag_data(Vec2) override {
    set_drag_preview(nullptr, {30, 30});
    return engine::DragData{this};
  }

 private:
  std::vector<std::string>& log_;
  bool accepts_;
};

class DragButtonTest : public ::testing::Test {
 protected:
  SceneTree tree;
  std::vector<std::string> log;
  Cell* a = nullptr;
  Cell* b = nullptr;
  Cell* shut = nullptr;
  int presses = 0;
  engine::Connection pressed;

  void SetUp() override {
    a = &tree.root().add<Cell>("A", Rect{0, 0, 100, 100}, log);
    b = &tree.root().add<Cell>("B", Rect{200, 0, 100, 100}, log);
    shut = &tree.root().add<Cell>("Shut", Rect{400, 0, 100, 100}, log, false);
    // Only A's presses are counted, since every drag in these tests starts on A.
    pressed = a->pressed.connect([this] { ++presses; });
  }
  void drag(Vec2 to) {
    send(tree, PointerEvent::Type::Press, {50, 50});
    send(tree, PointerEvent::Type::Motion, to);
    send(tree, PointerEvent::Type::Release, to);
  }
};

TEST_F(DragButtonTest, APreviewFollowsThePointerAndTheTargetTakesTheDrop) {
  send(tree, PointerEvent::Type::Press, {50, 50});
  // The signal has already fired on the way down, before any movement, and the drag that follows
  // adds no second one.
  EXPECT_EQ(presses, 1);
  send(tree, PointerEvent::Type::Motion, {120, 60});
  ASSERT_TRUE(a->dragging());
  send(tree, PointerEvent::Type::Motion, {230, 40});
  auto* picture = dynamic_cast<Control*>(a->drag_preview()->child("DragPreviewPicture"));
  ASSERT_NE(picture, nullptr);
  // The picture's top left corner sits at the latest pointer position, with the size set in
  // get_drag_data.
  EXPECT_EQ(picture->rect(), (Rect{230, 40, 30, 30}));
  send(tree, PointerEvent::Type::Release, {230, 40});
  EXPECT_FALSE(a->dragging());
  EXPECT_EQ(log, std::vector<std::string>{"A onto B"});
  EXPECT_EQ(presses, 1);
}

TEST_F(DragButtonTest, DropsGoOnlyToTargetsThatAccept) {
  drag({450, 50});  // refuses
  drag({50, 300});  // nothing there
  drag({54, 53});   // under the threshold: a plain press
  drag({40, 30});   // onto itself, past the threshold
  // The move to (54, 53) is only 5 units long and also ends on A. Had it become a drag, this entry
  // would appear twice.
  EXPECT_EQ(log, std::vector<std::string>{"A onto A"});
  // Each of the four gestures begins with a press on A, whatever becomes of the drag.
  EXPECT_EQ(presses, 4);
  // A frame runs before the lookup, so the check does not depend on the preview leaving the tree
  // at the very moment of release.
  tree.frame(0.0);
  EXPECT_EQ(tree.root().child("DragPreview"), nullptr);
}

}  // namespace
