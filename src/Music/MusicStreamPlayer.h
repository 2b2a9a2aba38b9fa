#pragma once

#include <string_view>

#include "engine/audio/AudioPlayer.h"

namespace game {

// The main music singleton: one looping voice on the "Music" bus that lives outside the scene
// tree, so a change of screen never interrupts or restarts it. The music streams from its WAV
// file. The Audio must outlive it.
class MusicStreamPlayer final {
 public:
  explicit MusicStreamPlayer(engine::Audio& audio);
  MusicStreamPlayer(const MusicStreamPlayer&) = delete;
  MusicStreamPlayer& operator=(const MusicStreamPlayer&) = delete;

  // Plays `sound` from its start at `db` over the bus volume, unless it is the current sound
  // already: then nothing happens, whether or not it is playing.
  void Music_Main_Play(std::string_view sound, double db = 0.0);
  // The main menu's music; called when the main menu starts.
  void Play_Music_Main();

  engine::AudioPlayer& player() { return player_; }
  const engine::AudioPlayer& player() const { return player_; }

 private:
  engine::AudioPlayer player_;
};

}  // namespace game
