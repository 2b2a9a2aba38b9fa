#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/Sound.h"

namespace engine {
class MusicStream;
}  // namespace engine

namespace engine {

enum class AudioDevice {
  // The platform's sound output; when none opens, Dummy, then None.
  System,
  // SDL's dummy driver: silent, but sounds decode, play and end in real time (headless runs).
  Dummy,
  // No device at all: nothing decodes and a voice counts as playing until it is stopped.
  None,
};

// What a voice is doing, for tests and tools.
struct VoiceState {
  std::string sound;  // asset path
  std::string bus;
  double volume_db = 0.0;  // the voice's own offset, added to its bus's volume
  double gain = 1.0;       // the linear factor its samples get: bus volume plus offset
  bool loop = false;
  bool playing = false;
};

// The sound output: named buses with a volume in decibels, sounds loaded once per asset path,
// and voices (one sound playing on one mixer channel, or the one streamed voice in the mixer's
// music slot). Every call is made from the main thread.
// SDL_mixer has one set of channels per process, so only one Audio at a time has a device; a
// second one runs as AudioDevice::None.
class Audio final {
 public:
  using VoiceId = std::uint64_t;
  static constexpr VoiceId no_voice = 0;

  // Sounds load from `assets_dir`. `device` is the one wanted; device() tells the one in use.
  Audio(std::filesystem::path assets_dir, AudioDevice device);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The platform's device opens on a thread of its own; this waits for it.
  AudioDevice device() const;
  // Whether device() would answer without waiting.
  bool opened() const;

  // A bus starts at 0 dB; adding a name that exists does nothing.
  void add_bus(std::string name);
  bool has_bus(std::string_view name) const;
  // Sets the bus's volume (-inf dB is silent; above 0 dB amplifies, with clipping) and applies
  // it to the voices playing on it. False, changing nothing, for an unknown bus or a NaN.
  bool set_bus_volume_db(std::string_view name, double db);
  // None for an unknown bus.
  std::optional<double> bus_volume_db(std::string_view name) const;

  // The shared sound of an asset path, decoded on first use; null (with a message on stderr,
  // once) when the file is missing or unreadable or the path leaves the assets folder.
  std::shared_ptr<const Sound> sound(const std::string& asset_path);

  // Decodes the sounds of `asset_paths` away from the main thread (a loading worker), for a
  // later adopt(). Reads only files: a path that fails is left out, for sound() to report, and
  // so is one already loaded when the decoder was made (a farm entered again).
  class Decoder final {
   public:
    std::vector<std::shared_ptr<const Sound>> decode(
        const std::vector<std::string>& asset_paths) const;

   private:
    friend class Audio;
    Decoder(std::filesystem::path assets_dir, AudioDevice device,
            std::unordered_set<std::string> loaded)
        : assets_dir_(std::move(assets_dir)), device_(device), loaded_(std::move(loaded)) {}
    std::filesystem::path assets_dir_;
    AudioDevice device_;
    std::unordered_set<std::string> loaded_;
  };
  // Main thread: a decoder for this output, to hand to a worker.
  Decoder decoder() const;
  // Main thread: keeps sounds a decoder made as loaded, unless their path was loaded already.
  void adopt(std::vector<std::shared_ptr<const Sound>> sounds);

  // Starts `sound` from its start on `bus` at `volume_db` over the bus volume, once or looping.
  // Returns no_voice when the sound is null, the bus unknown or every channel taken.
  VoiceId play(std::shared_ptr<const Sound> sound, std::string_view bus, double volume_db,
               bool loop);
  // Streams the WAV file of `asset_path` on `bus` at `volume_db` over the bus volume, once or
  // looping, read and converted a piece at a time (music: a few kilobytes held, however long).
  // There is one streamed voice: starting another ends the one before. Returns no_voice (with a
  // message on stderr) when the file does not stream or the bus is unknown.
  VoiceId play_streamed(const std::string& asset_path, std::string_view bus, double volume_db,
                        bool loop);
  // Whether the file of `asset_path` is one play_streamed() can play.
  bool streams(const std::string& asset_path) const;
  // Stopping a voice that ended or was never started does nothing.
  void stop(VoiceId voice);
  // Changes the offset of a voice that is still playing; false when it is not.
  bool set_voice_volume_db(VoiceId voice, double db);
  bool is_playing(VoiceId voice) const;
  // None once the voice was stopped or its channel went to another voice (or for no_voice).
  std::optional<VoiceState> voice_state(VoiceId voice) const;
  int playing_voices() const;

 private:
  struct Bus {
    std::string name;
    double volume_db = 0.0;
  };
  struct Channel {
    // Read by the mixer's thread in the gain effect.
    std::atomic<float> gain{1.0f};
    VoiceId voice = no_voice;
    std::size_t bus = 0;
    double volume_db = 0.0;
    bool loop = false;
    std::shared_ptr<const Sound> sound;
  };

  // The streamed voice. The mixer's thread reads the stream and the gain, and notes the end.
  struct Streamed {
    std::atomic<float> gain{1.0f};
    std::atomic<bool> ended{false};
    VoiceId voice = no_voice;
    std::size_t bus = 0;
    double volume_db = 0.0;
    bool loop = false;
    std::string asset_path;
    // Null without a device: nothing is read, and the voice plays until stopped.
    std::unique_ptr<MusicStream> stream;
  };
  static void mix_streamed(void* streamed, std::uint8_t* stream, int len);
  // Ends the streamed voice; the mixer no longer reads it once this returns.
  void stop_streamed();
  std::unique_ptr<MusicStream> open_stream(const std::string& asset_path, bool loop,
                                           std::string* why) const;

  // Decodes a sound file to the mixer's format (any thread once the mixer is open); null when it
  // cannot.
  static std::unique_ptr<Sound> decode_file(const std::filesystem::path& file,
                                            const std::string& asset_path);
  std::optional<std::size_t> bus_index(std::string_view name) const;
  int channel_of(VoiceId voice) const;
  // The streamed music's voice, or null when `voice` is a channel's (or none).
  Streamed* streamed_voice(VoiceId voice) const;
  bool busy(int channel) const;
  int free_channel();
  double gain_of(std::size_t bus, double volume_db) const;

  std::filesystem::path assets_dir_;
  // Set once the opening ends, on the first call that needs it.
  mutable std::future<AudioDevice> opening_;
  mutable AudioDevice device_ = AudioDevice::None;
  std::vector<Bus> buses_;
  std::unordered_map<std::string, std::shared_ptr<const Sound>> sounds_;
  // Stable addresses: the mixer's effect keeps a pointer to each channel's gain.
  std::vector<std::unique_ptr<Channel>> channels_;
  std::unique_ptr<Streamed> streamed_;
  VoiceId next_voice_ = 1;
};

}  // namespace engine
