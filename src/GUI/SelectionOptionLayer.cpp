/*
 * Runs the menu layer over the farm: a choice on the wheel arrives as an option name, and
 * run_action turns it into showing one layer or closing them all. Escape takes the same path as
 * the Exit option. The layer, the wheel and the floating button have separate visibility, so
 * opening and closing must set each of them.
 */
#include "GUI/SelectionOptionLayer.h"

#include "GUI/FloatingButton.h"
#include "GUI/InventoryLayer.h"
#include "GUI/MenuShade.h"
#include "GUI/SettingInGame.h"
#include "GUI/ShopLayer.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "Music/IngameSoundFX.h"

namespace game {

SelectionOptionLayer::SelectionOptionLayer() : CanvasLayer("SelectionOptionLayer", 30) {
  add<MenuShade>("SelectionShade");
  wheel_ = &add<SelectionWheel>("SelectionWheel", wheel_center, wheel_outer_radius);
  wheel_->inner_radius = 70;
  wheel_->line_width = 5;
  wheel_->option_size = 88.0f;
  // The options' names are the link to run_action: a name changed in ready() must be changed there
  // too.
  chosen_ = wheel_->option_chosen.connect([this](const std::string& name) { run_action(name); });
  set_process_unhandled_input(true);
  hide();
}

void SelectionOptionLayer::ready() {
  auto& r = Game::of(*this).renderer();
  const auto picture = [&](const char* file) {
    return r.texture(std::string("GUI/Assets/") + file);
  };
  // Centre first, then the sectors counter-clockwise from the right: Inventory upper right, Shop
  // upper left, Setting lower left, Exit lower right.
  wheel_->options = {{picture("WheelCenter.svg"), {}, ""},
                     {picture("WheelInventory.svg"), {}, "Inventory"},
                     {picture("WheelShop.svg"), {}, "Shop"},
                     {picture("WheelSettings.svg"), {}, "Setting"},
                     {picture("WheelClose.svg"), {}, "Exit"}};
}

// While hidden it leaves the key unhandled, so that others can still use Escape.
bool SelectionOptionLayer::unhandled_input(const engine::InputEvent& event) {
  if (!visible() || !event.is_key_down("Escape")) return false;
  map_level::of(*this).sound_fx().Play_Button_Pressed2();
  run_action("Exit");
  return true;
}

bool SelectionOptionLayer::has_option_board() const {
  return static_cast<bool>(map_level::of(*this).option_board);
}

// The wheel was hidden by the last action, so showing the layer alone would not bring it back.
void SelectionOptionLayer::open() {
  show();
  if (!has_option_board()) wheel_->show();
}

void SelectionOptionLayer::run_action(const std::string& name) {
  FarmLevelContext& parts = map_level::of(*this);
  if (name == "Exit") {
    wheel_->hide();
    close_menus();
    return;
  }
  engine::Node* target = nullptr;
  if (name == "Inventory")
    target = &parts.inventory_layer();
  else if (name == "Shop")
    target = &parts.shop_layer();
  else if (name == "Setting")
    target = &parts.settings_layer();
  // A name that matches no branch changes nothing, and the wheel stays open.
  if (target == nullptr) return;
  target->show();
  hide();
  wheel_->hide();
  parts.floating_button().hide();
}

// Leaves the wheel's own visibility alone; only the Exit branch of run_action hides it as well.
void SelectionOptionLayer::close_menus() {
  FarmLevelContext& parts = map_level::of(*this);
  hide();
  parts.floating_button().show();
  parts.inventory_layer().hide();
  parts.shop_layer().hide();
  parts.settings_layer().hide();
}

}  // namespace game
