#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GUI/DraggableTapControl.h"
#include "GUI/SellingPopDialog.h"
#include "GUI/ShopCard.h"
#include "GUI/ShopLayer.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "MainMenu/MainMenu.h"
#include "OthersFunction/InGameCoinWallet.h"
#include "TestGame.h"
#include "engine/ui/Button.h"

namespace {

using engine::Button;
using engine::Node;
using engine::Rect;
using engine::Vec2;

// True when `n` is `owner` or lies inside it.
bool within(const Node* n, const Node* owner) {
  for (; n != nullptr; n = n->parent())
    if (n == owner) return true;
  return false;
}

// The pressable controls that show: buttons, and the farm's floating button.
void collect_pressables(Node& n, std::vector<engine::Control*>& out) {
  if (!n.visible()) return;
  if (dynamic_cast<Button*>(&n) != nullptr || dynamic_cast<game::DraggableTapControl*>(&n))
    out.push_back(static_cast<engine::Control*>(&n));
  for (const auto& c : n.children()) collect_pressables(*c, out);
}

Rect tap_rect(const engine::Control& c) {
  const auto* b = dynamic_cast<const Button*>(&c);
  return b != nullptr ? b->tap_rect() : c.rect();
}

// Every button that shows whole on the screen answers a finger over at least 88 x 88 units: its
// tap area is that large, and a press anywhere in it (the corners too) reaches the button, not a
// neighbour in front of it. Buttons under a dialog's shade are skipped.
void expect_finger_sized(engine::SceneTree& tree, const std::string& screen) {
  std::vector<engine::Control*> pressables;
  collect_pressables(tree.root(), pressables);
  ASSERT_FALSE(pressables.empty()) << screen << " shows nothing to press";
  for (engine::Control* b : pressables) {
    SCOPED_TRACE(screen + ": " + b->name());
    if (const auto* button = dynamic_cast<Button*>(b); button != nullptr && button->disabled())
      continue;
    const Rect tap = tap_rect(*b);
    // A row scrolled partly out of its list shows a part of its buttons only.
    if (const auto clip = b->clip_in_tree(); clip && clip->intersection(tap) != tap) continue;
    // A button behind a dialog's shade is out of reach as a whole.
    if (!within(tree.control_at(b->rect().center()), b)) continue;
    EXPECT_GE(tap.w, Button::min_tap_size.x);
    EXPECT_GE(tap.h, Button::min_tap_size.y);
    const float in = 1.0f;
    for (const Vec2 p :
         {tap.center(), Vec2{tap.x + in, tap.y + in}, Vec2{tap.x + tap.w - in, tap.y + in},
          Vec2{tap.x + in, tap.y + tap.h - in}, Vec2{tap.x + tap.w - in, tap.y + tap.h - in}}) {
      Node* hit = tree.control_at(p);
      EXPECT_TRUE(within(hit, b)) << "at " << p.x << ", " << p.y << " the pointer reaches "
                                  << (hit != nullptr ? hit->name() : "nothing");
    }
  }
}

class TapAreaTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  test::TestGame t{dir.path()};

  void menu() {
    t.tree().change_screen(std::make_unique<game::MainMenu>());
    t.frames(2);
  }
  void farm() {
    t.game().get_global().coinscurrency = 50;
    t.tree().change_screen(game::map_level::create_interface_only());
    t.frames(2);
  }
  void show(const char* name) {
    t.find(name)->show();
    t.frames(1);
  }
};

TEST_F(TapAreaTest, EveryButtonOnEveryScreenIsFingerSized) {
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
  const std::vector<Screen> screens = {
      {"main menu", [&] { menu(); }},
      {"farm list", [&] { menu(), t.tap_node("StartButton"); }},
      {"create view", [&] { menu(), t.tap_node("StartButton"), t.tap_node("NewFarmButton"); }},
      {"delete dialog", [&] { menu(), t.tap_node("StartButton"), t.tap_node("DeleteButton"); }},
      {"menu settings", [&] { menu(), t.tap_node("SettingsButton"); }},
      {"farm", [&] { farm(); }},
      {"selection layer", [&] { farm(), t.tap_node("FloatingButton"); }},
      {"farm settings", [&] { farm(), show("SettingsLayer"); }},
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
    expect_finger_sized(t.tree(), s.name);
  }
  for (const char* tab :
       {"TilesShopTab", "PlantsShopTab", "AnimalsShopTab", "FeedsShopTab", "DecorationsShopTab"}) {
    farm();
    show("ShopLayer");
    t.tap_node(tab);
    expect_finger_sized(t.tree(), tab);
  }
  for (const char* tab :
       {"TilesTab", "PlantsTab", "AnimalsTab", "ResourcesTab", "DecorationsTab"}) {
    farm();
    show("InventoryLayer");
    t.tap_node(tab);
    expect_finger_sized(t.tree(), tab);
  }
}

TEST_F(TapAreaTest, ASmallButtonTakesATapBesideItsFaceAndACardsPictureBuys) {
  farm();
  t.game().get_global().coinscurrency = 200;
  t.find<game::InGameCoinWallet>("CoinWalletInGame")->set_currentcoins(200);
  show("ShopLayer");
  t.tap_node("PlantsShopTab");
  auto* card = t.find<game::ShopCard>("PotatoSeedCard");
  ASSERT_NE(card, nullptr);
  auto& wallet = *t.find<game::InGameCoinWallet>("CoinWalletInGame");
  const double price = static_cast<double>(card->stats()->cost);
  // Just outside the drawn face of the buy button, inside its fingertip area.
  const Rect face = card->buy_button().rect();
  t.tap({face.x - 10.0f, face.y - 10.0f});
  EXPECT_DOUBLE_EQ(wallet.currentcoins(), 200 - price);
  // A completed tap on the picture buys too; a drag that starts there scrolls and buys nothing.
  t.tap(card->picture().rect().center());
  EXPECT_DOUBLE_EQ(wallet.currentcoins(), 200 - 2 * price);
  const Vec2 from = card->picture().rect().center();
  t.tree().push_input(
      engine::InputEvent::make_pointer(engine::PointerEvent::Type::Press, from, true));
  t.frames(1);
  t.tree().push_input(engine::InputEvent::make_pointer(engine::PointerEvent::Type::Motion,
                                                       from - Vec2{0, 60}, true));
  t.frames(1);
  t.tree().push_input(
      engine::InputEvent::make_pointer(engine::PointerEvent::Type::Release, from - Vec2{0, 60}));
  t.frames(1);
  EXPECT_DOUBLE_EQ(wallet.currentcoins(), 200 - 2 * price);
}

}  // namespace
