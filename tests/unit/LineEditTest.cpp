/*
 * Drives a text entry as a player would, through key, text and pointer events sent into a scene
 * tree, and checks the text, caret, selection and focus that result. The fixture puts one focused
 * entry on a screen and wraps the three sorts of event in short helpers. Positions count code
 * points, not bytes, so many texts use accented letters. The two tests that aim at letters draw
 * the tree once before pressing, because the caret is placed by where the text was drawn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Renderer.h"
#include "engine/ui/LineEdit.h"

using engine::InputEvent;
using engine::LineEdit;
using engine::PointerEvent;

namespace {

// The screen owns the entry and the tree owns the screen, so edit is a plain pointer that is good
// while that screen stays. Handing the screen over moves only the ownership, not the node, which
// is why the pointer may be taken beforehand.
class LineEditTest : public ::testing::Test {
 protected:
  LineEditTest() {
    auto screen = std::make_unique<engine::Node>("Screen");
    edit = &screen->add<LineEdit>("Entry", engine::Rect{20, 100, 400, 72});
    tree.change_screen(std::move(screen));
    edit->grab_focus();
  }

  // Sends the press only; no release follows.
  void key(const std::string& name, bool shift = false, bool ctrl = false) {
    InputEvent e = InputEvent::make_key(name, true);
    e.key.shift = shift;
    e.key.ctrl = ctrl;
    tree.dispatch_input(e);
  }
  void type(const std::string& text) { tree.dispatch_input(InputEvent::make_text(text)); }
  // The height is fixed at 136, the middle of the box (100 + 72 / 2), so a test chooses only where
  // along the text it presses. The last argument is false for a release alone.
  void pointer(PointerEvent::Type type, float x) {
    tree.dispatch_input(
        InputEvent::make_pointer(type, {x, 136}, type != PointerEvent::Type::Release));
  }

  engine::SceneTree tree;
  LineEdit* edit = nullptr;
};

// One editing session: typed text and keys, then the text, caret and selection it leaves.
struct Edit {
  const char* what;
  std::vector<std::string> steps;  // "type:TEXT", a key name, "S-" for shift, "C-" for ctrl
  std::string text;
  // Counted in code points: after "héllo" the caret is at 5 although the text has 6 bytes.
  std::size_t caret;
  // The selection runs from the lower to the higher position whichever way it was made: shift+Home
  // from 2 leaves the caret at 0 with 0 to 2 selected. With nothing selected, both equal the
  // caret.
  std::size_t from;
  std::size_t to;
};

TEST_F(LineEditTest, KeysEditAtTheCaretByCodePoints) {
  const std::vector<Edit> cases = {
      {"typing", {"type:héllo"}, "héllo", 5, 5, 5},
      {"backspace before the caret", {"type:héllo", "Left", "Left", "Backspace"}, "hélo", 2, 2, 2},
      {"backspace over a two-byte letter",
       {"type:héllo", "Home", "Right", "Right", "Backspace"},
       "hllo",
       1,
       1,
       1},
      {"delete after the caret", {"type:héllo", "Home", "Delete"}, "éllo", 0, 0, 0},
      {"delete at the end does nothing", {"type:ab", "Delete"}, "ab", 2, 2, 2},
      {"backspace at the start does nothing", {"type:ab", "Home", "Backspace"}, "ab", 0, 0, 0},
      {"shift+arrows select, typing replaces",
       {"type:héllo", "S-Left", "S-Left", "S-Left", "type:X"},
       "héX",
       3,
       3,
       3},
      {"shift+home selects to the start", {"type:abc", "Left", "S-Home"}, "abc", 0, 0, 2},
      {"shift+end selects to the end", {"type:abc", "Home", "S-End"}, "abc", 3, 0, 3},
      {"an arrow collapses a selection to its side",
       {"type:abcd", "S-Left", "S-Left", "Left"},
       "abcd",
       2,
       2,
       2},
      {"right collapses to the far side",
       {"type:abcd", "Home", "S-Right", "S-Right", "Right"},
       "abcd",
       2,
       2,
       2},
      {"ctrl+a then backspace empties", {"type:abc", "C-A", "Backspace"}, "", 0, 0, 0},
      {"delete removes the selection only",
       {"type:abcd", "Left", "S-Left", "S-Left", "Delete"},
       "ad",
       1,
       1,
       1},
      {"arrows stop at the ends", {"type:ab", "Right", "Home", "Left", "Left"}, "ab", 0, 0, 0},
  };
  // All cases share the one entry, so it is emptied before each.
  for (const Edit& c : cases) {
    edit->clear();
    for (const std::string& s : c.steps) {
      // rfind with position 0 matches only at the start of the step, so it serves as a test for
      // the prefix. A step without a known prefix is sent as a key name.
      if (s.rfind("type:", 0) == 0) {
        type(s.substr(5));
      } else if (s.rfind("S-", 0) == 0) {
        key(s.substr(2), true);
      } else if (s.rfind("C-", 0) == 0) {
        key(s.substr(2), false, true);
      } else {
        key(s);
      }
    }
    EXPECT_EQ(edit->text(), c.text) << c.what;
    EXPECT_EQ(edit->caret(), c.caret) << c.what;
    EXPECT_EQ(edit->selection_from(), c.from) << c.what;
    EXPECT_EQ(edit->selection_to(), c.to) << c.what;
  }
}

TEST_F(LineEditTest, TheLengthLimitCountsCodePointsAndLeavesRoomForAReplacement) {
  edit->set_max_length(5);
  // Six letters of two bytes each: a limit counted in bytes would keep two of them, one counted in
  // code points keeps five.
  type("ääääää");
  EXPECT_EQ(edit->text(), "äääää");
  type("b");
  EXPECT_EQ(edit->text(), "äääää") << "full: typing is dropped";
  // Selects the last letter. Replacing it frees a single place, so of "bc" the b goes in and the c
  // is dropped.
  key("Left", true);
  type("bc");
  EXPECT_EQ(edit->text(), "ääääb") << "a selected letter makes room for one";
  edit->set_text("123456789");
  EXPECT_EQ(edit->text(), "12345");
  // A lower limit also cuts the text that is already there.
  edit->set_max_length(3);
  EXPECT_EQ(edit->text(), "123");
}

TEST_F(LineEditTest, BrokenBytesAndControlCharactersNeverEnterTheText) {
  // The bad bytes are one that is not valid anywhere in UTF-8 (ff), an overlong form (c0 af), a
  // surrogate (ed a0 80) and a sequence cut short (e2 82). The literal is split because b, d and e
  // are hex digits and would otherwise be read as part of the escape before them.
  type(
      std::string("a\xff"
                  "b\nc\xc0\xaf"
                  "d\t\xed\xa0\x80"
                  "e\xe2\x82"));
  EXPECT_EQ(edit->text(), "abcde");
  // Text set by the program goes through the same filter as typed text; here it drops a carriage
  // return and a delete character.
  edit->set_text(
      "x\ry\x7f"
      "z");
  EXPECT_EQ(edit->text(), "xyz");
}

TEST_F(LineEditTest, TextChangedFiresOncePerChangeAndNotForCaretMoves) {
  std::vector<std::string> seen;
  auto tie = edit->text_changed.connect([&](const std::string& t) { seen.push_back(t); });
  // The two letters arrive in one event and count as one change. Backspace at the start, setting
  // an empty text again and setting the second "q" alter nothing, so three calls are expected in
  // all.
  type("ab");
  key("Left");
  key("Home");
  key("Backspace");
  key("End", true);
  key("Delete");
  edit->set_text("");
  edit->set_text("q");
  edit->set_text("q");
  EXPECT_EQ(seen, (std::vector<std::string>{"ab", "", "q"}));
}

TEST_F(LineEditTest, OnlyTheFocusedEntryTakesTextAndAsksForTheKeyboard) {
  EXPECT_TRUE(edit->wants_text_input());
  type("a");
  edit->release_focus();
  EXPECT_FALSE(edit->wants_text_input());
  type("b");
  EXPECT_EQ(edit->text(), "a");
  // A press on the entry takes the focus back.
  pointer(PointerEvent::Type::Press, 300);
  pointer(PointerEvent::Type::Release, 300);
  EXPECT_TRUE(edit->has_focus());
  // Escape is left to the screen (it goes back a step there).
  EXPECT_FALSE(edit->gui_input(InputEvent::make_key("Escape", true)));
  // Hidden, it keeps the focus but takes no text and asks for no keyboard.
  edit->hide();
  // The focus is still held here, so this shows that being hidden is enough to keep text out.
  type("c");
  EXPECT_FALSE(edit->wants_text_input());
  edit->show();
  // Return finishes: the focus, and with it the keyboard, goes.
  key("Return");
  EXPECT_FALSE(edit->has_focus());
  // Neither the b typed without focus nor the c typed while hidden got in.
  EXPECT_EQ(edit->text(), "a");
}

TEST_F(LineEditTest, PressingAndDraggingPlaceTheCaretAndSelectWhereTheTextWasDrawn) {
  auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_ASSETS);
  renderer->set_fonts(build::font_path, build::bold_font_path);
  edit->set_text("abcdefgh");
  // Pointer events bring no renderer with them, so the text has to be drawn before a press can be
  // matched to a letter.
  tree.draw(*renderer);
  const float left = edit->rect().x + engine::LineEditStyle{}.padding;
  // The average width over the eight letters. The borders aimed at are therefore approximate, and
  // the caret has to settle on the nearest one.
  const float letter = renderer->measure_text("abcdefgh", engine::LineEditStyle{}.font_size).x / 8;

  pointer(PointerEvent::Type::Press, left + letter * 2);
  EXPECT_EQ(edit->caret(), 2u);
  EXPECT_FALSE(edit->has_selection());
  // The press at 2 stays as the fixed end while the motion carries the caret to 6, which selects
  // the letters at 2 to 5, "cdef".
  pointer(PointerEvent::Type::Motion, left + letter * 6);
  pointer(PointerEvent::Type::Release, left + letter * 6);
  EXPECT_EQ(edit->selected_text(), "cdef");
  // Far outside the text, a press lands at the nearest end.
  pointer(PointerEvent::Type::Press, edit->rect().x + edit->rect().w - 2);
  pointer(PointerEvent::Type::Release, edit->rect().x + edit->rect().w - 2);
  EXPECT_EQ(edit->caret(), 8u);
}

TEST_F(LineEditTest, ALongTextScrollsToKeepTheCaretInsideTheBox) {
  auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_ASSETS);
  renderer->set_fonts(build::font_path, build::bold_font_path);
  // Sixty wide letters are far more than a box 400 units wide can show.
  edit->set_text(std::string(60, 'W'));
  tree.draw(*renderer);
  // The caret sits at the end; a press at the right edge of the box lands near it, not in the
  // middle of the text as it would unscrolled.
  const engine::Rect r = edit->rect();
  pointer(PointerEvent::Type::Press, r.x + r.w - engine::LineEditStyle{}.padding);
  pointer(PointerEvent::Type::Release, r.x + r.w - engine::LineEditStyle{}.padding);
  // Two letters of slack allow for the press not falling exactly on the last border.
  EXPECT_GE(edit->caret(), 58u);
}

}  // namespace
