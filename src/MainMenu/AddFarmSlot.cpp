#include "MainMenu/AddFarmSlot.h"

#include "Game.h"
#include "GUI/Theme.h"
#include "MainMenu/MainMenu.h"
#include "Music/MenuSoundFX.h"

namespace game {

AddFarmSlot::AddFarmSlot() : engine::Control("AddFarmSlot", {640, 1424}) {
  set_mouse_filter(MouseFilter::Pass);
}

void AddFarmSlot::ready() {
  engine::Renderer& r = Game::of(*this).renderer();
  back_to_menu_button_ =
      &add<engine::Button>("BackToMenuButton", "", engine::Rect{24, 40, 96, 96});
  back_to_menu_button_->set_style(theme::wood_button());
  back_to_menu_button_->set_icon(r.texture("UI/Icons/Back.svg"));
  back_tie_ = back_to_menu_button_->pressed.connect([this] { back_to_menu(); });
}

void AddFarmSlot::back_to_menu() {
  if (auto* menu = ancestor<MainMenu>()) menu->menu_sound().Play_Button_Pressed2();
  addfarm_back_to_menu.emit();
}

}  // namespace game
