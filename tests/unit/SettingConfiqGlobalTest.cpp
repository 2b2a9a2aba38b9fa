/*
 * Starts SettingConfiqGlobal on a temporary folder and checks that volumes and the guide step
 * agree between the object, the audio buses and audio_settings.cfg. Each load() builds a new
 * object that reads the file, so a second call stands for the next start of the game. Volumes are
 * linear factors in the file and in bus_volumes() but decibels on the buses, where 1.0 is 0 dB and
 * 0 is minus infinity. A test that needs certain file contents must call write() before load();
 * the captured console shows what was reported.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GlobalAccess/SettingConfiqGlobal.h"
#include "TestGame.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/IniFile.h"

using game::SettingConfiqGlobal;

namespace {

// The comparator is part of the map's type, so this must use the same std::less<> as stored() for
// EXPECT_EQ to compile.
const std::map<std::string, double, std::less<>> all_at_one = {
    {"BackgroundFX", 1.0}, {"Music", 1.0}, {"SoundFX", 1.0}};

// The buses start away from 0 dB, so a test sees whether loading touched them.
class Settings : public ::testing::Test {
 protected:
  Settings()
      : audio(SKYACRE_TEST_ASSETS, engine::AudioDevice::None), clock(test::default_start_time) {
    // A bus has to exist before its volume can be set, so each one is added first.
    for (const auto name : SettingConfiqGlobal::bus_names) {
      audio.add_bus(std::string(name));
      audio.set_bus_volume_db(name, -7.0);
    }
    // Capture is on before a test calls load(), so messages from loading are recorded too.
    console.set_capture(true);
  }

  std::filesystem::path file() const { return dir.path() / "audio_settings.cfg"; }
  // A failed ASSERT_TRUE returns from this helper only; the calling test is marked as failed but
  // runs on.
  void write(const std::string& text) { ASSERT_TRUE(engine::write_file_atomic(file(), text)); }
  SettingConfiqGlobal load() { return SettingConfiqGlobal(dir.path(), audio, console, clock); }
  double bus(std::string_view name) const { return audio.bus_volume_db(name).value(); }
  // The file's volumes as read back by the settings format.
  std::map<std::string, double, std::less<>> stored() const {
    // A key missing from the file stays out of the map, so comparing the result with all_at_one
    // also demands that all three keys were written.
    std::map<std::string, double, std::less<>> out;
    const auto ini = engine::IniFile::parse(engine::read_file(file()).value());
    for (const auto name : SettingConfiqGlobal::bus_names)
      if (auto v = ini->get("Audio", name)) out[std::string(name)] = *engine::IniFile::to_real(*v);
    return out;
  }

  // Members are built in this order and destroyed in reverse, so the folder is there before the
  // objects that tests combine with it in load().
  test::TempDir dir;
  engine::Audio audio;
  engine::Console console;
  engine::FakeClock clock;
};

// The defaults are written to the file but not pushed to the buses: bus_volumes() says 1.0, which
// would be 0 dB, while the buses still stand at -7 dB.
TEST_F(Settings, FirstStartWritesOneForEveryBusAndLeavesTheBusesAsTheyWere) {
  const auto settings = load();
  EXPECT_EQ(settings.settings_file_path(), file());
  EXPECT_EQ(settings.bus_volumes(), all_at_one);
  EXPECT_EQ(stored(), all_at_one);
  for (const auto name : SettingConfiqGlobal::bus_names) EXPECT_EQ(bus(name), -7.0) << name;
}

TEST_F(Settings, ReadVolumesGoToTheBusesAndAMissingKeyIsOne) {
  write("[Audio]\nMusic = 0.5\n");
  const auto settings = load();
  // A factor becomes 20 * log10(factor) decibels, so 0.5 gives -6.0206. The keys missing from the
  // file count as 1.0 and move their buses from -7 to 0 dB.
  EXPECT_NEAR(bus("Music"), -6.0206, 1e-4);
  EXPECT_EQ(bus("BackgroundFX"), 0.0);
  EXPECT_EQ(bus("SoundFX"), 0.0);
  EXPECT_EQ(settings.bus_volumes().at("Music"), 0.5);
  EXPECT_EQ(settings.bus_volumes().at("SoundFX"), 1.0);
  EXPECT_EQ(engine::read_file(file()), "[Audio]\nMusic = 0.5\n") << "a good file is not rewritten";
}

TEST_F(Settings, SilentAndLoudVolumesReachTheBuses) {
  write("[Audio]\nMusic = 0\nBackgroundFX = 2.0\nSoundFX = 1e-1\n");
  // The returned object is dropped at once, since building it is enough to set the buses. The
  // factor 2.0 gives +6.0206 dB, and 1e-1 shows that exponent notation is read: 20 * log10(0.1) is
  // -20.
  load();
  EXPECT_EQ(bus("Music"), -std::numeric_limits<double>::infinity());
  EXPECT_NEAR(bus("BackgroundFX"), 6.0206, 1e-4);
  EXPECT_NEAR(bus("SoundFX"), -20.0, 1e-9);
}

TEST_F(Settings, ADamagedFileIsSetAsideAndReplacedByTheDefaults) {
  // One bad value condemns the whole file: a word, a negative number, nan, text after the number
  // or a stray zero byte. The last string passes its length, 8 + 7 + 1 = 16, because a plain
  // literal would end before the zero byte.
  for (const std::string& damaged :
       {std::string("not a settings file\n"), std::string("[Audio]\nMusic = loud\n"),
        std::string("[Audio]\nSoundFX = -0.5\n"), std::string("[Audio]\nMusic = nan\n"),
        std::string("[Audio]\nMusic = 0.5 ; half\n"), std::string("[Audio]\nMusic=1\0", 16)}) {
    SCOPED_TRACE(damaged);
    // Every round starts with an empty folder, so the file set aside in one round is not counted
    // in the next. remove_all also deletes the folder itself, hence the create_directories.
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    console.clear_captured();
    write(damaged);

    const auto settings = load();
    EXPECT_EQ(settings.bus_volumes(), all_at_one);
    EXPECT_EQ(stored(), all_at_one);
    for (const auto name : SettingConfiqGlobal::bus_names) EXPECT_EQ(bus(name), -7.0) << name;

    // Whatever lies beside the settings file must be the copy set aside. It has to be exactly one
    // file, hold the damaged bytes unchanged and be named in the single console line.
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (entry.path() != file()) aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(engine::read_file(aside[0]), damaged);
    ASSERT_EQ(console.captured().size(), 1u);
    EXPECT_NE(console.captured()[0].find(aside[0].filename().string()), std::string::npos);
  }
}

// A folder is not treated like a damaged file: it is neither moved nor replaced, and the message
// tells that changes are not kept. The count of one entry proves that nothing was set aside.
TEST_F(Settings, AFolderWhereTheFileGoesIsReportedAndLeftAlone) {
  std::filesystem::create_directory(file());
  auto settings = load();
  EXPECT_EQ(settings.bus_volumes(), all_at_one);
  EXPECT_EQ(console.captured(),
            std::vector<std::string>{"The audio settings file " + file().string() +
                                     " is a folder; default volumes are used and changes are "
                                     "not kept."});
  EXPECT_TRUE(std::filesystem::is_directory(file()));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(Settings, UpdateVolumeSetsTheBusAndWritesAtOnce) {
  auto settings = load();
  settings.update_volume("Music", 0.0);
  EXPECT_EQ(bus("Music"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(stored().at("Music"), 0.0);
  settings.update_volume("SoundFX", 1.5);
  EXPECT_NEAR(bus("SoundFX"), engine::linear_to_db(1.5), 1e-12);
  EXPECT_EQ(stored().at("SoundFX"), 1.5);

  // The next start reads them back into fresh buses.
  engine::Audio again(SKYACRE_TEST_ASSETS, engine::AudioDevice::None);
  for (const auto name : SettingConfiqGlobal::bus_names) again.add_bus(std::string(name));
  SettingConfiqGlobal next(dir.path(), again, console, clock);
  EXPECT_EQ(next.bus_volumes().at("Music"), 0.0);
  EXPECT_EQ(again.bus_volume_db("Music"), -std::numeric_limits<double>::infinity());
  EXPECT_NEAR(again.bus_volume_db("SoundFX").value(), engine::linear_to_db(1.5), 1e-12);
  EXPECT_EQ(again.bus_volume_db("BackgroundFX"), 0.0);
}

TEST_F(Settings, UpdateVolumeRefusesWhatIsNotAVolume) {
  auto settings = load();
  settings.update_volume("Music", 0.5);
  // Comparing the whole text shows that a refused value leaves the file as it was, not just the
  // Music key.
  const auto before = engine::read_file(file());
  console.clear_captured();
  // Negative, nan and infinite values are each refused with one console line, which makes the
  // three lines counted below.
  for (const double bad : {-0.1, std::nan(""), std::numeric_limits<double>::infinity()}) {
    settings.update_volume("Music", bad);
    EXPECT_EQ(settings.bus_volumes().at("Music"), 0.5);
    EXPECT_NEAR(bus("Music"), engine::linear_to_db(0.5), 1e-12);
    EXPECT_EQ(engine::read_file(file()), before);
  }
  EXPECT_EQ(console.captured().size(), 3u);
}

TEST_F(Settings, SaveWritesEveryStoredVolume) {
  write("[Audio]\nMusic = 0.3\nBackgroundFX = 0.6\n");
  auto settings = load();
  // With the file gone, what stored() finds can come only from save_audio_settings(). SoundFX was
  // not in the file that was loaded, yet it is saved with its default of 1.0.
  std::filesystem::remove(file());
  EXPECT_TRUE(settings.save_audio_settings());
  EXPECT_EQ(stored(), (std::map<std::string, double, std::less<>>{
                          {"BackgroundFX", 0.6}, {"Music", 0.3}, {"SoundFX", 1.0}}));
}

TEST_F(Settings, AFailedWriteIsReportedAndKeepsTheVolumes) {
  auto settings = load();
  std::filesystem::remove(file());
  std::filesystem::create_directory(file());  // a folder in the file's place cannot be replaced
  console.clear_captured();
  // The new volume reaches the object and the bus even though the write fails, so the player hears
  // the change for this run.
  settings.update_volume("Music", 0.2);
  EXPECT_EQ(settings.bus_volumes().at("Music"), 0.2);
  EXPECT_NEAR(bus("Music"), engine::linear_to_db(0.2), 1e-12);
  ASSERT_EQ(console.captured().size(), 1u);
  EXPECT_NE(console.captured()[0].find("Cannot write the audio settings file"), std::string::npos);
}

}  // namespace

TEST_F(Settings, TheGuideStartsForANewPlayerOnlyAndItsStepIsKeptBesideTheVolumes) {
  struct Case {
    const char* what;
    std::optional<std::string> file;  // none: no file yet
    int step;
  };
  // The guide starts at step 0 only when there is no file at all. A file without a usable step, be
  // it absent, fractional or in a damaged file, means an existing player and gives guide_off,
  // which is also what a stored -1 gives.
  const std::vector<Case> cases{
      {"a first start", std::nullopt, 0},
      {"an older build's file", "[Audio]\nMusic = 0.5\n", SettingConfiqGlobal::guide_off},
      {"a step kept", "[Audio]\nMusic = 0.5\n[Guide]\nstep = 3\n", 3},
      {"done", "[Guide]\nstep = -1\n", SettingConfiqGlobal::guide_off},
      {"a step that cannot be", "[Guide]\nstep = 2.5\n", SettingConfiqGlobal::guide_off},
      {"a damaged file", "not a settings file\n", SettingConfiqGlobal::guide_off},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    if (c.file) write(*c.file);
    EXPECT_EQ(load().guide_step(), c.step);
  }

  write("[Audio]\nMusic = 0.5\n");
  auto settings = load();
  settings.set_guide_step(2);
  // A separate load() reads the step from disk, so this passes only if set_guide_step() has
  // already written it.
  EXPECT_EQ(load().guide_step(), 2) << "the step is written at once";
  // An older build reads its volumes from the same file and passes the section over.
  EXPECT_EQ(stored().at("Music"), 0.5);
  EXPECT_EQ(engine::IniFile::parse(engine::read_file(file()).value())->get("Guide", "step"), "2");
}
