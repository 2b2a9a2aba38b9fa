#pragma once

#include <memory>
#include <string>

#include "engine/audio/Audio.h"

namespace engine {

// How a player's sounds reach the mixer.
enum class Playback {
  // Decoded whole once, shared by every voice that plays them: short sounds.
  decoded,
  // Read from the file while playing, in the one streamed voice (Audio::play_streamed): music.
  streamed,
};

// One sound source: a current sound (its stream), a volume offset in decibels and a bus. It
// plays one voice at a time: play() cuts off the voice it started before. The Audio must
// outlive the player; destroying the player stops its voice.
class AudioPlayer final {
 public:
  AudioPlayer(Audio& audio, std::string bus, bool loop = false,
              Playback playback = Playback::decoded);
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  // Takes the sound of an asset path as the stream; the voice playing goes on until play() or
  // stop(). A path that does not load is still the stream, and plays nothing.
  void set_stream(std::string asset_path);
  // The stream's asset path, empty before the first.
  const std::string& stream() const { return stream_path_; }
  // Whether the stream can play: decoded, or a file that streams.
  bool stream_loaded() const { return stream_ != nullptr || streams_; }

  // Offset over the bus volume; applies to the voice playing too.
  void set_volume_db(double db);
  double volume_db() const { return volume_db_; }
  const std::string& bus() const { return bus_; }
  bool loop() const { return loop_; }

  // Plays the stream from its start.
  void play();
  void stop();
  bool is_playing() const;
  // The voice last started (Audio::no_voice before the first play), for tests.
  Audio::VoiceId voice() const { return voice_; }

 private:
  Audio& audio_;
  std::string bus_;
  bool loop_;
  Playback playback_;
  std::string stream_path_;
  std::shared_ptr<const Sound> stream_;
  bool streams_ = false;
  double volume_db_ = 0.0;
  Audio::VoiceId voice_ = Audio::no_voice;
};

}  // namespace engine
