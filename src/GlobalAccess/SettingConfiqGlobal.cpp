/*
 * Keeps the linear volume of each audio bus and the guide step in memory, mirrored in one settings
 * file. Construction loads that file; a valid one is applied to the buses, otherwise every bus
 * starts at 1.0. After that, update_volume and set_guide_step each change one value and rewrite
 * the whole file, so volumes and guide step share every save. A failed write is reported on the
 * console and leaves the values in memory.
 */
#include "GlobalAccess/SettingConfiqGlobal.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/IniFile.h"

namespace game {
namespace {

// The finite test is needed beside the range, since infinity alone would pass value >= 0.0. There
// is no upper limit, so 1.5 is accepted.
bool is_volume(double value) { return std::isfinite(value) && value >= 0.0; }

}  // namespace

SettingConfiqGlobal::SettingConfiqGlobal(const std::filesystem::path& data_dir,
                                         engine::Audio& audio, engine::Console& console,
                                         const engine::Clock& clock)
    : settings_file_path_(data_dir / file_name), audio_(audio), console_(console), clock_(clock) {
  load_audio_settings();
}

// Checks every bus before returning, so the caller gets a complete array or nothing. With Music at
// 0.5 and SoundFX at -1 the result is nullopt, and the good Music value is dropped too.
std::optional<std::array<double, SettingConfiqGlobal::bus_names.size()>>
SettingConfiqGlobal::read_volumes() const {
  const auto text = engine::read_file(settings_file_path_);
  if (!text) return std::nullopt;
  const auto file = engine::IniFile::parse(*text);
  if (!file) return std::nullopt;
  std::array<double, bus_names.size()> volumes{};
  for (std::size_t i = 0; i < bus_names.size(); ++i) {
    const auto entry = file->get(section, bus_names[i]);
    if (!entry) {
      volumes[i] = 1.0;
      continue;
    }
    const auto value = engine::IniFile::to_real(*entry);
    if (!value || !is_volume(*value)) return std::nullopt;
    volumes[i] = *value;
  }
  return volumes;
}

void SettingConfiqGlobal::load_audio_settings() {
  std::error_code ec;
  if (std::filesystem::is_directory(settings_file_path_, ec)) {
    // A folder of the player's own is neither read nor moved; volumes then last one run.
    for (const auto name : bus_names) bus_volumes_.insert_or_assign(std::string(name), 1.0);
    console_.print("The audio settings file " + settings_file_path_.string() +
                   " is a folder; default volumes are used and changes are not kept.");
    return;
  }
  const bool exists = std::filesystem::exists(settings_file_path_, ec);
  // Only a first start shows the guide; a file it cannot read belongs to a player already here.
  guide_step_ = exists ? guide_off : 0;
  if (exists) {
    // The volumes alone decide whether the file counts as valid; a bad guide step merely turns the
    // guide off.
    if (const auto volumes = read_volumes()) {
      read_guide_step();
      for (std::size_t i = 0; i < bus_names.size(); ++i) {
        bus_volumes_.insert_or_assign(std::string(bus_names[i]), (*volumes)[i]);
        audio_.set_bus_volume_db(bus_names[i], engine::linear_to_db((*volumes)[i]));
      }
      return;
    }
  }
  for (const auto name : bus_names) bus_volumes_.insert_or_assign(std::string(name), 1.0);
  if (exists) {
    const auto aside = engine::set_file_aside(settings_file_path_, "damaged",
                                              static_cast<long>(clock_.unix_time()));
    if (!aside) {
      // Keep the only copy rather than write over it; the next save replaces it.
      console_.print("The audio settings file " + settings_file_path_.string() +
                     " is damaged and cannot be moved aside; default volumes are used.");
      return;
    }
    console_.print("The audio settings file " + settings_file_path_.string() +
                   " is damaged; it is kept as " + aside->string() +
                   " and the default volumes are written.");
  }
  save_audio_settings();
}

void SettingConfiqGlobal::read_guide_step() {
  const auto text = engine::read_file(settings_file_path_);
  const auto file = text ? engine::IniFile::parse(*text) : std::nullopt;
  const auto entry = file ? file->get(guide_section, guide_key) : std::nullopt;
  const auto value = entry ? engine::IniFile::to_real(*entry) : std::nullopt;
  // The range test comes before the cast so that the number fits an int, and floor rejects
  // fractions: 3 gives 3, while 2.5, 1000 and a stored -1 all give guide_off.
  guide_step_ = value && *value >= 0.0 && *value < 1000.0 && *value == std::floor(*value)
                    ? static_cast<int>(*value)
                    : guide_off;
}

void SettingConfiqGlobal::set_guide_step(int step) {
  guide_step_ = step < 0 ? guide_off : step;
  save_audio_settings();
}

bool SettingConfiqGlobal::save_audio_settings() {
  engine::IniFile file;
  for (const auto& [bus, value] : bus_volumes_)
    file.set(section, bus, engine::IniFile::from_real(value));
  file.set(guide_section, guide_key, std::to_string(guide_step_));
  std::error_code ec;
  // The error code is not looked at: if the folder cannot be made, the write below fails and
  // reports it.
  std::filesystem::create_directories(settings_file_path_.parent_path(), ec);
  std::string error;
  if (engine::write_file_atomic(settings_file_path_, file.to_string(), &error)) return true;
  console_.print("Cannot write the audio settings file: " + error);
  return false;
}

void SettingConfiqGlobal::update_volume(const std::string& bus_name, double value) {
  // Checked first, so that a refused value reaches neither the bus, the map nor the file.
  if (!is_volume(value)) {
    console_.print("Refused volume " + std::to_string(value) + " for the bus " + bus_name + ".");
    return;
  }
  audio_.set_bus_volume_db(bus_name, engine::linear_to_db(value));
  bus_volumes_.insert_or_assign(bus_name, value);
  // The result is ignored: if the write fails, the new volume still holds for this run.
  save_audio_settings();
}

}  // namespace game
