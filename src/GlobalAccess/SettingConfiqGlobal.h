#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Audio;
class Clock;
class Console;
}  // namespace engine

namespace game {

// The settings singleton: the linear volume of each bus (1.0 leaves the bus at 0 dB, 0 silences
// it), kept in "audio_settings.cfg" in the data folder and applied to the buses, and in the same
// file (section "Guide", key "step", which older builds pass over) how far the guided first
// loop has come.
class SettingConfiqGlobal final {
 public:
  static constexpr std::string_view file_name = "audio_settings.cfg";
  static constexpr std::string_view section = "Audio";
  // The buses the file holds, in the order they are read.
  static constexpr std::array<std::string_view, 3> bus_names = {"Music", "BackgroundFX", "SoundFX"};
  static constexpr std::string_view guide_section = "Guide";
  static constexpr std::string_view guide_key = "step";
  // The guide's step once it is done or switched off.
  static constexpr int guide_off = -1;

  // Runs load_audio_settings() at once. `audio`, `console` and `clock` must outlive this.
  SettingConfiqGlobal(const std::filesystem::path& data_dir, engine::Audio& audio,
                      engine::Console& console, const engine::Clock& clock);
  SettingConfiqGlobal(const SettingConfiqGlobal&) = delete;
  SettingConfiqGlobal& operator=(const SettingConfiqGlobal&) = delete;

  const std::filesystem::path& settings_file_path() const { return settings_file_path_; }
  // Bus name to linear volume.
  const std::map<std::string, double, std::less<>>& bus_volumes() const { return bus_volumes_; }

  // Reads the file and applies its volumes to the buses (a missing key is 1.0). A missing or
  // damaged file (not a settings file, or a volume that is not a number of 0 or more) gives
  // 1.0 to every bus without touching the buses, and the file is written with those values; a
  // damaged one is first set aside under a new name.
  void load_audio_settings();
  // Writes every entry of bus_volumes() to the file; false (with a console line) when it fails.
  bool save_audio_settings();
  // The guide's next step, from 0; guide_off when it is done or switched off. A new player (no
  // file yet) starts at 0; a file without the key (an older build's player) reads as off.
  int guide_step() const { return guide_step_; }
  // Stores the step and writes the file.
  void set_guide_step(int step);

  // Sets the bus to the decibel form of `value`, stores `value` and writes the file. A value
  // that is not a finite number of 0 or more is refused with a console line, changing nothing.
  void update_volume(const std::string& bus_name, double value);

 private:
  std::optional<std::array<double, bus_names.size()>> read_volumes() const;
  void read_guide_step();

  std::filesystem::path settings_file_path_;
  std::map<std::string, double, std::less<>> bus_volumes_;
  int guide_step_ = guide_off;
  engine::Audio& audio_;
  engine::Console& console_;
  const engine::Clock& clock_;
};

}  // namespace game
