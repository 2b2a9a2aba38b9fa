#pragma once

#include "Music/SoundPlayer.h"

namespace game {

// The farm level's ambience, one looping sound per map type.
class IngameBackgroundFX final : public SoundPlayer {
 public:
  IngameBackgroundFX();

  void Play_Ocean_View();
  void Play_Beach_Villa();
  void Play_Nature_Field();
  void Play_Mountain_Green();
  // The ambience of a map type (one of map_level::map_types); empty for another value.
  static std::string_view ambience_of(std::string_view map_type);

  std::string class_name() const override { return "IngameBackgroundFX"; }
};

}  // namespace game
