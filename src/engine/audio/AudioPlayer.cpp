/*
 * Drives one source on the shared mixer, keeping only the id of the voice it last started;
 * stopping, volume changes and queries all go through that id.
 */
#include "engine/audio/AudioPlayer.h"

namespace engine {

AudioPlayer::AudioPlayer(Audio& audio, std::string bus, bool loop, Playback playback)
    : audio_(audio), bus_(std::move(bus)), loop_(loop), playback_(playback) {}

AudioPlayer::~AudioPlayer() { stop(); }

void AudioPlayer::set_stream(std::string asset_path) {
  if (playback_ == Playback::streamed)
    streams_ = audio_.streams(asset_path);
  else
    stream_ = audio_.sound(asset_path);
  stream_path_ = std::move(asset_path);
}

void AudioPlayer::set_volume_db(double db) {
  volume_db_ = db;
  audio_.set_voice_volume_db(voice_, db);
}

void AudioPlayer::play() {
  // Ends the old voice while its id is still known: the next line overwrites it, and a decoded
  // voice would play on.
  stop();
  voice_ = playback_ == Playback::streamed
               ? audio_.play_streamed(stream_path_, bus_, volume_db_, loop_)
               : audio_.play(stream_, bus_, volume_db_, loop_);
}

void AudioPlayer::stop() { audio_.stop(voice_); }

bool AudioPlayer::is_playing() const { return audio_.is_playing(voice_); }

}  // namespace engine
