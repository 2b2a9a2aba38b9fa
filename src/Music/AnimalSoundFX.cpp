/*
 * Maps each animal event to a sound and a gain, and leaves the playing to SoundPlayer. The methods
 * share that one player, so a new sound cuts off the one before: petting a cow during its moo ends
 * the moo.
 */
#include "Music/AnimalSoundFX.h"

#include "Music/SoundAssets.h"

namespace game {

AnimalSoundFX::AnimalSoundFX() : SoundPlayer("AnimalSoundFX", "SoundFX", false) {}

// -4 dB is about 0.63 of the full amplitude.
void AnimalSoundFX::Cow_Moo_Pressed() { SoundFX_Button_Menu_Play(sounds::mooing, -4.0); }

void AnimalSoundFX::Sheep_Sound_Pressed() { SoundFX_Button_Menu_Play(sounds::sheep, -4.0); }

void AnimalSoundFX::Goat_Sound_Pressed() { SoundFX_Button_Menu_Play(sounds::goat_noise, -4.0); }

void AnimalSoundFX::Pig_Sound_Pressed() { SoundFX_Button_Menu_Play(sounds::pig_grunt, -4.0); }

void AnimalSoundFX::Chicken_Sound_Pressed() { SoundFX_Button_Menu_Play(sounds::chicken, -4.0); }

void AnimalSoundFX::Duck_Sound_Pressed() { SoundFX_Button_Menu_Play(sounds::duck_quaking, -4.0); }

void AnimalSoundFX::Petting_Sound_Pressed() {
  SoundFX_Button_Menu_Play(sounds::marimba_bloop, -4.0);
}

void AnimalSoundFX::Button_Sound_Pressed() { SoundFX_Button_Menu_Play(sounds::tap_notify, -4.0); }

void AnimalSoundFX::Selling_Sound_Pressed() {
  SoundFX_Button_Menu_Play(sounds::cash_purchase, -4.0);
}

void AnimalSoundFX::No_Selling_Sound_Pressed() {
  SoundFX_Button_Menu_Play(sounds::menu_selection, -4.0);
}

void AnimalSoundFX::Harvest_Sound_Pressed() {
  // Shares its sound with IngameSoundFX::Play_Animal_Placing, which plays it 4 dB louder.
  SoundFX_Button_Menu_Play(sounds::animal_placing, 0.0);
}

}  // namespace game
