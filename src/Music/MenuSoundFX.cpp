/*
 * Plays the menu's button sounds through one shared player, so quick presses cut each other off
 * instead of layering.
 */
#include "Music/MenuSoundFX.h"

#include "Music/SoundAssets.h"

namespace game {

MenuSoundFX::MenuSoundFX() : SoundPlayer("MenuSoundFX", "SoundFX", false) {}

void MenuSoundFX::Play_Button_Pressed() { SoundFX_Button_Menu_Play(sounds::button_pressed, -4.0); }

void MenuSoundFX::Play_Button_Pressed2() { SoundFX_Button_Menu_Play(sounds::tap_notify, -4.0); }

void MenuSoundFX::Play_Button_Selection() { SoundFX_Button_Menu_Play(sounds::menu_selection, 0.0); }

}  // namespace game
