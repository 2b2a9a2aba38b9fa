/*
 * Checks the game's sound players against the audio engine: which file, volume offset and bus each
 * request uses, and what happens to the voice already playing. Effect and ambience players are
 * nodes added to the current screen, each with one voice that a new request replaces, and they
 * fall silent when that screen goes. The main music belongs to the game instead and plays on
 * across screens. Bus volumes come from the settings and apply on top of each sound's own offset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Music/AnimalSoundFX.h"
#include "Music/IngameBackgroundFX.h"
#include "Music/IngameSoundFX.h"
#include "Music/MenuSoundFX.h"
#include "Music/MusicStreamPlayer.h"
#include "Music/SoundAssets.h"
#include "Music/SoundPlayer.h"
#include "TestGame.h"
#include "engine/audio/Decibels.h"

namespace {

class SoundPlayers : public ::testing::Test {
 protected:
  SoundPlayers() : tg(dir.path()) {
    // add() hangs players on the current screen, so there has to be one before a test begins.
    tg.tree().change_screen(std::make_unique<engine::Node>("Screen"));
  }

  template <class T>
  T& add() {
    return tg.tree().current_screen()->add<T>();
  }
  engine::Audio& audio() { return tg.game().audio(); }

  // Declared before the game, which is built from this folder's path.
  test::TempDir dir;
  test::TestGame tg;
};

TEST_F(SoundPlayers, ARepeatedRequestRestartsTheSoundInsteadOfLayeringIt) {
  auto& fx = add<game::IngameSoundFX>();
  fx.Play_Button_Pressed2();
  // The voice is kept because the second request gets a new one. The old voice must have ended by
  // then, which leaves one playing and not two.
  const auto first = fx.player()->voice();
  ASSERT_TRUE(audio().is_playing(first));
  fx.Play_Button_Pressed2();
  EXPECT_FALSE(audio().is_playing(first));
  EXPECT_NE(fx.player()->voice(), first);
  EXPECT_TRUE(fx.is_playing());
  EXPECT_EQ(audio().playing_voices(), 1);
}

TEST_F(SoundPlayers, ANewRequestCutsOffTheSoundPlaying) {
  auto& fx = add<game::IngameSoundFX>();
  fx.Play_Button_Pressed2();
  const auto tap = fx.player()->voice();
  fx.Play_Block_Placing();
  EXPECT_FALSE(audio().is_playing(tap));
  EXPECT_EQ(fx.current_sound(), game::sounds::block_placing);
  // The offset belongs to the request: the tap before it played at -4 dB, and block placing sets
  // -2.
  EXPECT_EQ(fx.volume_db(), -2.0);
  EXPECT_EQ(audio().playing_voices(), 1);
}

TEST_F(SoundPlayers, PlayersAreIndependentAndStopWhenTheirScreenGoes) {
  auto& a = add<game::AnimalSoundFX>();
  auto& b = add<game::AnimalSoundFX>();
  auto& ambience = add<game::IngameBackgroundFX>();
  a.Cow_Moo_Pressed();
  b.Duck_Sound_Pressed();
  ambience.Play_Ocean_View();
  // Two players of the same class and one of another sound together, so a request cuts off only
  // its own player's sound.
  EXPECT_EQ(audio().playing_voices(), 3);
  tg.tree().change_screen(std::make_unique<engine::Node>("Next"));
  // The check comes a frame after the change, when the old screen and its players must be gone.
  tg.frames(1);
  EXPECT_EQ(audio().playing_voices(), 0);
}

TEST_F(SoundPlayers, ADetachedPlayerStaysSilent) {
  // Not added to any screen, so the request is dropped and does not even leave a sound name
  // behind.
  game::MenuSoundFX detached;
  detached.Play_Button_Pressed2();
  EXPECT_FALSE(detached.is_playing());
  EXPECT_EQ(detached.current_sound(), "");
}

TEST_F(SoundPlayers, BusVolumesFromTheSettingsReachAPlayingSound) {
  auto& fx = add<game::MenuSoundFX>();
  // This sound has an offset of 0 dB, so the voice's gain is simply the bus factor, 2.0. A sound
  // at -4 dB would give about 1.26 instead.
  fx.Play_Button_Selection();
  tg.game().setting_confiq_global().update_volume("SoundFX", 2.0);
  EXPECT_NEAR(audio().voice_state(fx.player()->voice())->gain, 2.0, 1e-6);
  tg.game().setting_confiq_global().update_volume("SoundFX", 0.0);
  EXPECT_EQ(audio().voice_state(fx.player()->voice())->gain, 0.0);
}

// Every operation of every player, with the sound, offset and bus it must use; each sound must
// load, so a missing or misnamed asset fails here.
TEST_F(SoundPlayers, EveryOperationPlaysItsSound) {
  auto& animal = add<game::AnimalSoundFX>();
  auto& ambience = add<game::IngameBackgroundFX>();
  auto& ingame = add<game::IngameSoundFX>();
  auto& menu = add<game::MenuSoundFX>();
  // Holds references to players in this test, and the lambdas capture them the same way, so the
  // table must not outlive the test body.
  struct Case {
    game::SoundPlayer& player;
    std::function<void()> op;
    std::string sound;
    double db;
  };
  const std::vector<Case> cases = {
      {animal, [&] { animal.Cow_Moo_Pressed(); }, "Music/SoundFX/Animal/Mooing.mp3", -4},
      {animal, [&] { animal.Sheep_Sound_Pressed(); }, "Music/SoundFX/Animal/Sheep.mp3", -4},
      {animal, [&] { animal.Goat_Sound_Pressed(); }, "Music/SoundFX/Animal/GoatNoise.mp3", -4},
      {animal, [&] { animal.Pig_Sound_Pressed(); }, "Music/SoundFX/Animal/PigGrunt.mp3", -4},
      {animal, [&] { animal.Chicken_Sound_Pressed(); }, "Music/SoundFX/Animal/Chicken.mp3", -4},
      {animal, [&] { animal.Duck_Sound_Pressed(); }, "Music/SoundFX/Animal/DuckQuaking.mp3", -4},
      {animal, [&] { animal.Petting_Sound_Pressed(); }, "Music/Music/MarimbaBloop.mp3", -4},
      {animal, [&] { animal.Button_Sound_Pressed(); }, "Music/Music/tapNotify.mp3", -4},
      {animal, [&] { animal.Selling_Sound_Pressed(); }, "Music/Music/CashPurchase.mp3", -4},
      {animal, [&] { animal.No_Selling_Sound_Pressed(); }, "Music/Music/menuSelectioN.mp3", -4},
      {animal, [&] { animal.Harvest_Sound_Pressed(); }, "Music/Music/AnimalPlacing.mp3", 0},
      {ambience, [&] { ambience.Play_Ocean_View(); }, "Music/Music/ocean-waves-birdsong.mp3", -4},
      {ambience, [&] { ambience.Play_Beach_Villa(); }, "Music/Music/ocean-waves-fizzing.mp3", -4},
      {ambience, [&] { ambience.Play_Nature_Field(); }, "Music/Music/nature-birds-enviroment.mp3",
       -4},
      {ambience, [&] { ambience.Play_Mountain_Green(); }, "Music/Music/wind-blowing-enviroment.mp3",
       -4},
      {ingame, [&] { ingame.Play_Button_Pressed(); }, "Music/Music/ButtonPressed.mp3", -4},
      {ingame, [&] { ingame.Play_Button_Pressed2(); }, "Music/Music/tapNotify.mp3", -4},
      {ingame, [&] { ingame.Play_Button_Selection(); }, "Music/Music/menuSelectioN.mp3", -2},
      {ingame, [&] { ingame.Play_Purchase_Success(); }, "Music/Music/purchaseSuccesful.mp3", -4},
      {ingame, [&] { ingame.Play_Sold_Success(); }, "Music/Music/CashPurchase.mp3", -4},
      {ingame, [&] { ingame.Play_Block_Placing(); }, "Music/Music/BlockPlacing.mp3", -2},
      {ingame, [&] { ingame.Play_Plant_Placing(); }, "Music/Music/rustlingGrass.mp3", 0},
      {ingame, [&] { ingame.Play_Animal_Placing(); }, "Music/Music/AnimalPlacing.mp3", 4},
      {menu, [&] { menu.Play_Button_Pressed(); }, "Music/Music/ButtonPressed.mp3", -4},
      {menu, [&] { menu.Play_Button_Pressed2(); }, "Music/Music/tapNotify.mp3", -4},
      {menu, [&] { menu.Play_Button_Selection(); }, "Music/Music/menuSelectioN.mp3", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sound);
    // Cases in a row share a player, and each request replaces the one before, so a case is
    // checked before the next one runs.
    c.op();
    EXPECT_EQ(c.player.current_sound(), c.sound);
    EXPECT_EQ(c.player.volume_db(), c.db);
    // Stops the test at the first file that does not load, with its path in the trace.
    ASSERT_TRUE(c.player.player()->stream_loaded());
    EXPECT_TRUE(c.player.is_playing());
  }
  EXPECT_EQ(ingame.name(), "InGameSoundFX");
  EXPECT_EQ(ambience.bus(), "BackgroundFX");
  EXPECT_TRUE(ambience.player()->loop());
  // The casts give the list a single element type, as the three players are of different classes.
  // These play once, while the ambience loops.
  for (game::SoundPlayer* p :
       {static_cast<game::SoundPlayer*>(&animal), static_cast<game::SoundPlayer*>(&ingame),
        static_cast<game::SoundPlayer*>(&menu)}) {
    EXPECT_EQ(p->bus(), "SoundFX");
    EXPECT_FALSE(p->player()->loop());
  }
}

TEST_F(SoundPlayers, EveryNamedSoundLoads) {
  // The game's own output has no device in tests; this one decodes.
  engine::Audio decoding(SKYACRE_TEST_ASSETS, engine::AudioDevice::Dummy);
  // Makes sure that the decoding device was really opened, since the loads below would otherwise
  // not test the decoding.
  ASSERT_EQ(decoding.device(), engine::AudioDevice::Dummy);
  for (const auto path : game::sounds::all) {
    const auto sound = decoding.sound(std::string(path));
    ASSERT_NE(sound, nullptr) << path;
    // A file that decodes to nothing or next to nothing also fails, not just one that is missing.
    EXPECT_GT(sound->duration(), 0.05) << path;
  }
}

TEST_F(SoundPlayers, MainMusicPlaysOnceAndOutlivesScreens) {
  auto& music = tg.game().music_stream_player();
  music.Play_Music_Main();
  // The same voice has to survive three screen changes, each followed by another request for the
  // music. A new voice number at the end would mean that the music had started over.
  const auto voice = music.player().voice();
  ASSERT_TRUE(audio().is_playing(voice));
  const auto state = audio().voice_state(voice).value();
  EXPECT_EQ(state.sound, "Music/Music/BossandJoy.wav");
  EXPECT_EQ(state.bus, "Music");
  EXPECT_EQ(state.volume_db, -12.0);
  EXPECT_TRUE(state.loop);

  for (int i = 0; i < 3; ++i) {
    tg.tree().change_screen(std::make_unique<engine::Node>("Screen" + std::to_string(i)));
    tg.frames(2);
    music.Play_Music_Main();
  }
  EXPECT_EQ(music.player().voice(), voice) << "the music was restarted";
  EXPECT_TRUE(audio().is_playing(voice));
}

TEST_F(SoundPlayers, MainMusicRequestForTheCurrentSoundDoesNothingEvenWhenStopped) {
  auto& music = tg.game().music_stream_player();
  music.Music_Main_Play(game::sounds::main_music, -12.0);
  const auto voice = music.player().voice();
  // The player still remembers its sound after stop(), and that name is what a request is compared
  // with. Asking for the same sound therefore neither restarts it nor changes the volume from -12
  // to 0 dB.
  music.player().stop();
  music.Music_Main_Play(game::sounds::main_music, 0.0);
  EXPECT_FALSE(music.player().is_playing());
  EXPECT_EQ(music.player().voice(), voice);
  EXPECT_EQ(music.player().volume_db(), -12.0);

  // A different sound does start, and leaving out the volume plays it at 0 dB.
  music.Music_Main_Play(game::sounds::rain_loop);
  EXPECT_TRUE(music.player().is_playing());
  EXPECT_EQ(music.player().stream(), game::sounds::rain_loop);
  EXPECT_EQ(music.player().volume_db(), 0.0);
}

TEST_F(SoundPlayers, GameAppliesTheSettingsFileAtStart) {
  // The fixture's game has already started once on this folder, which is what created the file.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "audio_settings.cfg"));
  tg.game().setting_confiq_global().update_volume("BackgroundFX", 0.5);
  // A second game on the same folder must take its volumes from the file: 0.5 becomes -6.0206 dB,
  // and Music, left at 1.0, becomes 0 dB.
  test::TestGame next(dir.path());
  EXPECT_NEAR(next.game().audio().bus_volume_db("BackgroundFX").value(), -6.0206, 1e-4);
  EXPECT_EQ(next.game().audio().bus_volume_db("Music"), 0.0);
}

}  // namespace
