#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Node.h"

namespace game {

// A sound player of the scene: plays one sound at a time on its bus, through the game's audio.
// Leaving the tree stops its sound. The players of the screens derive from it.
class SoundPlayer : public engine::Node {
 public:
  // `bus`: the mixer bus it sends to; `loop`: whether its sounds repeat until stopped.
  explicit SoundPlayer(std::string name = "SoundPlayer", std::string bus = "SoundFX",
                       bool loop = false);
  ~SoundPlayer() override;

  // Plays `sound` (an asset path) from its start, `db` decibels over the bus volume. The same
  // sound still playing is stopped first and any other sound of this player is cut off, so a
  // repeated request restarts the sound instead of layering it. Only inside the tree: a
  // detached player stays silent.
  void SoundFX_Button_Menu_Play(std::string_view sound, double db = 0.0);
  void stop();

  // The sound last requested (empty before the first), its offset and whether it plays.
  std::string_view current_sound() const;
  double volume_db() const;
  bool is_playing() const;
  const std::string& bus() const { return bus_; }
  // The engine player behind it, once a sound was requested (tests).
  const engine::AudioPlayer* player() const { return player_.get(); }

  void exit_tree() override;
  std::string class_name() const override { return "SoundPlayer"; }

 private:
  std::string bus_;
  bool loop_;
  std::unique_ptr<engine::AudioPlayer> player_;
  // Counts plays and stops, so that a play waiting for its screen to show knows it is still due.
  std::uint64_t requests_ = 0;
};

}  // namespace game
