/*
 * Plays the beginner's guide in a headless-style test game and checks which step it shows, where
 * it points and which step number the settings keep. The fixture owns one data folder for the
 * whole test and can start several games on it in turn, so a later enter() sees what an earlier
 * game saved. Each test changes the farm, runs frames so that the guide can notice, and then
 * compares the guide with the kept step. References taken from one game are dead after the next
 * enter().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "CustomResourceScripts/PlacingPlants.h"
#include "GUI/FirstLoopGuide.h"
#include "GUI/FloatingButton.h"
#include "GUI/PlantsInventoryGrid.h"
#include "GUI/TilesInventoryGrid.h"
#include "GUI/VolumeSettingsBoard.h"
#include "GameLevel/map_level.h"
#include "OthersFunction/BlockTilesPlacing.h"
#include "OthersFunction/PlantsPlacing.h"
#include "Plants/PlantsAbstract.h"
#include "TestGame.h"
#include "engine/tilemap/TileMapData.h"
#include "engine/ui/Button.h"

namespace {

using game::FirstLoopGuide;
using Step = FirstLoopGuide::Step;

// A new player's game (the guide on) on the small test map.
class FirstLoopGuideTest : public ::testing::Test {
 protected:
  void SetUp() override { enter(); }
  void enter(bool guide = true) {
    // The old game has to be gone before the new one opens the same data folder; assigning
    // directly would build the new game while the old one still lives.
    t.reset();
    t = std::make_unique<test::TestGame>(dir.path(), test::default_start_time, "clear",
                                         std::nullopt, true, guide);
    t->game().get_global().farm_id = "farm-1";
    std::string error;
    const auto data = engine::TileMapData::load(SKYACRE_TEST_DATA, "tiles/TestMap.tmj", &error);
    ASSERT_TRUE(data) << error;
    t->tree().change_screen(game::map_level::create(*data, t->renderer()));
    t->frames(2);
  }
  game::FarmLevelContext& level() { return game::map_level::of(*t->tree().current_screen()); }
  // Looked up on each call because enter() replaces the whole game and its nodes.
  FirstLoopGuide& guide() { return *t->find<FirstLoopGuide>(FirstLoopGuide::node_name); }
  // Reads the number held in the settings, not the guide's own state, so tests can compare the
  // two.
  int kept_step() { return t->game().setting_confiq_global().guide_step(); }
  // Sends the pointer to the middle of a 32-unit tile: tile (2, 2) gives 2 * 32 + 16 = 80 on both
  // axes.
  void point_at(int x, int y) {
    t->tree().dispatch_input(engine::InputEvent::make_pointer(
        engine::PointerEvent::Type::Motion, {x * 32.0f + 16.0f, y * 32.0f + 16.0f}));
  }

  test::TempDir dir;
  std::unique_ptr<test::TestGame> t;
};

TEST_F(FirstLoopGuideTest, EachStepEndsWhenTheFarmShowsItsAimAndTheStepIsKept) {
  ASSERT_TRUE(guide().visible());
  EXPECT_EQ(guide().step(), Step::Stock);
  EXPECT_EQ(guide().text(), "Tap here for your menu");
  const engine::Rect button = level().floating_button().screen_rect().value();
  EXPECT_EQ(guide().pointing_at(), button.center());

  // Stocked (a seed and mud tiles held), the mud goes on the farm.
  auto mud = t->game().registry().load_as<game::PlacingObjectTiles>("Catalog/Tiles/MudTiles.json");
  level().tiles_grid().tiles_add_item(mud, 2);
  auto seed = t->game().registry().load_as<game::PlacingPlants>("Catalog/Plants/LettuceSeed.json");
  level().plants_grid().plants_add_item(seed, 2);
  t->frames(1);
  EXPECT_EQ(guide().step(), Step::LayMud);
  EXPECT_EQ(kept_step(), static_cast<int>(Step::LayMud));

  // Placing takes no position argument, so the pointer has to rest on the tile first; the seed
  // then goes on the same mud.
  point_at(2, 2);
  level().block_tiles_placing().place_block(*mud);
  t->frames(1);
  EXPECT_EQ(guide().step(), Step::Plant);
  level().plants_placing().place_plants(seed);
  t->frames(2);
  EXPECT_EQ(guide().step(), Step::Water);
  EXPECT_EQ(guide().text(), "Thirsty! Tap the drop to water it");
  game::PlantsAbstract* plant = nullptr;
  // Picks the plant out from among the other children by its type; with one seed planted there is
  // one to find.
  for (const auto& child : level().plants_placing().children())
    if (auto* p = dynamic_cast<game::PlantsAbstract*>(child.get())) plant = p;
  ASSERT_NE(plant, nullptr);
  ASSERT_NE(plant->watering_button(), nullptr);
  EXPECT_EQ(guide().pointing_at(), plant->watering_button()->screen_rect()->center());
  // Waters the plant directly instead of tapping the drop, since the guide follows the state of
  // the farm and not the tap.
  plant->water_plant(100.0);
  t->frames(1);
  EXPECT_EQ(guide().step(), Step::Harvest);
  EXPECT_FALSE(guide().pointing_at()) << "nothing to tap while it grows";

  // The next run goes on where this one stopped.
  enter();
  EXPECT_EQ(guide().step(), Step::Harvest);
}

TEST_F(FirstLoopGuideTest, ItTakesNoTapButItsSkipButtonsAndSkippingThroughPutsItAway) {
  const engine::Rect text = t->find("GuideText")->screen_rect().value();
  // Climbing through the parents also catches a hit on something nested inside the guide, not just
  // on the guide itself.
  for (engine::Node* n = t->tree().control_at(text.center()); n != nullptr; n = n->parent())
    EXPECT_NE(n, &guide()) << "a tap on its line reaches what lies under it";
  // Each skip moves on (past a step whose aim the farm already shows, as picking up the crop).
  int skips = 0;
  // The limit on skips ends the loop even if the guide never hides.
  for (int last = kept_step(); guide().visible() && skips < FirstLoopGuide::step_count; ++skips) {
    t->tap_node("GuideSkipButton");
    const int now = kept_step();
    // The off value is accepted separately because it need not be larger than the last step's
    // number.
    EXPECT_TRUE(now > last || now == game::SettingConfiqGlobal::guide_off) << now;
    last = now;
  }
  EXPECT_EQ(kept_step(), game::SettingConfiqGlobal::guide_off);
  // Leaves room for up to two steps that pass without a skip of their own.
  EXPECT_GE(skips, FirstLoopGuide::step_count - 2);
  EXPECT_FALSE(guide().visible());
  enter();
  EXPECT_FALSE(guide().visible()) << "done once, it shows no more";
}

TEST_F(FirstLoopGuideTest, TheSettingsSwitchItAndARunWithoutItLeavesItOut) {
  auto& board = *t->find<game::VolumeSettingsBoard>("VolumeSettingsBoard");
  engine::Button& toggle = board.guide_button();
  t->find("SettingsLayer")->show();
  t->frames(1);
  EXPECT_EQ(toggle.text(), "Guide: On");
  EXPECT_FALSE(guide().visible()) << "it stands aside while the settings show";
  t->tap_node("SettingsLayer/VolumeSettingsBoard/GuideButton");
  EXPECT_EQ(toggle.text(), "Guide: Off");
  EXPECT_EQ(kept_step(), game::SettingConfiqGlobal::guide_off);
  // The second tap turns the guide on again, and the kept step goes from the off value to 0, not
  // back to an earlier step.
  t->tap_node("SettingsLayer/VolumeSettingsBoard/GuideButton");
  EXPECT_EQ(kept_step(), 0) << "switched on, it starts over";

  // From here board and toggle refer to a game that no longer exists, so only fresh lookups are
  // used.
  enter(false);
  EXPECT_FALSE(guide().visible());
  EXPECT_EQ(kept_step(), 0) << "a run without it leaves the settings as they were";
}

}  // namespace
