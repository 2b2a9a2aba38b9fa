/*
 * Builds a board of four buttons and turns each press into one change of which farm layer is seen.
 * The constructor makes the buttons from a table and connects them by index; the panel and icon
 * pictures follow in ready(), which takes the renderer from the game. All four handlers end in
 * switch_to, so the sound and the visibility rules are kept in one place.
 */
#include "GUI/OptionBoard.h"

#include "GUI/FloatingButton.h"
#include "GUI/InventoryLayer.h"
#include "GUI/SelectionOptionLayer.h"
#include "GUI/SettingInGame.h"
#include "GUI/ShopLayer.h"
#include "GUI/Theme.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "Music/IngameSoundFX.h"
#include "engine/ui/Button.h"

namespace game {

namespace {

// One size for the four, that of the longest word beside its icon.
constexpr int label_size = 25;

// The order matters: the constructor's connections and the header's accessors pick buttons by
// index, 0 Shop, 1 Inventory, 2 Setting, 3 Close.
std::array<theme::ButtonEntry, 4> board_buttons() {
  return {{
      {"ShopButton",
       "Shop",
       "GUI/Assets/WheelShop.svg",
       theme::green_button(label_size),
       {34, 42, 240, 100}},
      {"InventoryButton",
       "Inventory",
       "GUI/Assets/WheelInventory.svg",
       theme::blue_button(label_size),
       {286, 42, 240, 100}},
      {"SettingButton",
       "Setting",
       "GUI/Assets/WheelSettings.svg",
       theme::gold_button(label_size),
       {34, 158, 240, 100}},
      {"CloseButton",
       "Close",
       "GUI/Assets/WheelClose.svg",
       theme::red_button(label_size),
       {286, 158, 240, 100}},
  }};
}

}  // namespace

OptionBoard::OptionBoard() : engine::Panel("OptionBoard", board_rect) {
  buttons_ = theme::add_buttons(*this, board_buttons());
  ties_[0] = buttons_[0]->pressed.connect([this] { _on_shop_button_pressed(); });
  ties_[1] = buttons_[1]->pressed.connect([this] { _on_inventory_button_pressed(); });
  ties_[2] = buttons_[2]->pressed.connect([this] { _on_setting_button_pressed(); });
  ties_[3] = buttons_[3]->pressed.connect([this] { _on_close_button_pressed(); });
}

void OptionBoard::ready() {
  engine::Renderer& r = Game::of(*this).renderer();
  set_texture(r.texture("UI/Panels/BoardWide.svg"));
  // The table is built a second time here, so its order must match the one buttons_ was made from.
  theme::set_icons(r, buttons_, board_buttons());
}

// Each layer's visibility is a comparison with `shown`, so at most one of the three is visible,
// and the floating button only when none is.
void OptionBoard::switch_to(Layer shown) {
  FarmLevelContext& parts = map_level::of(*this);
  parts.sound_fx().Play_Button_Pressed2();
  parts.shop_layer().set_visible(shown == Layer::Shop);
  parts.inventory_layer().set_visible(shown == Layer::Inventory);
  parts.settings_layer().set_visible(shown == Layer::Settings);
  parts.floating_button().set_visible(shown == Layer::None);
  parts.selection_layer().hide();
}

void OptionBoard::_on_shop_button_pressed() { switch_to(Layer::Shop); }
void OptionBoard::_on_inventory_button_pressed() { switch_to(Layer::Inventory); }
void OptionBoard::_on_setting_button_pressed() { switch_to(Layer::Settings); }
void OptionBoard::_on_close_button_pressed() { switch_to(Layer::None); }

}  // namespace game
