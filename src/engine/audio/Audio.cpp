#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <iostream>
#include <span>

#include "engine/audio/Decibels.h"
#include "engine/audio/MusicStream.h"
#include "engine/io/AssetPath.h"

namespace engine {
namespace {

constexpr int mix_rate = 44100;
// Every sound of the game is mono: a mono mix keeps each decoded sound at half the bytes, and SDL
// copies it to both sides of a stereo device, as the stereo mix did.
constexpr int mix_channels = 1;
constexpr int first_channel_count = 16;
constexpr int max_channel_count = 256;

// SDL_mixer's channels belong to the process, not to an Audio object: this marks them taken.
std::atomic<bool> mixer_taken{false};

void gain_effect(int /*channel*/, void* stream, int len, void* udata) {
  const float gain = static_cast<const std::atomic<float>*>(udata)->load(std::memory_order_relaxed);
  amplify_samples({static_cast<std::int16_t*>(stream), static_cast<std::size_t>(len) / 2}, gain);
}

bool open_mixer() {
  static_cast<void>(Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG));
  // No format changes allowed: SDL converts for the device, so the gain effect always sees
  // signed 16-bit samples.
  if (Mix_OpenAudioDevice(mix_rate, AUDIO_S16SYS, mix_channels, 1024, nullptr, 0) != 0) {
    Mix_Quit();
    return false;
  }
  Mix_AllocateChannels(first_channel_count);
  return true;
}

bool open_system() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (open_mixer()) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

bool open_dummy() {
  if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
    // Someone else started SDL audio; only its dummy driver is silent.
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver == nullptr || std::strcmp(driver, "dummy") != 0) return false;
    return open_system();
  }
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const bool ok = open_system();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return ok;
}

AudioDevice open_device(AudioDevice wanted) {
  if (wanted == AudioDevice::None) return AudioDevice::None;
  if (mixer_taken.exchange(true)) {
    std::cerr << "audio: another Audio holds the mixer; this one runs without a device\n";
    return AudioDevice::None;
  }
  if (wanted == AudioDevice::System) {
    if (open_system()) return AudioDevice::System;
    std::cerr << "audio: no sound device (" << SDL_GetError() << "); playing silently\n";
  }
  if (open_dummy()) return AudioDevice::Dummy;
  std::cerr << "audio: cannot open even the dummy device (" << SDL_GetError()
            << "); running without one\n";
  mixer_taken = false;
  return AudioDevice::None;
}

double seconds_of(std::size_t bytes) {
  int freq = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&freq, &format, &channels) == 0 || freq <= 0 || channels <= 0) return 0.0;
  const double bytes_per_frame = static_cast<double>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
  return static_cast<double>(bytes) / bytes_per_frame / freq;
}

}  // namespace

// Mix_LoadWAV leaves a converted WAV in the buffer the conversion needed at its largest (16 times
// a mono 22 kHz file's samples, four times what they come to): only the samples are kept.
std::unique_ptr<Sound> Audio::decode_file(const std::filesystem::path& file,
                                          const std::string& asset_path) {
  Mix_Chunk* loaded = Mix_LoadWAV(file.c_str());
  if (loaded == nullptr) return nullptr;
  std::vector<std::uint8_t> samples(loaded->abuf, loaded->abuf + loaded->alen);
  Mix_FreeChunk(loaded);
  const double duration = seconds_of(samples.size());
  std::unique_ptr<Sound> sound(new Sound(asset_path, std::move(samples), duration));
  if (sound->chunk_ == nullptr) return nullptr;
  return sound;
}

Audio::Audio(std::filesystem::path assets_dir, AudioDevice device)
    : assets_dir_(std::move(assets_dir)) {
  // Without a sound card SDL's fallback to its dummy driver waits up to 100 ms for its device
  // watch to end: the platform's device opens beside the window's first frame. In the browser
  // the device is the page's Web Audio, which only the page's own thread may open.
#ifdef __EMSCRIPTEN__
  const bool on_a_thread = false;
#else
  const bool on_a_thread = device == AudioDevice::System;
#endif
  if (on_a_thread)
    opening_ = std::async(std::launch::async, [device] {
      const AudioDevice opened = open_device(device);
      // SDL keeps its error text per thread, and frees it itself only on threads it made.
      SDL_TLSCleanup();
      return opened;
    });
  else
    device_ = open_device(device);
}

AudioDevice Audio::device() const {
  if (opening_.valid()) device_ = opening_.get();
  return device_;
}

bool Audio::opened() const {
  return !opening_.valid() ||
         opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Audio::~Audio() {
  if (device() == AudioDevice::None) return;
  stop_streamed();
  // Halting removes the gain effects before the channels they point into go away.
  Mix_HaltChannel(-1);
  channels_.clear();
  sounds_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mixer_taken = false;
}

void Audio::add_bus(std::string name) {
  if (!has_bus(name)) buses_.push_back({std::move(name), 0.0});
}

bool Audio::has_bus(std::string_view name) const { return bus_index(name).has_value(); }

std::optional<std::size_t> Audio::bus_index(std::string_view name) const {
  for (std::size_t i = 0; i < buses_.size(); ++i)
    if (buses_[i].name == name) return i;
  return std::nullopt;
}

bool Audio::set_bus_volume_db(std::string_view name, double db) {
  const auto index = bus_index(name);
  if (!index || std::isnan(db)) return false;
  buses_[*index].volume_db = db;
  for (auto& ch : channels_)
    if (ch->voice != no_voice && ch->bus == *index)
      ch->gain = static_cast<float>(gain_of(ch->bus, ch->volume_db));
  if (streamed_ && streamed_->bus == *index)
    streamed_->gain = static_cast<float>(gain_of(streamed_->bus, streamed_->volume_db));
  return true;
}

std::optional<double> Audio::bus_volume_db(std::string_view name) const {
  const auto index = bus_index(name);
  if (!index) return std::nullopt;
  return buses_[*index].volume_db;
}

std::shared_ptr<const Sound> Audio::sound(const std::string& asset_path) {
  if (auto it = sounds_.find(asset_path); it != sounds_.end()) return it->second;
  std::shared_ptr<const Sound> made;
  const auto file = resolve_asset_path(assets_dir_, asset_path);
  if (!file) {
    std::cerr << "audio: refused sound path \"" << asset_path << "\"\n";
  } else if (device() == AudioDevice::None) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(*file, ec))
      made.reset(new Sound(asset_path));
    else
      std::cerr << "audio: missing sound " << file->string() << "\n";
  } else if (auto decoded = decode_file(*file, asset_path)) {
    made = std::move(decoded);
  } else {
    std::cerr << "audio: cannot load " << file->string() << ": " << Mix_GetError() << "\n";
  }
  // A failure is kept too, so that a missing file is reported once, not on every play.
  sounds_.emplace(asset_path, made);
  return made;
}

Audio::Decoder Audio::decoder() const {
  std::unordered_set<std::string> loaded;
  for (const auto& [path, sound] : sounds_)
    if (sound != nullptr) loaded.insert(path);
  return Decoder(assets_dir_, device(), std::move(loaded));
}

std::vector<std::shared_ptr<const Sound>> Audio::Decoder::decode(
    const std::vector<std::string>& asset_paths) const {
  std::vector<std::shared_ptr<const Sound>> sounds;
  if (device_ == AudioDevice::None) return sounds;
  for (const std::string& path : asset_paths) {
    if (loaded_.contains(path)) continue;
    const auto file = resolve_asset_path(assets_dir_, path);
    if (!file) continue;
    // Decoding reads only the mixer's output format, set before any worker starts.
    if (auto decoded = decode_file(*file, path)) sounds.push_back(std::move(decoded));
  }
  return sounds;
}

void Audio::adopt(std::vector<std::shared_ptr<const Sound>> sounds) {
  for (auto& sound : sounds) sounds_.try_emplace(sound->asset_path(), std::move(sound));
}

double Audio::gain_of(std::size_t bus, double volume_db) const {
  return db_to_linear(buses_[bus].volume_db + volume_db);
}

bool Audio::busy(int channel) const {
  if (device() == AudioDevice::None) return channels_[channel]->voice != no_voice;
  return Mix_Playing(channel) != 0;
}

int Audio::channel_of(VoiceId voice) const {
  if (voice == no_voice) return -1;
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i]->voice == voice) return static_cast<int>(i);
  return -1;
}

int Audio::free_channel() {
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (!busy(static_cast<int>(i))) return static_cast<int>(i);
  const std::size_t old_count = channels_.size();
  if (old_count >= max_channel_count) return -1;
  const std::size_t new_count = old_count == 0 ? first_channel_count : old_count * 2;
  if (device() != AudioDevice::None) Mix_AllocateChannels(static_cast<int>(new_count));
  while (channels_.size() < new_count) channels_.push_back(std::make_unique<Channel>());
  return static_cast<int>(old_count);
}

Audio::VoiceId Audio::play(std::shared_ptr<const Sound> sound, std::string_view bus,
                           double volume_db, bool loop) {
  const auto index = bus_index(bus);
  if (sound == nullptr || !index || std::isnan(volume_db)) return no_voice;
  const int ch = free_channel();
  if (ch < 0) {
    std::cerr << "audio: every channel is playing; " << sound->asset_path() << " is dropped\n";
    return no_voice;
  }
  Channel& channel = *channels_[ch];
  channel.voice = next_voice_++;
  channel.bus = *index;
  channel.volume_db = volume_db;
  channel.loop = loop;
  channel.sound = std::move(sound);
  channel.gain = static_cast<float>(gain_of(channel.bus, channel.volume_db));
  if (device() != AudioDevice::None) {
    // The effect goes on before the channel starts, so no block is mixed without it; the mixer
    // removes it when the channel ends.
    Mix_UnregisterAllEffects(ch);
    Mix_Volume(ch, MIX_MAX_VOLUME);
    Mix_RegisterEffect(ch, gain_effect, nullptr, &channel.gain);
    if (Mix_PlayChannel(ch, channel.sound->chunk_, loop ? -1 : 0) < 0) {
      std::cerr << "audio: cannot play " << channel.sound->asset_path() << ": " << Mix_GetError()
                << "\n";
      Mix_UnregisterAllEffects(ch);
      channel.voice = no_voice;
      channel.sound.reset();
      return no_voice;
    }
  }
  return channel.voice;
}

std::unique_ptr<MusicStream> Audio::open_stream(const std::string& asset_path, bool loop,
                                                std::string* why) const {
  const auto file = resolve_asset_path(assets_dir_, asset_path);
  if (!file) {
    *why = "the path leaves the assets folder";
    return nullptr;
  }
  return MusicStream::open(*file, loop, mix_rate, mix_channels, why);
}

bool Audio::streams(const std::string& asset_path) const {
  std::string why;
  return open_stream(asset_path, false, &why) != nullptr;
}

// Called by the mixer, under its lock, before it adds the channels: the music goes first into
// the silent block, as a channel's voice would.
void Audio::mix_streamed(void* streamed, std::uint8_t* stream, int len) {
  auto& voice = *static_cast<Streamed*>(streamed);
  const std::span samples(reinterpret_cast<std::int16_t*>(stream),
                          static_cast<std::size_t>(len) / sizeof(std::int16_t));
  if (!voice.stream->fill(samples, voice.gain.load(std::memory_order_relaxed)))
    voice.ended.store(true, std::memory_order_relaxed);
}

Audio::VoiceId Audio::play_streamed(const std::string& asset_path, std::string_view bus,
                                    double volume_db, bool loop) {
  const auto index = bus_index(bus);
  if (!index || std::isnan(volume_db)) return no_voice;
  std::string why;
  // Without a device the file is still checked, so that a run with none refuses the same files.
  auto stream = open_stream(asset_path, loop, &why);
  if (!stream) {
    std::cerr << "audio: cannot stream " << asset_path << ": " << why << "\n";
    return no_voice;
  }
  stop_streamed();
  auto next = std::make_unique<Streamed>();
  next->voice = next_voice_++;
  next->bus = *index;
  next->volume_db = volume_db;
  next->loop = loop;
  next->asset_path = asset_path;
  next->gain = static_cast<float>(gain_of(*index, volume_db));
  if (device() != AudioDevice::None) {
    next->stream = std::move(stream);
    Mix_HookMusic(mix_streamed, next.get());
  }
  streamed_ = std::move(next);
  return streamed_->voice;
}

void Audio::stop_streamed() {
  if (!streamed_) return;
  // Unhooking waits for a block the mixer is making: the stream can go after it.
  if (streamed_->stream) Mix_HookMusic(nullptr, nullptr);
  streamed_.reset();
}

Audio::Streamed* Audio::streamed_voice(VoiceId voice) const {
  return streamed_ && voice != no_voice && streamed_->voice == voice ? streamed_.get() : nullptr;
}

void Audio::stop(VoiceId voice) {
  if (streamed_voice(voice) != nullptr) {
    stop_streamed();
    return;
  }
  const int ch = channel_of(voice);
  if (ch < 0) return;
  if (device() != AudioDevice::None && Mix_Playing(ch) != 0) Mix_HaltChannel(ch);
  channels_[ch]->voice = no_voice;
  channels_[ch]->sound.reset();
}

bool Audio::set_voice_volume_db(VoiceId voice, double db) {
  if (Streamed* music = streamed_voice(voice)) {
    if (music->ended || std::isnan(db)) return false;
    music->volume_db = db;
    music->gain = static_cast<float>(gain_of(music->bus, db));
    return true;
  }
  const int ch = channel_of(voice);
  if (ch < 0 || !busy(ch) || std::isnan(db)) return false;
  channels_[ch]->volume_db = db;
  channels_[ch]->gain = static_cast<float>(gain_of(channels_[ch]->bus, db));
  return true;
}

bool Audio::is_playing(VoiceId voice) const {
  if (const Streamed* music = streamed_voice(voice)) return !music->ended;
  const int ch = channel_of(voice);
  return ch >= 0 && busy(ch);
}

std::optional<VoiceState> Audio::voice_state(VoiceId voice) const {
  if (const Streamed* music = streamed_voice(voice))
    return VoiceState{music->asset_path, buses_[music->bus].name,
                      music->volume_db,  gain_of(music->bus, music->volume_db),
                      music->loop,       !music->ended};
  const int ch = channel_of(voice);
  if (ch < 0) return std::nullopt;
  const Channel& c = *channels_[ch];
  return VoiceState{c.sound ? c.sound->asset_path() : std::string(),
                    buses_[c.bus].name,
                    c.volume_db,
                    gain_of(c.bus, c.volume_db),
                    c.loop,
                    busy(ch)};
}

int Audio::playing_voices() const {
  int n = streamed_ && !streamed_->ended ? 1 : 0;
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i]->voice != no_voice && busy(static_cast<int>(i))) ++n;
  return n;
}

}  // namespace engine
