#pragma once

#include "Music/SoundPlayer.h"

namespace game {

// The farm level's interface and placement sounds (the level's node "InGameSoundFX").
class IngameSoundFX final : public SoundPlayer {
 public:
  IngameSoundFX();

  void Play_Button_Pressed();
  void Play_Button_Pressed2();
  void Play_Button_Selection();
  void Play_Purchase_Success();
  void Play_Sold_Success();
  void Play_Block_Placing();
  void Play_Plant_Placing();
  void Play_Animal_Placing();

  std::string class_name() const override { return "IngameSoundFX"; }
};

}  // namespace game
