/*
 * Checks the decibel arithmetic, and the Audio class from opening a device to playing, stopping
 * and decoding sounds. The AudioModes tests run once on the dummy driver and once with no device,
 * and expect the same bookkeeping of buses, sounds and voices from both. Tests that need sound to
 * run on, files to be decoded or the mixer to change hands make their own Audio. Only one Audio at
 * a time can hold the mixer, so each has to be destroyed before the next can get the device it
 * asks for.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/Decibels.h"

using engine::Audio;
using engine::AudioDevice;

namespace {

// Minus infinity decibels stands for silence, the linear factor 0.
constexpr double inf = std::numeric_limits<double>::infinity();
// The short sound, between 0.05 and 0.5 seconds, for voices that have to end by themselves.
const std::string tap = "Music/Music/tapNotify.mp3";
const std::string music = "Music/Music/BossandJoy.wav";

// A factor x is 20 * log10(x) decibels: 10 gives 20, 0.5 gives -6.0206, and 0.25, two halvings,
// gives -12.0412.
TEST(Decibels, ConvertBothWays) {
  struct Case {
    double linear;
    double db;
  };
  for (const Case c : {Case{1.0, 0.0}, Case{10.0, 20.0}, Case{0.1, -20.0}, Case{2.0, 6.0206},
                       Case{0.5, -6.0206}, Case{0.25, -12.0412}}) {
    EXPECT_NEAR(engine::linear_to_db(c.linear), c.db, 1e-4) << c.linear;
    EXPECT_NEAR(engine::db_to_linear(c.db), c.linear, 1e-4) << c.db;
  }
  EXPECT_EQ(engine::linear_to_db(0.0), -inf);
  // A negative factor is answered as silence too, where a bare logarithm would yield NaN.
  EXPECT_EQ(engine::linear_to_db(-0.5), -inf);
  EXPECT_EQ(engine::db_to_linear(-inf), 0.0);
}

TEST(Decibels, AmplifyRaisesSamplesAndClipsAtTheRange) {
  std::vector<std::int16_t> samples = {1000, -1000, 20000, -20000, 32767, -32768, 0};
  engine::amplify_samples(samples, static_cast<float>(engine::db_to_linear(6.0)));
  // 6 dB is a factor of about 1.99526, so 1000 becomes 1995. 20000 would become 39905, more than
  // 16 bits hold, and stops at 32767; the negative side stops one further out, at -32768.
  EXPECT_EQ(samples, (std::vector<std::int16_t>{1995, -1995, 32767, -32768, 32767, -32768, 0}));

  std::vector<std::int16_t> quiet = {1000, -1000, 32767};
  engine::amplify_samples(quiet, 0.0f);
  EXPECT_EQ(quiet, (std::vector<std::int16_t>{0, 0, 0}));
}

// Each test gets a fresh Audio on the device given by the parameter, with both buses at 0 dB, so
// no voice or volume carries over.
class AudioModes : public ::testing::TestWithParam<AudioDevice> {
 protected:
  AudioModes() : audio(SKYACRE_TEST_ASSETS, GetParam()) {
    audio.add_bus("Music");
    audio.add_bus("SoundFX");
  }
  Audio audio;
};

TEST_P(AudioModes, OpensTheDeviceAskedFor) { EXPECT_EQ(audio.device(), GetParam()); }

TEST_P(AudioModes, VoiceGainIsTheBusVolumePlusItsOffsetAndFollowsTheBus) {
  ASSERT_TRUE(audio.set_bus_volume_db("SoundFX", 6.0));
  // Looped, so that the voice cannot run out between the checks.
  const auto voice = audio.play(audio.sound(music), "SoundFX", -4.0, true);
  ASSERT_NE(voice, Audio::no_voice);
  auto state = audio.voice_state(voice);
  ASSERT_TRUE(state);
  EXPECT_TRUE(state->playing);
  EXPECT_TRUE(state->loop);
  EXPECT_EQ(state->bus, "SoundFX");
  // Decibels add where factors multiply: 6 - 4 = 2 dB, a gain of about 1.2589.
  EXPECT_NEAR(state->gain, engine::db_to_linear(2.0), 1e-9);

  // A bus change reaches the voice already playing; another bus does not.
  audio.set_bus_volume_db("SoundFX", -inf);
  audio.set_bus_volume_db("Music", 12.0);
  // No offset lifts minus infinity, so the gain is exactly 0 and needs no tolerance. The silenced
  // voice goes on playing.
  EXPECT_EQ(audio.voice_state(voice)->gain, 0.0);
  EXPECT_TRUE(audio.is_playing(voice));
  EXPECT_EQ(audio.bus_volume_db("SoundFX"), -inf);
  EXPECT_EQ(audio.bus_volume_db("Music"), 12.0);
}

TEST_P(AudioModes, RefusesUnknownBusesAndNaN) {
  EXPECT_FALSE(audio.set_bus_volume_db("Nope", 1.0));
  EXPECT_FALSE(audio.set_bus_volume_db("Music", std::nan("")));
  // The refused NaN has left the volume as it was; stored, it would spoil each gain computed from
  // it.
  EXPECT_EQ(audio.bus_volume_db("Music"), 0.0);
  EXPECT_EQ(audio.bus_volume_db("Nope"), std::nullopt);
  EXPECT_EQ(audio.play(audio.sound(tap), "Nope", 0.0, false), Audio::no_voice);
  // The null pointer is also what sound() returns for a file it cannot load, so play(sound(path))
  // needs no check in between.
  EXPECT_EQ(audio.play(nullptr, "Music", 0.0, false), Audio::no_voice);
  EXPECT_EQ(audio.playing_voices(), 0);
}

TEST_P(AudioModes, SoundsLoadOncePerPathAndStayInsideTheAssets) {
  const auto a = audio.sound(tap);
  ASSERT_NE(a, nullptr);
  // The same pointer, not an equal copy: the second request is served from what is already loaded.
  EXPECT_EQ(audio.sound(tap), a);
  EXPECT_EQ(a->asset_path(), tap);
  EXPECT_EQ(audio.sound("Music/Music/NoSuchSound.mp3"), nullptr);
  EXPECT_EQ(audio.sound("../assets/" + tap), nullptr);
  EXPECT_EQ(audio.sound("/etc/passwd"), nullptr);
}

TEST_P(AudioModes, StoppingEndsOnlyThatVoice) {
  const auto a = audio.play(audio.sound(music), "Music", 0.0, true);
  const auto b = audio.play(audio.sound(music), "Music", 0.0, true);
  ASSERT_NE(a, b);
  EXPECT_EQ(audio.playing_voices(), 2);
  audio.stop(a);
  // Stopping an ended voice again does nothing; above all it must not reach the other voice.
  audio.stop(a);
  EXPECT_FALSE(audio.is_playing(a));
  EXPECT_EQ(audio.voice_state(a), std::nullopt);
  EXPECT_TRUE(audio.is_playing(b));
  EXPECT_EQ(audio.playing_voices(), 1);
}

TEST_P(AudioModes, ChannelsGrowWhenAllAreTaken) {
  std::vector<Audio::VoiceId> voices;
  // The voices loop, so all 40 are still there to be counted after the last one has started.
  for (int i = 0; i < 40; ++i) voices.push_back(audio.play(audio.sound(music), "Music", 0.0, true));
  for (const auto v : voices) EXPECT_TRUE(audio.is_playing(v));
  EXPECT_EQ(audio.playing_voices(), 40);
}

TEST_P(AudioModes, PlayerPlaysOneVoiceAtATime) {
  engine::AudioPlayer player(audio, "SoundFX");
  player.set_stream(music);
  player.set_volume_db(-3.0);
  player.play();
  // Kept because the next play() gives the player another voice, and the old id is needed to see
  // that its voice was ended.
  const auto first = player.voice();
  EXPECT_TRUE(player.is_playing());
  player.play();
  EXPECT_FALSE(audio.is_playing(first));
  EXPECT_TRUE(player.is_playing());
  EXPECT_EQ(audio.playing_voices(), 1);

  player.set_volume_db(3.0);
  EXPECT_NEAR(audio.voice_state(player.voice())->gain, engine::db_to_linear(3.0), 1e-9);

  player.set_stream("Music/Music/NoSuchSound.mp3");
  EXPECT_FALSE(player.stream_loaded());
  EXPECT_TRUE(player.is_playing()) << "a new stream alone does not cut the voice off";
  // With no stream loaded, play() still ends the old voice but starts none, so the count falls to
  // 0.
  player.play();
  EXPECT_FALSE(player.is_playing());
  EXPECT_EQ(audio.playing_voices(), 0);
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioModes,
                         ::testing::Values(AudioDevice::Dummy, AudioDevice::None),
                         [](const auto& info) {
                           // Becomes the end of the test's name, so a failure tells which device
                           // it happened on.
                           return info.param == AudioDevice::Dummy ? "Dummy" : "None";
                         });

TEST(AudioDummy, OneShotVoicesEndByThemselvesLoopsDoNot) {
  Audio audio(SKYACRE_TEST_ASSETS, AudioDevice::Dummy);
  audio.add_bus("SoundFX");
  const auto sound = audio.sound(tap);
  ASSERT_NE(sound, nullptr);
  // The bounds keep the test meaningful: long enough to be seen playing just after the start,
  // short enough that the wait below stays brief.
  ASSERT_GT(sound->duration(), 0.05);
  ASSERT_LT(sound->duration(), 0.5);
  const auto once = audio.play(sound, "SoundFX", 0.0, false);
  const auto looping = audio.play(sound, "SoundFX", 0.0, true);
  EXPECT_TRUE(audio.is_playing(once));
  // The dummy driver consumes sound in real time, as fast as the machine lets it: wait for the
  // end however long it takes (a voice that never ends hangs here, and ctest's timeout reports
  // it), never against a deadline.
  while (audio.is_playing(once)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(audio.is_playing(looping));
}

// A decoded sound keeps exactly its samples: its length, counted from the bytes kept, is the
// file's, whether it was decoded here or by a worker's decoder. A decoder leaves out what was
// loaded before it was made.
TEST(AudioDummy, DecodedSoundsLastAsLongAsTheirFiles) {
  Audio audio(SKYACRE_TEST_ASSETS, AudioDevice::Dummy);
  ASSERT_EQ(audio.device(), AudioDevice::Dummy);
  struct Case {
    std::string path;
    double seconds;  // 16-bit mono 22,050 Hz samples in the file
  };
  // At 22,050 samples of 2 bytes a second is 44,100 bytes, so the 1,411,200 bytes of music last 32
  // seconds.
  const Case cases[] = {{music, 1411200.0 / 44100.0}, {"Music/Music/RainLoop.wav", 8.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Made before sound() loads the path; a decoder made afterwards would leave it out, as the
    // last check of the loop shows.
    const auto decoder = audio.decoder();
    const auto sound = audio.sound(c.path);
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->duration(), c.seconds, 1e-3);
    const auto decoded = decoder.decode({c.path});
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0]->duration(), sound->duration());
    EXPECT_TRUE(audio.decoder().decode({c.path}).empty());
  }
}

TEST(AudioDummy, OnlyOneAudioHoldsTheMixer) {
  Audio first(SKYACRE_TEST_ASSETS, AudioDevice::Dummy);
  ASSERT_EQ(first.device(), AudioDevice::Dummy);
  {
    Audio second(SKYACRE_TEST_ASSETS, AudioDevice::Dummy);
    EXPECT_EQ(second.device(), AudioDevice::None);
  }
  first.add_bus("Music");
  // The second Audio is gone by now, and its end must not have closed the mixer under the first.
  EXPECT_NE(first.play(first.sound(tap), "Music", 0.0, false), Audio::no_voice);
}

// The platform's device opens on a thread of its own: whatever this machine has, the first call
// that needs it finds a device open (its own or the dummy), and the mixer free again after it.
TEST(AudioSystem, OpensBesideTheCallerAndHandsTheMixerOn) {
  {
    Audio audio(SKYACRE_TEST_ASSETS, AudioDevice::System);
    audio.add_bus("SoundFX");
    EXPECT_NE(audio.play(audio.sound(tap), "SoundFX", 0.0, false), Audio::no_voice);
    EXPECT_TRUE(audio.opened());
    EXPECT_NE(audio.device(), AudioDevice::None);
  }
  Audio next(SKYACRE_TEST_ASSETS, AudioDevice::Dummy);
  // If the Audio above still held the mixer, this one would end up with None.
  EXPECT_EQ(next.device(), AudioDevice::Dummy);
}

}  // namespace
