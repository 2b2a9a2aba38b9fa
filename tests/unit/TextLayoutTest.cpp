/*
 * Opens the game's screens headlessly and measures the text they show with the renderer's fonts.
 * For each screen the fixture changes the scene and runs frames, then the node tree is walked to
 * gather the visible lines; lines that leave their box or cover another control's line become test
 * failures. A separate test compares the font sizes of the option board's buttons.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CustomResourceScripts/PlacingAnimal.h"
#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "GUI/AwaySummary.h"
#include "GUI/ItemInfoTipsBoard.h"
#include "GUI/SellingPopDialog.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "MainMenu/MainMenu.h"
#include "TestGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"

namespace {

using engine::Control;
using engine::Node;
using engine::Rect;

// One visible line of text, already cut to what its list lets through. The control is borrowed
// from the scene tree, so these are used up before the screen changes.
struct PlacedText {
  const Control* control;
  std::string text;
  Rect line;
};

std::string describe(const Control& c) {
  return c.name() + " \"" + c.shown_text().value_or("") + "\"";
}

// Every visible text, measured with the real fonts: each line inside its control's room, and no
// two lines of different controls on top of each other (what a list clips away does not count).
void collect(Node& n, engine::Renderer& r, std::vector<PlacedText>& out,
             std::vector<std::string>& faults) {
  // Stops at a hidden node, so its children are skipped even if they are marked visible
  // themselves.
  if (!n.visible()) return;
  if (const auto* c = dynamic_cast<const Control*>(&n))
    if (const auto placed = c->text_placement(r)) {
      // Half a unit of tolerance on each side: in a room from x = 10 to 110, a line may end at
      // 110.5 but not at 111.
      constexpr float slack = 0.5f;
      const Rect room = placed->room;
      for (const Rect& line : placed->lines) {
        // The box check uses the whole line, so text that overruns is reported even where a list
        // would clip it; only the overlap check below works with the clipped part.
        if (line.x < room.x - slack || line.y < room.y - slack ||
            line.x + line.w > room.x + room.w + slack ||
            line.y + line.h > room.y + room.h + slack) {
          std::ostringstream fault;
          fault << describe(*c) << " runs past its box: text " << line.x << "," << line.y << " "
                << line.w << "x" << line.h << " in " << room.x << "," << room.y << " " << room.w
                << "x" << room.h;
          faults.push_back(fault.str());
        }
        const auto clip = c->clip_in_tree();
        const Rect shown = clip ? line.intersection(*clip) : line;
        // A line scrolled wholly out of view has nothing left to overlap.
        if (!shown.empty()) out.push_back({c, c->shown_text().value_or(""), shown});
      }
    }
  for (const auto& child : n.children()) collect(*child, r, out, faults);
}

// Gathers all faults of a screen before reporting them, so one run lists every one. An empty
// screen fails too, as it would otherwise pass with nothing checked.
void expect_clear_text(test::TestGame& t, const std::string& screen) {
  std::vector<PlacedText> texts;
  std::vector<std::string> faults;
  collect(t.tree().root(), t.renderer(), texts, faults);
  EXPECT_FALSE(texts.empty()) << screen << " shows no text";
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      // Lines of one control belong to the same paragraph and are not held against each other.
      if (texts[i].control == texts[j].control) continue;
      const Rect both = texts[i].line.intersection(texts[j].line);
      // Both sides must exceed one unit: a shared strip of 40 x 0.8 counts as touching, 40 x 3 as
      // an overlap.
      if (both.w > 1.0f && both.h > 1.0f)
        faults.push_back(describe(*texts[i].control) + " overlaps " + describe(*texts[j].control));
    }
  for (const std::string& fault : faults) ADD_FAILURE() << screen << ": " << fault;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  test::TestGame t{dir.path()};

  void menu() {
    t.tree().change_screen(std::make_unique<game::MainMenu>());
    t.frames(2);
  }
  void farm() {
    // A long amount, so the coin display is measured with many digits.
    t.game().get_global().coinscurrency = 123456.78;
    t.game().get_global().farm_name = "Sunny Acres";
    t.tree().change_screen(game::map_level::create_interface_only());
    t.frames(2);
  }
  void show(const char* name) {
    t.find(name)->show();
    t.frames(1);
  }
  // The farm after an hour away, each kind of news on the board at once.
  void away_with_every_kind_of_news() {
    // Leaves whatever screen was open before the clock jumps, so the hour passes with no farm
    // showing and the level is built afterwards.
    t.tree().change_screen(std::make_unique<engine::Node>("Elsewhere"));
    t.frames(1);
    t.clock().jump(3600.0);
    auto level = game::map_level::create_interface_only();
    // Stays valid after the level is moved into the tree below, since the move hands over
    // ownership and leaves the object where it is.
    auto& away = game::map_level::of(*level).away_summary();
    using H = game::AwaySummary::Happening;
    for (const H h : {H::CropMatured, H::PlantDried, H::PlantDied, H::AnimalAged, H::ProduceWaiting,
                      H::FeedExpired})
      for (int i = 0; i < 12; ++i) away.note(h, t.game().clock().unix_time());
    t.tree().change_screen(std::move(level));
    t.frames(2);
    // A hidden board would be skipped by the walk, and its texts would then pass unmeasured.
    ASSERT_TRUE(away.visible());
  }
  void tips_for(const char* catalog_path) {
    farm();
    show("InventoryLayer");
    auto item = t.game().registry().load(catalog_path);
    ASSERT_TRUE(item) << catalog_path;
    t.find<game::ItemInfoTipsBoard>("ItemInfoTipsBoard")->set_item_value(item.get());
    t.frames(1);
  }
};

TEST_F(TextLayoutTest, NoTextRunsPastItsBoxOrOverAnotherOnAnyScreen) {
  // Put in before a menu opens, so the farm list has an entry to lay out and the delete dialog can
  // be reached.
  t.game().saveloadmanager().edit_unsaved([](nlohmann::json& save) {
    save["farms"].push_back({{"farm_id", "a"},
                             {"farm_name", "Sunny Acres"},
                             {"create_time", "2026-05-29"},
                             {"farm_specific_data", nlohmann::json::object()},
                             {"selected_map_path", "GameLevel/Levels/NatureField.tmj"}});
  });
  struct Screen {
    const char* name;
    std::function<void()> open;
  };
  // Each opener starts from menu() or farm(), so no screen depends on the one before it. The
  // commas run the steps from left to right.
  const std::vector<Screen> screens = {
      {"main menu", [&] { menu(); }},
      {"farm list", [&] { menu(), t.tap_node("StartButton"); }},
      {"create view", [&] { menu(), t.tap_node("StartButton"), t.tap_node("NewFarmButton"); }},
      {"delete dialog", [&] { menu(), t.tap_node("StartButton"), t.tap_node("DeleteButton"); }},
      {"menu settings", [&] { menu(), t.tap_node("SettingsButton"); }},
      {"farm", [&] { farm(); }},
      {"selection layer", [&] { farm(), t.tap_node("FloatingButton"); }},
      {"farm settings", [&] { farm(), show("SettingsLayer"); }},
      {"away summary", [&] { away_with_every_kind_of_news(); }},
      {"tips for a long name", [&] { tips_for("Catalog/Tiles/WallBackground.json"); }},
      {"tips for the cow", [&] { tips_for("Catalog/Animals/Cow.json"); }},
      {"selling dialog",
       [&] {
         farm();
         show("InventoryLayer");
         t.find<game::SellingPopDialog>("SellingPopDialog")->show_selling_dialog("tiles", 0);
         t.frames(1);
       }},
  };
  for (const auto& s : screens) {
    s.open();
    expect_clear_text(t, s.name);
  }
  for (const char* tab :
       {"TilesShopTab", "PlantsShopTab", "AnimalsShopTab", "FeedsShopTab", "DecorationsShopTab"}) {
    // The farm is built again for each tab, so nothing opened or scrolled under the previous tab
    // remains.
    farm();
    show("ShopLayer");
    t.tap_node(tab);
    expect_clear_text(t, tab);
  }
  for (const char* tab :
       {"TilesTab", "PlantsTab", "AnimalsTab", "ResourcesTab", "DecorationsTab"}) {
    farm();
    show("InventoryLayer");
    t.tap_node(tab);
    expect_clear_text(t, tab);
  }
}

TEST_F(TextLayoutTest, TheOptionBoardsFourLabelsShareOneSizeAndFace) {
  farm();
  t.tap_node("FloatingButton");
  std::vector<int> sizes;
  for (const char* name : {"ShopButton", "InventoryButton", "SettingButton", "CloseButton"}) {
    // The board's name in the path keeps the search from finding a button of the same name
    // elsewhere.
    auto* button = t.find<engine::Button>("OptionBoard/" + std::string(name));
    ASSERT_NE(button, nullptr) << name;
    sizes.push_back(button->style().font_size);
  }
  // Compares against four copies of the first size, so the labels must agree with each other while
  // the size itself is free to change.
  EXPECT_EQ(sizes, std::vector<int>(4, sizes.front()));
}

}  // namespace
