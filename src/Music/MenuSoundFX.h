#pragma once

#include "Music/SoundPlayer.h"

namespace game {

// The main menu screen's button sounds.
class MenuSoundFX final : public SoundPlayer {
 public:
  MenuSoundFX();

  void Play_Button_Pressed();
  void Play_Button_Pressed2();
  void Play_Button_Selection();

  std::string class_name() const override { return "MenuSoundFX"; }
};

}  // namespace game
