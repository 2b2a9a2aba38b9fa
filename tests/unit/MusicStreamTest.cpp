/*
 * Checks music that is streamed from WAV files, from single samples up to the voices of Audio. The
 * helpers build a file's bytes from a Wav and write them to a temporary directory. MusicStreams
 * pulls blocks straight from MusicStream::fill() and compares samples. StreamedOutput plays
 * through the mixer and waits until a hook on the mixing thread has seen the expected level.
 * StreamedVoices checks the state of voices, with the same expectations on two kinds of device.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "TestGame.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/MusicStream.h"

using engine::Audio;
using engine::AudioDevice;
using engine::MusicStream;

namespace {

// Both the default rate of the files and the rate asked of the stream, so only a file with another
// rate is converted.
constexpr int rate = 44100;

// Low byte first, as WAV requires, whatever the byte order of the machine: 0x1234 becomes 0x34,
// 0x12.
void put_u16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}

void put_u32(std::string& s, std::uint32_t v) {
  put_u16(s, v & 0xFFFF);
  put_u16(s, v >> 16);
}

// The header fields are independent of the samples, which are written as 16 bits each whatever
// `bits` says. That lets a test describe a file whose header must be refused.
struct Wav {
  int rate = 44100;
  int channels = 2;
  int bits = 16;
  int tag = 1;  // PCM
  std::vector<std::int16_t> samples;
  // The length the data chunk claims; -1: its real one.
  std::int64_t claimed = -1;
};

std::string bytes_of(const Wav& w) {
  std::string data;
  for (const auto s : w.samples) put_u16(data, static_cast<std::uint16_t>(s));
  // Bytes in one frame, 4 for 16-bit stereo; zero when a test asks for no channels.
  const int block = w.channels * w.bits / 8;
  std::string s = "RIFF";
  put_u32(s, static_cast<std::uint32_t>(36 + data.size()));
  s += "WAVEfmt ";
  put_u32(s, 16);
  put_u16(s, static_cast<unsigned>(w.tag));
  put_u16(s, static_cast<unsigned>(w.channels));
  put_u32(s, static_cast<std::uint32_t>(w.rate));
  put_u32(s, static_cast<std::uint32_t>(w.rate * block));
  put_u16(s, static_cast<unsigned>(block));
  put_u16(s, static_cast<unsigned>(w.bits));
  // A chunk the reader must step over, of odd length (padded).
  s += "LIST";
  put_u32(s, 3);
  // The explicit length keeps the zero byte that pads the chunk to an even size. A reader that
  // steps over only the stated 3 bytes would look for the next chunk one byte too early.
  s += std::string("abc\0", 4);
  s += "data";
  // Only the stated size changes; the data appended below stays whole.
  put_u32(s, static_cast<std::uint32_t>(w.claimed < 0 ? data.size() : w.claimed));
  return s + data;
}

// The temporary stream is closed at the end of the statement, so the file is complete when the
// caller opens it. An existing file is replaced.
void write(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// `frames` stereo frames of `left`, `right`.
std::vector<std::int16_t> constant(int frames, std::int16_t left, std::int16_t right) {
  std::vector<std::int16_t> s;
  for (int i = 0; i < frames; ++i) s.insert(s.end(), {left, right});
  return s;
}

// A failure is reported with the stream's own reason but does not end the test, since a fatal
// assertion cannot be used in a function that returns a value. Callers therefore assert on the
// result before using it.
std::unique_ptr<MusicStream> open(const std::filesystem::path& file, bool loop) {
  std::string why;
  auto stream = MusicStream::open(file, loop, rate, 2, &why);
  EXPECT_NE(stream, nullptr) << why;
  return stream;
}

class MusicStreams : public ::testing::Test {
 protected:
  test::TempDir dir;
};

// At the mixer's own rate nothing is resampled, so every sample can be checked.
TEST_F(MusicStreams, GainIsAppliedWithClippingAndTheEndIsSilence) {
  write(dir.path() / "a.wav", bytes_of({.samples = constant(3000, 1000, 20000)}));
  const auto stream = open(dir.path() / "a.wav", false);
  ASSERT_NE(stream, nullptr);
  std::vector<std::int16_t> out(2 * 2000);
  // 6 dB is a factor of about 1.9953: the left 1000 becomes 1995, and the right 20000 would be
  // about 39905, so it is held at 32767.
  ASSERT_TRUE(stream->fill(out, static_cast<float>(engine::db_to_linear(6.0))));
  EXPECT_EQ(out, constant(2000, 1995, 32767));
  // False means the file ended inside this block; what was left is still delivered, followed by
  // zeros.
  ASSERT_FALSE(stream->fill(out, 1.0f)) << "1000 frames remained of 2000 asked";
  std::vector<std::int16_t> rest = constant(1000, 1000, 20000);
  rest.resize(out.size(), 0);
  EXPECT_EQ(out, rest);
  // Asking again after the end is allowed and overwrites the whole block with silence.
  EXPECT_FALSE(stream->fill(out, 1.0f));
  EXPECT_EQ(out, std::vector<std::int16_t>(out.size(), 0));
}

TEST_F(MusicStreams, ALoopStartsAgainWithoutAGap) {
  Wav ramp;
  // Each frame of the ramp is different, so a skipped or repeated frame at a seam shows up, and so
  // do swapped sides.
  for (int i = 0; i < 700; ++i)
    ramp.samples.insert(ramp.samples.end(), {std::int16_t(i), std::int16_t(-i)});
  write(dir.path() / "ramp.wav", bytes_of(ramp));
  const auto stream = open(dir.path() / "ramp.wav", true);
  ASSERT_NE(stream, nullptr);
  // Blocks that do not divide the file's length: the seams fall inside them.
  std::vector<std::int16_t> all;
  std::vector<std::int16_t> block(2 * 512);
  // Six blocks are 3072 frames, more than four rounds of 700. The first seam falls 188 frames into
  // the second block.
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(stream->fill(block, 1.0f));
    all.insert(all.end(), block.begin(), block.end());
  }
  for (std::size_t frame = 0; frame < all.size() / 2; ++frame) {
    const auto expected = static_cast<std::int16_t>(frame % 700);
    ASSERT_EQ(all[2 * frame], expected) << frame;
    ASSERT_EQ(all[2 * frame + 1], -expected) << frame;
  }
}

// The game's music is 16-bit mono at 22,050 Hz: it comes out at twice as many stereo frames,
// both sides the same, and as loud.
TEST_F(MusicStreams, ConvertsTheFilesRateAndChannels) {
  // Half a second in the file's own rate, 11025 frames, which should come out as about 22050.
  const int frames = 22050 / 2;
  write(
      dir.path() / "mono.wav",
      bytes_of({.rate = 22050, .channels = 1, .samples = std::vector<std::int16_t>(frames, 8000)}));
  const auto stream = open(dir.path() / "mono.wav", false);
  ASSERT_NE(stream, nullptr);
  std::vector<std::int16_t> out;
  std::vector<std::int16_t> block(2 * 1024);
  for (bool more = true; more;) {
    more = stream->fill(block, 1.0f);
    // The block is kept even when fill() returns false, because it may hold the last of the music.
    out.insert(out.end(), block.begin(), block.end());
  }
  while (!out.empty() && out.back() == 0) out.pop_back();
  // Only the padding was trimmed, as the music itself is not zero. Resampling may shift the length
  // a little, hence the margin of 64 frames.
  EXPECT_NEAR(static_cast<double>(out.size()) / 2, 2.0 * frames, 64.0);
  // Leaves out 500 frames at each end, where the resampler meets the edge of the sound. The step
  // of 2 keeps i on the left sample.
  for (std::size_t i = 1000; i + 1000 < out.size(); i += 2) {
    ASSERT_EQ(out[i], out[i + 1]) << i;
    ASSERT_NEAR(out[i], 8000, 80) << i;
  }
}

TEST_F(MusicStreams, RefusesWhatItCannotPlayAndPlaysWhatACutFileHolds) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::string good = bytes_of({.samples = constant(100, 5, 5)});
  // Each entry spoils one thing. The cut at 30 bytes falls inside the format chunk, which ends at
  // byte 36.
  const Case refused[] = {
      {"not RIFF", "ID3\x03 an mp3, say"},
      {"24-bit", bytes_of({.bits = 24, .samples = constant(100, 1, 1)})},
      {"ADPCM", bytes_of({.tag = 2, .samples = constant(100, 1, 1)})},
      {"no channels", bytes_of({.channels = 0, .samples = constant(100, 1, 1)})},
      {"no samples", bytes_of({.samples = {}})},
      {"no data chunk", good.substr(0, good.find("data"))},
      {"header cut", good.substr(0, 30)},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    write(dir.path() / "bad.wav", c.bytes);
    // A fresh string for each case, so a reason left by the one before cannot satisfy the check.
    std::string why;
    EXPECT_EQ(MusicStream::open(dir.path() / "bad.wav", true, rate, 2, &why), nullptr);
    EXPECT_FALSE(why.empty());
  }
  std::string why;
  EXPECT_EQ(MusicStream::open(dir.path() / "missing.wav", true, rate, 2, &why), nullptr);
  EXPECT_FALSE(why.empty());

  // The data chunk claims more than the file has: a loop plays the 60 frames there are.
  std::string cut = bytes_of({.samples = constant(100, 7, -7), .claimed = 400});
  // 160 bytes are 40 frames of 4 bytes, which leaves 60 of the 100.
  cut.resize(cut.size() - 160);
  write(dir.path() / "cut.wav", cut);
  const auto stream = open(dir.path() / "cut.wav", true);
  ASSERT_NE(stream, nullptr);
  // 150 frames take two and a half rounds of the 60, so silence in place of the missing part would
  // show.
  std::vector<std::int16_t> out(2 * 150);
  ASSERT_TRUE(stream->fill(out, 1.0f));
  EXPECT_EQ(out, constant(150, 7, -7));
}

// Through the mixer on the dummy driver: what the streamed voice adds to the output, read after
// the mix. The driver mixes in real time, as fast as the machine lets it: each wait lasts until
// the output shows what it waits for (a fault hangs, and ctest's timeout reports it).
class StreamedOutput : public ::testing::Test {
 protected:
  StreamedOutput() : audio(dir.path(), AudioDevice::Dummy) {
    audio.add_bus("Music");
    // Each file holds one level of its own, so the output tells which one is heard. The short one
    // lasts a twentieth of a second.
    write(dir.path() / "up.wav", bytes_of({.samples = constant(rate, 1000, 1000)}));
    write(dir.path() / "down.wav", bytes_of({.samples = constant(rate, -2000, -2000)}));
    write(dir.path() / "short.wav", bytes_of({.samples = constant(rate / 20, 300, 300)}));
  }
  void SetUp() override {
    // Without a running mixer the waits below would never end, so this must stop the test first.
    ASSERT_EQ(audio.device(), AudioDevice::Dummy);
    // The mixer calls this hook on its own thread after mixing, which is why the value is atomic.
    Mix_SetPostMix(note_block, &last);
  }
  // Must come before the fixture is destroyed, as the hook holds a pointer to `last`, which goes
  // before `audio` does.
  void TearDown() override { Mix_SetPostMix(nullptr, nullptr); }

  // The value of a block whose samples are all one value; others are left out.
  static void note_block(void* last, Uint8* stream, int len) {
    const auto* s = reinterpret_cast<const std::int16_t*>(stream);
    // The length comes in bytes, two to a sample.
    const int n = len / 2;
    for (int i = 1; i < n; ++i)
      if (s[i] != s[0]) return;
    static_cast<std::atomic<int>*>(last)->store(s[0]);
  }
  void wait_for_blocks_of(int value) {
    while (last.load() != value) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  test::TempDir dir;
  Audio audio;
  // Starts at a value no test waits for, so a wait cannot succeed before a block has been noted.
  std::atomic<int> last{-1};
};

TEST_F(StreamedOutput, PlaysAtTheBusVolumeAboveUnityAndFollowsIt) {
  ASSERT_TRUE(audio.set_bus_volume_db("Music", 6.0));
  const auto voice = audio.play_streamed("up.wav", "Music", 0.0, true);
  ASSERT_NE(voice, Audio::no_voice);
  wait_for_blocks_of(1995);
  audio.set_bus_volume_db("Music", -6.0);
  // -6 dB is a factor of about 0.5012, so 1000 becomes 501.
  wait_for_blocks_of(501);
  audio.set_voice_volume_db(voice, 6.0);
  // The voice's +6 dB and the bus's -6 dB cancel out.
  wait_for_blocks_of(1000);
  audio.set_bus_volume_db("Music", -std::numeric_limits<double>::infinity());
  // Minus infinity is a gain of zero: the voice is silent but goes on playing.
  wait_for_blocks_of(0);
  EXPECT_TRUE(audio.is_playing(voice));
}

TEST_F(StreamedOutput, ASwitchEndsTheMusicBeforeAndAOneShotEndsByItself) {
  const auto up = audio.play_streamed("up.wav", "Music", 0.0, true);
  wait_for_blocks_of(1000);
  const auto down = audio.play_streamed("down.wav", "Music", 0.0, true);
  // A replaced voice is forgotten at once, unlike one that ends by itself, whose state can still
  // be read below.
  EXPECT_EQ(audio.voice_state(up), std::nullopt);
  EXPECT_TRUE(audio.is_playing(down));
  wait_for_blocks_of(-2000);
  EXPECT_EQ(audio.playing_voices(), 1);

  const auto once = audio.play_streamed("short.wav", "Music", 0.0, false);
  // Seeing the sound first makes sure that the silence awaited later is the one after it.
  wait_for_blocks_of(300);
  while (audio.is_playing(once)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  wait_for_blocks_of(0);
  EXPECT_FALSE(audio.voice_state(once)->playing);
  EXPECT_EQ(audio.playing_voices(), 0);
}

class StreamedVoices : public ::testing::TestWithParam<AudioDevice> {
 protected:
  StreamedVoices() : audio(SKYACRE_TEST_ASSETS, GetParam()) {
    audio.add_bus("Music");
    audio.add_bus("SoundFX");
  }
  Audio audio;
};

TEST_P(StreamedVoices, AStreamedVoiceIsAVoiceOfItsBus) {
  const std::string music = "Music/Music/BossandJoy.wav";
  audio.set_bus_volume_db("Music", 3.0);
  const auto voice = audio.play_streamed(music, "Music", -12.0, true);
  ASSERT_NE(voice, Audio::no_voice);
  const auto state = audio.voice_state(voice).value();
  EXPECT_EQ(state.sound, music);
  EXPECT_EQ(state.bus, "Music");
  // Decibels of voice and bus add up: -12 + 3 = -9.
  EXPECT_NEAR(state.gain, engine::db_to_linear(-9.0), 1e-9);
  EXPECT_TRUE(state.loop);
  EXPECT_TRUE(state.playing);
  // An ordinary looping sound on another bus, there to show that stopping the music leaves it
  // alone.
  const auto tap = audio.play(audio.sound("Music/Music/tapNotify.mp3"), "SoundFX", 0.0, true);
  EXPECT_EQ(audio.playing_voices(), 2);

  // Refusals leave the music playing.
  for (const std::string& path : std::vector<std::string>{
           "Music/Music/windyCold.mp3", "Music/Music/NoSuch.wav", "../assets/" + music})
    EXPECT_EQ(audio.play_streamed(path, "Music", 0.0, true), Audio::no_voice) << path;
  // An unknown bus is refused as well, even with a file that plays.
  EXPECT_EQ(audio.play_streamed(music, "Nope", 0.0, true), Audio::no_voice);
  EXPECT_TRUE(audio.is_playing(voice));

  audio.stop(voice);
  EXPECT_EQ(audio.voice_state(voice), std::nullopt);
  EXPECT_TRUE(audio.is_playing(tap));
  EXPECT_EQ(audio.playing_voices(), 1);
}

TEST_P(StreamedVoices, AStreamingPlayerKnowsWhatStreams) {
  engine::AudioPlayer player(audio, "Music", true, engine::Playback::streamed);
  player.set_stream("Music/Music/RainLoop.wav");
  EXPECT_TRUE(player.stream_loaded());
  player.play();
  EXPECT_TRUE(player.is_playing());
  player.set_stream("Music/Music/windyCold.mp3");
  EXPECT_FALSE(player.stream_loaded());
  EXPECT_TRUE(player.is_playing()) << "a new stream alone does not cut the voice off";
  // Playing with nothing loaded still ends the voice of the earlier stream.
  player.play();
  EXPECT_FALSE(player.is_playing());
}

INSTANTIATE_TEST_SUITE_P(Devices, StreamedVoices,
                         ::testing::Values(AudioDevice::Dummy, AudioDevice::None),
                         [](const auto& info) {
                           // The returned text becomes the last part of the test's name and must
                           // differ between the two devices.
                           return info.param == AudioDevice::Dummy ? "Dummy" : "None";
                         });

}  // namespace
