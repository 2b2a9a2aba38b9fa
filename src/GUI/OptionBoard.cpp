#include "GUI/OptionBoard.h"

#include <cstring>

#include "GUI/Theme.h"
#include "Game.h"
#include "Music/IngameSoundFX.h"
#include "engine/core/SceneTree.h"
#include "engine/ui/Button.h"

namespace game {
namespace {

// The level's layers the board switches between.
constexpr std::array<const char*, 3> layers = {"ShopLayer", "InventoryLayer", "SettingsLayer"};

}  // namespace

OptionBoard::OptionBoard() : engine::Panel("OptionBoard", board_rect) {}

void OptionBoard::ready() {
  engine::Renderer& r = Game::of(*this).renderer();
  set_texture(r.texture("UI/Panels/BoardWide.svg"));
  const std::array<theme::ButtonEntry, 4> entries = {{
      {"ShopButton",
       "Shop",
       "GUI/Assets/WheelShop.svg",
       theme::green_button(30),
       {34, 42, 240, 100}},
      {"InventoryButton",
       "Inventory",
       "GUI/Assets/WheelInventory.svg",
       theme::blue_button(25),
       {286, 42, 240, 100}},
      {"SettingButton",
       "Setting",
       "GUI/Assets/WheelSettings.svg",
       theme::gold_button(28),
       {34, 158, 240, 100}},
      {"CloseButton",
       "Close",
       "GUI/Assets/WheelClose.svg",
       theme::red_button(30),
       {286, 158, 240, 100}},
  }};
  const auto buttons = theme::add_buttons(*this, r, entries);
  ties_[0] = buttons[0]->pressed.connect([this] { _on_shop_button_pressed(); });
  ties_[1] = buttons[1]->pressed.connect([this] { _on_inventory_button_pressed(); });
  ties_[2] = buttons[2]->pressed.connect([this] { _on_setting_button_pressed(); });
  ties_[3] = buttons[3]->pressed.connect([this] { _on_close_button_pressed(); });
}

void OptionBoard::switch_to(const char* shown) {
  engine::SceneTree& t = *tree();
  if (auto* sound = t.find_as<IngameSoundFX>("InGameSoundFX")) sound->Play_Button_Pressed2();
  for (const char* name : layers) {
    engine::Node* layer = t.find(name);
    if (layer != nullptr) layer->set_visible(shown != nullptr && std::strcmp(name, shown) == 0);
  }
  if (engine::Node* button = t.find("FloatingButton")) button->set_visible(shown == nullptr);
  if (engine::Node* selection = t.find("SelectionOptionLayer")) selection->hide();
}

void OptionBoard::_on_shop_button_pressed() { switch_to("ShopLayer"); }
void OptionBoard::_on_inventory_button_pressed() { switch_to("InventoryLayer"); }
void OptionBoard::_on_setting_button_pressed() { switch_to("SettingsLayer"); }
void OptionBoard::_on_close_button_pressed() { switch_to(nullptr); }

}  // namespace game
