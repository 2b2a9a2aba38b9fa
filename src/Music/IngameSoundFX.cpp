/*
 * Gives the farm level's interface and placement events their sounds and gains, played one at a
 * time through the shared SoundPlayer.
 */
#include "Music/IngameSoundFX.h"

#include "Music/SoundAssets.h"

namespace game {

// The node name has a capital G, unlike the class name; a lookup by name must use this spelling.
IngameSoundFX::IngameSoundFX() : SoundPlayer("InGameSoundFX", "SoundFX", false) {}

void IngameSoundFX::Play_Button_Pressed() {
  SoundFX_Button_Menu_Play(sounds::button_pressed, -4.0);
}

void IngameSoundFX::Play_Button_Pressed2() { SoundFX_Button_Menu_Play(sounds::tap_notify, -4.0); }

void IngameSoundFX::Play_Button_Selection() {
  SoundFX_Button_Menu_Play(sounds::menu_selection, -2.0);
}

void IngameSoundFX::Play_Purchase_Success() {
  SoundFX_Button_Menu_Play(sounds::purchase_success, -4.0);
}

void IngameSoundFX::Play_Sold_Success() { SoundFX_Button_Menu_Play(sounds::cash_purchase, -4.0); }

void IngameSoundFX::Play_Block_Placing() { SoundFX_Button_Menu_Play(sounds::block_placing, -2.0); }

void IngameSoundFX::Play_Plant_Placing() { SoundFX_Button_Menu_Play(sounds::rustling_grass, 0.0); }

// The loudest of the set: +4 dB is about 1.6 times the amplitude of the same sound at 0 dB.
void IngameSoundFX::Play_Animal_Placing() { SoundFX_Button_Menu_Play(sounds::animal_placing, 4.0); }

}  // namespace game
