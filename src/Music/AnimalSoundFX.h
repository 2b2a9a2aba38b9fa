#pragma once

#include "Music/SoundPlayer.h"

namespace game {

// The sound player of one placed animal: its call when tapped, and the pop-up board's sounds.
class AnimalSoundFX final : public SoundPlayer {
 public:
  AnimalSoundFX();

  void Cow_Moo_Pressed();
  void Sheep_Sound_Pressed();
  void Goat_Sound_Pressed();
  void Pig_Sound_Pressed();
  void Chicken_Sound_Pressed();
  void Duck_Sound_Pressed();
  void Petting_Sound_Pressed();
  void Button_Sound_Pressed();
  void Selling_Sound_Pressed();
  void No_Selling_Sound_Pressed();
  void Harvest_Sound_Pressed();

  std::string class_name() const override { return "AnimalSoundFX"; }
};

}  // namespace game
