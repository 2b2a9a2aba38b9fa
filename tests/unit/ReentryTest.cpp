/*
 * Checks that nodes taken out of the scene tree and put back neither lose nor duplicate what they
 * built. The fixture supplies a temporary directory, a running test game and an empty holder
 * screen; each test adds a screen under the holder, runs a frame, sends a node through reenter and
 * compares its state before and after.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "GUI/InventoryLayer.h"
#include "GUI/InventorySlot.h"
#include "GUI/PlantsInventoryGrid.h"
#include "GUI/SelectionOptionLayer.h"
#include "GUI/SettingInGame.h"
#include "GUI/ShopLayer.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/Inventorymanager.h"
#include "MainMenu/AddFarmSlot.h"
#include "MainMenu/MainMenu.h"
#include "MainMenu/SettingsMenu.h"
#include "SplashScreen/SplashScreen.h"
#include "TestGame.h"

namespace {

// Counts the whole subtree by recursion, without the node itself: a node with two children, one of
// which has a child, gives 3.
std::size_t descendants(const engine::Node& node) {
  std::size_t n = 0;
  for (const auto& child : node.children()) n += 1 + descendants(*child);
  return n;
}

// Takes `node` out of the tree and puts it back under the same parent, a frame after each.
void reenter(test::TestGame& t, engine::Node& node) {
  // The node must have a parent, and the parent is looked up while the node is still attached.
  // Ownership then moves to held, which keeps the node alive and references to it valid during the
  // frame outside the tree.
  engine::Node& parent = *node.parent();
  std::unique_ptr<engine::Node> held = parent.remove_child(node);
  t.frames(1);
  ASSERT_FALSE(held->is_inside_tree());
  parent.add_child(std::move(held));
  t.frames(1);
}

class ReentryTest : public ::testing::Test {
 public:
  // Declared before t, which is built from its path, so the directory also outlives the game on
  // destruction.
  test::TempDir dir;
  test::TestGame t{dir.path()};
  // A bare screen to hold the screen under test, so that screen can leave and come back.
  engine::Node& holder() {
    // Created on first use; later calls return the same screen. The frame lets the change take
    // effect before current_screen() is dereferenced.
    if (t.tree().current_screen() == nullptr) {
      t.tree().change_screen(std::make_unique<engine::Node>("Holder"));
      t.frames(1);
    }
    return *t.tree().current_screen();
  }
};

// Every screen that builds children keeps them when it leaves the tree and enters again: it
// builds them once, not on every entry.
TEST_F(ReentryTest, ScreensKeepTheirChildrenWhenTheyEnterAgain) {
  struct Case {
    const char* name;
    // Adds a screen to the holder and returns the node to test, which may lie deeper inside that
    // screen.
    std::function<engine::Node&(ReentryTest&)> pick;
  };
  const auto in_level = [](auto part) {
    // part is captured by copy because the returned lambda outlives this call.
    return [part](ReentryTest& f) -> engine::Node& {
      auto& level = static_cast<game::map_level&>(
          f.holder().add_child(game::map_level::create_interface_only()));
      f.t.frames(1);
      return part(level.context());
    };
  };
  const auto in_menu = [](auto part) {
    return [part](ReentryTest& f) -> engine::Node& {
      auto& menu = f.holder().add<game::MainMenu>();
      f.t.frames(1);
      return part(menu);
    };
  };
  const Case cases[] = {
      {"splash",
       [](ReentryTest& f) -> engine::Node& { return f.holder().add<game::SplashScreen>(); }},
      {"main menu",
       [](ReentryTest& f) -> engine::Node& { return f.holder().add<game::MainMenu>(); }},
      {"farm-slot layer",
       in_menu([](game::MainMenu& m) -> engine::Node& { return m.farm_slot(); })},
      {"menu settings",
       in_menu([](game::MainMenu& m) -> engine::Node& { return m.settings_menu(); })},
      {"farm level",
       [](ReentryTest& f) -> engine::Node& {
         return f.holder().add_child(game::map_level::create_interface_only());
       }},
      {"inventory layer",
       in_level([](game::FarmLevelContext& p) -> engine::Node& { return p.inventory_layer(); })},
      {"shop layer",
       in_level([](game::FarmLevelContext& p) -> engine::Node& { return p.shop_layer(); })},
      {"settings layer",
       in_level([](game::FarmLevelContext& p) -> engine::Node& { return p.settings_layer(); })},
      {"selection layer",
       in_level([](game::FarmLevelContext& p) -> engine::Node& { return p.selection_layer(); })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Node& node = c.pick(*this);
    t.frames(1);
    const std::size_t before = descendants(node);
    // Without children the comparison below would pass trivially as 0 == 0.
    ASSERT_GT(before, 0u);
    reenter(t, node);
    EXPECT_EQ(descendants(node), before);
    // Drops the whole screen that pick added, even when the tested node was only a part of it, so
    // the next case starts with an empty holder.
    holder().remove_child(*holder().children().back());
    t.frames(1);
  }
}

// A grid fills from its file once: a level that enters again holds the same stacks.
TEST_F(ReentryTest, AGridFillsFromItsFileOnlyOnce) {
  // Set before the level is created, since the grid takes its stacks from here.
  t.game().inventorymanager().shared_plant_inventory = {
      {"", "", 7, "Catalog/Plants/CarrotSeed.json", 0}};
  auto& level =
      static_cast<game::map_level&>(holder().add_child(game::map_level::create_interface_only()));
  t.frames(1);
  const auto& seeds = level.context().plants_grid().slots()[0]->stats();
  ASSERT_TRUE(seeds);
  reenter(t, level);
  EXPECT_EQ(seeds->quantity, 7);
  // A repeated fill could show up as a quantity above 7, a second stack in the next slot or an
  // extra inventory entry, so all three are checked.
  EXPECT_EQ(level.context().plants_grid().slots()[1]->stats(), nullptr);
  EXPECT_EQ(t.game().inventorymanager().shared_plant_inventory.size(), 1u);
}

}  // namespace
