/*
 * Keeps the music going across repeated requests by comparing the wanted sound with the current
 * one before touching the player.
 */
#include "Music/MusicStreamPlayer.h"

#include <string>

#include "Music/SoundAssets.h"

namespace game {

MusicStreamPlayer::MusicStreamPlayer(engine::Audio& audio)
    : player_(audio, "Music", true, engine::Playback::streamed) {}

void MusicStreamPlayer::Music_Main_Play(std::string_view sound, double db) {
  if (player_.stream() == sound) return;
  player_.set_stream(std::string(sound));
  player_.set_volume_db(db);
  player_.play();
}

// -12 dB is about a quarter of the full amplitude.
void MusicStreamPlayer::Play_Music_Main() { Music_Main_Play(sounds::main_music, -12.0); }

}  // namespace game
