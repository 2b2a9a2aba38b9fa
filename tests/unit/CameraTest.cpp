#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/SelectionOptionLayer.h"
#include "GUI/ShopCard.h"
#include "GUI/ShopLayer.h"
#include "GUI/TilesInventoryGrid.h"
#include "GameLevel/map_level.h"
#include "OthersFunction/BlockTilesPlacing.h"
#include "TestGame.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Control.h"

using engine::InputEvent;
using engine::PointerEvent;
using engine::Rect;
using engine::Vec2;
using engine::View;

namespace {

constexpr Rect frame{0.0f, 0.0f, 640.0f, 1424.0f};

// To a thousandth of a unit, what float arithmetic keeps.
bool covers_frame(const View& v) {
  constexpr float e = 1e-3f;
  const Rect shown = v.to_frame(frame);
  return shown.x <= e && shown.y <= e && shown.x + shown.w >= frame.w - e &&
         shown.y + shown.h >= frame.h - e;
}

TEST(Camera, ZoomsAboutThePointerWithinItsRangeAndNeverShowsPastItsLimits) {
  engine::Camera camera("Camera", frame);
  EXPECT_FALSE(camera.world_view()) << "zoom 1 is the world in frame units";
  const Vec2 pointer{100.0f, 1000.0f};
  camera.zoom_about(pointer, 2.0f);
  ASSERT_TRUE(camera.world_view());
  EXPECT_FLOAT_EQ(camera.zoom(), 2.0f);
  const Vec2 kept = camera.world_view()->to_frame(pointer);
  EXPECT_NEAR(kept.x, pointer.x, 1e-3f);
  EXPECT_NEAR(kept.y, pointer.y, 1e-3f);
  camera.zoom_about(pointer, 100.0f);
  EXPECT_FLOAT_EQ(camera.zoom(), engine::Camera::max_zoom);
  // Pushed past each corner, the world and the layers behind it still cover the whole frame.
  for (const Vec2 pan : {Vec2{5000.0f, 5000.0f}, Vec2{-5000.0f, -5000.0f}}) {
    camera.pan_by(pan);
    EXPECT_TRUE(covers_frame(*camera.world_view()));
    for (const float follow : {0.0f, 0.3f, 0.6f, 1.0f})
      EXPECT_TRUE(covers_frame(*camera.parallax(follow))) << follow;
  }
  camera.zoom_about(pointer, 0.001f);
  EXPECT_FLOAT_EQ(camera.zoom(), 1.0f);
  EXPECT_FALSE(camera.world_view());
  EXPECT_FALSE(camera.parallax(0.5f));
}

// A node that shows its subtree through a fixed view.
class Viewed final : public engine::Node {
 public:
  explicit Viewed(View v) : Node("Viewed"), view_(v) {}
  std::optional<View> view() const override { return view_; }

 private:
  View view_;
};

class Pad final : public engine::Control {
 public:
  Pad(std::string name, Rect r, std::vector<Vec2>& presses)
      : Control(std::move(name), r.size()), presses_(presses) {
    set_position(r.position());
  }
  bool gui_input(const InputEvent& e) override {
    if (e.is_pointer(PointerEvent::Type::Press)) presses_.push_back(e.pointer.position);
    return true;
  }

 private:
  std::vector<Vec2>& presses_;
};

TEST(Camera, TheWorldTakesThePointerWhereItShowsAndTheInterfaceLayersStayAsTheyAre) {
  engine::SceneTree tree;
  std::vector<Vec2> world_presses;
  std::vector<Vec2> interface_presses;
  auto& world = tree.root().add<Viewed>(View{2.0f, {10.0f, 20.0f}});
  world.add<Pad>("WorldPad", Rect{50.0f, 50.0f, 20.0f, 20.0f}, world_presses);
  auto& ui = world.add<engine::CanvasLayer>("Interface", 1);
  ui.add<Pad>("InterfacePad", Rect{300.0f, 300.0f, 20.0f, 20.0f}, interface_presses);
  const auto press = [&](Vec2 at) {
    tree.push_input(InputEvent::make_pointer(PointerEvent::Type::Press, at, true));
    tree.push_input(InputEvent::make_pointer(PointerEvent::Type::Release, at));
    tree.frame(1.0 / 60.0);
  };
  press({55.0f, 55.0f});    // where the pad lies in world units: it shows elsewhere
  press({120.0f, 130.0f});  // world (55, 55) on the frame
  press({305.0f, 305.0f});
  ASSERT_EQ(world_presses.size(), 1u);
  EXPECT_EQ(world_presses[0], (Vec2{55.0f, 55.0f}));
  ASSERT_EQ(interface_presses.size(), 1u);
  EXPECT_EQ(interface_presses[0], (Vec2{305.0f, 305.0f}));
}

TEST(Camera, DrawsThroughTheViewAndNotIntoComposedPictures) {
  auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_ASSETS);
  const engine::Color red{255, 0, 0, 255};
  const engine::Color blue{0, 0, 255, 255};
  renderer->clear({0, 0, 0, 255});
  renderer->set_view(View{2.0f, {10.0f, 20.0f}});
  renderer->fill_rect({50.0f, 50.0f, 10.0f, 10.0f}, red);  // on the frame: 110..130, 120..140
  const auto picture = renderer->compose(8, 8, [&] {
    renderer->fill_rect({0.0f, 0.0f, 8.0f, 8.0f}, blue);
  });
  ASSERT_TRUE(picture);
  renderer->draw_texture(*picture, {100.0f, 100.0f, 8.0f, 8.0f});  // 210..226, 220..236
  renderer->set_view(std::nullopt);
  renderer->present();
  EXPECT_EQ(renderer->read_pixel(112, 122), red);
  EXPECT_EQ(renderer->read_pixel(128, 138), red);
  EXPECT_NE(renderer->read_pixel(55, 55), red);
  EXPECT_EQ(renderer->read_pixel(224, 234), blue) << "the whole picture, scaled";
  EXPECT_NE(renderer->read_pixel(104, 104), blue);
}

// On the farm: a tap in use mode paints the cell shown under it, whatever the camera shows.
// The frame points are worked out by hand from the camera's settings.
TEST(Camera, ATapInUseModePaintsTheCellShownUnderIt) {
  struct Case {
    const char* name;
    float zoom;
    Vec2 pan;
    game::CellPos cell;
    Vec2 tap;
  };
  // The Nature Field's ground starts at y 1120; looking at (320, 1068) at 2 x puts the world's
  // (0, 0) at (-320, -1424) on the frame (the bottom of the level at the frame's), at 3 x at
  // (-640, -2492).
  const Case cases[] = {
      {"whole level", 1.0f, {}, {3, 20}, {112.0f, 656.0f}},
      {"2 x", 2.0f, {}, {8, 30}, {224.0f, 528.0f}},
      {"3 x", 3.0f, {}, {9, 31}, {272.0f, 532.0f}},
      {"2 x, panned", 2.0f, {100.0f, 50.0f}, {6, 32}, {196.0f, 706.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    test::TestGame t(dir.path());
    t.game().get_global().farm_id = "farm-1";
    std::string error;
    auto level = game::map_level::load(t.game().assets_dir(), "GameLevel/Levels/NatureField.tmj",
                                       t.renderer(), error);
    ASSERT_TRUE(level) << error;
    game::map_level& farm = *level;
    t.tree().change_screen(std::move(level));
    t.frames(1);
    engine::Camera& camera = game::map_level::of(farm).camera();
    camera.look_at({320.0f, 1068.0f}, c.zoom);
    camera.pan_by(c.pan);
    t.find<game::ShopLayer>("ShopLayer")->card("MudTilesCard")->_on_buy_button_pressed();
    auto& tiles = *t.find<game::TilesInventoryGrid>("TilesInventoryGrid");
    tiles.use_pressed();
    ASSERT_TRUE(tiles.use_mode_active);
    ASSERT_EQ(t.tree().control_at(c.tap), nullptr) << "the interface covers the point";
    t.tap(c.tap);
    EXPECT_EQ(t.find<game::BlockTilesPlacing>("BlockTilesPlacing")->occupied_cells,
              (std::vector<game::CellPos>{c.cell}));
  }
}

// With a menu open the wheel, a pinch, the zoom keys and a drag are the menu's or nobody's: the
// farm behind it stays as it shows. Back on the farm, and in use mode, they reach the camera.
TEST(Camera, AMenuHoldsTheFarmStill) {
  test::TempDir dir;
  test::TestGame t(dir.path());
  t.game().get_global().farm_id = "farm-1";
  std::string error;
  auto level = game::map_level::load(t.game().assets_dir(), "GameLevel/Levels/NatureField.tmj",
                                     t.renderer(), error);
  ASSERT_TRUE(level) << error;
  engine::Camera& camera = game::map_level::of(*level).camera();
  t.tree().change_screen(std::move(level));
  t.frames(1);
  // Below every board, on the menus' shade.
  const Vec2 at{320.0f, 1390.0f};
  const auto try_to_move = [&] {
    auto& tree = t.tree();
    tree.push_input(InputEvent::make_scroll(at, engine::ScrollEvent::units_per_notch));
    tree.push_input(InputEvent::make_gesture(at, 1.5f, {40.0f, 40.0f}));
    tree.push_input(InputEvent::make_key("+", true));
    tree.push_input(InputEvent::make_key("+", false));
    tree.push_input(InputEvent::make_pointer(PointerEvent::Type::Press, {600.0f, 60.0f}, true));
    tree.push_input(InputEvent::make_pointer(PointerEvent::Type::Motion, {400.0f, 300.0f}, true));
    tree.push_input(InputEvent::make_pointer(PointerEvent::Type::Release, {400.0f, 300.0f}));
    t.frames(1);
  };
  for (const char* opens : {"", "ShopButton", "InventoryButton", "SettingButton"}) {
    SCOPED_TRACE(opens);
    camera.look_at({320.0f, 1068.0f}, 2.0f);
    t.tap_node("FloatingButton");
    if (*opens != '\0') t.tap_node(opens);
    const std::string before = camera.state_text();
    try_to_move();
    EXPECT_EQ(camera.state_text(), before);
    t.find<game::SelectionOptionLayer>("SelectionOptionLayer")->run_action("Exit");
  }
  try_to_move();
  EXPECT_GT(camera.zoom(), 2.0f) << "on the farm they zoom";

  t.find<game::ShopLayer>("ShopLayer")->card("MudTilesCard")->_on_buy_button_pressed();
  t.tap_node("FloatingButton");
  t.tap_node("InventoryButton");
  t.find<game::TilesInventoryGrid>("TilesInventoryGrid")->use_pressed();
  const float zoom = camera.zoom();
  t.tree().push_input(InputEvent::make_key("-", true));
  t.frames(1);
  EXPECT_LT(camera.zoom(), zoom) << "in use mode the farm shows, and zooms";
}

}  // namespace
