/*
 * Chooses the looping ambience for a map type and plays it on a bus of its own, apart from the
 * effects.
 */
#include "Music/IngameBackgroundFX.h"

#include "Music/SoundAssets.h"

namespace game {

IngameBackgroundFX::IngameBackgroundFX()
    : SoundPlayer("IngameBackgroundFX", "BackgroundFX", true) {}

// The match is exact, in case and spacing: "Ocean View" finds its sound, "OceanView" gives an
// empty view. The Play methods below repeat these pairs, so change both together.
std::string_view IngameBackgroundFX::ambience_of(std::string_view map_type) {
  if (map_type == "Ocean View") return sounds::ocean_waves_birdsong;
  if (map_type == "Beach Villa") return sounds::ocean_waves_fizzing;
  if (map_type == "Nature Field") return sounds::nature_birds;
  if (map_type == "Mountain Green") return sounds::wind_blowing;
  return {};
}

void IngameBackgroundFX::Play_Ocean_View() {
  SoundFX_Button_Menu_Play(sounds::ocean_waves_birdsong, -4.0);
}

void IngameBackgroundFX::Play_Beach_Villa() {
  SoundFX_Button_Menu_Play(sounds::ocean_waves_fizzing, -4.0);
}

void IngameBackgroundFX::Play_Nature_Field() {
  SoundFX_Button_Menu_Play(sounds::nature_birds, -4.0);
}

void IngameBackgroundFX::Play_Mountain_Green() {
  SoundFX_Button_Menu_Play(sounds::wind_blowing, -4.0);
}

}  // namespace game
