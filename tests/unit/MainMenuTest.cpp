/*
 * Plays the splash screen and main menu through a whole test game: input is pushed into the tree
 * or tapped on named nodes, frames are run, and the screen, sounds, volumes and files are then
 * looked at. Most tests begin with open_menu(), which starts the game and skips the splash with a
 * key. Those about the splash start the game themselves and count time against its length. The
 * game's settings file lies in a temporary folder that each test gets anew.
 */
#include <gtest/gtest.h>

#include <limits>

#include "MainMenu/AddFarmSlot.h"
#include "MainMenu/MainMenu.h"
#include "MainMenu/SettingsMenu.h"
#include "MainMenu/VolumeSlider.h"
#include "Music/MenuSoundFX.h"
#include "SplashScreen/SplashScreen.h"
#include "TestGame.h"
#include "engine/io/AtomicFile.h"

namespace {

constexpr const char* tap_sound = "Music/Music/tapNotify.mp3";

// The order of the members matters: the game is built from the folder's path, and as members are
// destroyed in reverse, it is gone before the folder is.
class MainMenuTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  test::TestGame t{dir.path()};

  game::MainMenu& open_menu() {
    t.game().start();
    // The key is only queued here; the frames run next deliver it and bring in the menu.
    t.tree().push_input(engine::InputEvent::make_key("Space", true));
    t.frames(2);
    auto* menu = dynamic_cast<game::MainMenu*>(t.tree().current_screen());
    EXPECT_NE(menu, nullptr);
    return *menu;
  }
};

TEST_F(MainMenuTest, SplashLeavesOnAKeyReleaseAlone) {
  t.game().start();
  t.frames(1);
  ASSERT_NE(dynamic_cast<game::SplashScreen*>(t.tree().current_screen()), nullptr);
  // The second argument is false, a key coming up with no press before it, as when a key was
  // already held down at the start.
  t.tree().push_input(engine::InputEvent::make_key("A", false));
  t.frames(1);
  EXPECT_NE(dynamic_cast<game::MainMenu*>(t.tree().current_screen()), nullptr);
}

TEST_F(MainMenuTest, SplashLeavesByItselfAtTheEndOfItsAnimation) {
  t.game().start();
  // Stops 0.2 s short of the end, then runs 0.4 s, so the change is looked for with the same
  // margin on either side.
  t.seconds(game::SplashScreen::length - 0.2);
  EXPECT_NE(dynamic_cast<game::SplashScreen*>(t.tree().current_screen()), nullptr);
  t.seconds(0.4);
  EXPECT_NE(dynamic_cast<game::MainMenu*>(t.tree().current_screen()), nullptr);
}

TEST_F(MainMenuTest, TheMenuIsHeldSilentInTheSplashsLastFramesAndSoundsAsItShows) {
  t.game().start();
  const auto& music = t.game().music_stream_player().player();
  t.seconds(game::SplashScreen::length - 0.05);
  EXPECT_NE(dynamic_cast<game::SplashScreen*>(t.tree().current_screen()), nullptr);
  // In its last moments the splash is still the current screen while the menu already exists as
  // the held one. Its music must not start from being built, only from being shown, 0.05 s after
  // the splash ends.
  EXPECT_NE(dynamic_cast<game::MainMenu*>(t.tree().held_screen()), nullptr);
  EXPECT_FALSE(music.is_playing()) << "the menu's music waits until the menu shows";
  t.seconds(0.1);
  EXPECT_NE(dynamic_cast<game::MainMenu*>(t.tree().current_screen()), nullptr);
  EXPECT_TRUE(music.is_playing());
  EXPECT_EQ(music.stream(), "Music/Music/BossandJoy.wav");
}

TEST_F(MainMenuTest, EveryButtonPlaysTheTapSoundAndSwitchesLayers) {
  game::MainMenu& menu = open_menu();
  // Stops the sound after checking it, so that the next button cannot pass on a sound still
  // playing from this one.
  auto heard = [&](const char* what) {
    EXPECT_EQ(menu.menu_sound().current_sound(), tap_sound) << what;
    EXPECT_TRUE(menu.menu_sound().is_playing()) << what;
    menu.menu_sound().stop();
  };
  // Starts from silence for the same reason.
  menu.menu_sound().stop();

  t.tap_node("StartButton");
  heard("Start");
  EXPECT_TRUE(menu.farm_slot().visible());
  EXPECT_FALSE(t.find("StartButton")->is_visible_in_tree());

  t.tap_node("BackToMenuButton");
  heard("back to menu");
  EXPECT_FALSE(menu.farm_slot().visible());
  EXPECT_TRUE(t.find("StartButton")->is_visible_in_tree());

  t.tap_node("SettingsButton");
  heard("Settings");
  EXPECT_TRUE(menu.settings_menu().visible());

  t.tap_node("ApplyButton");
  heard("Apply");
  EXPECT_FALSE(menu.settings_menu().visible());

  // Esc is the settings' way back too: the title returns and the file is written.
  t.tap_node("SettingsButton");
  // The tap that opened the settings made the same sound, so it is stopped before Esc has to make
  // its own.
  menu.menu_sound().stop();
  // With the file removed, finding it afterwards proves that Esc wrote it.
  std::filesystem::remove(t.game().setting_confiq_global().settings_file_path());
  t.tree().push_input(engine::InputEvent::make_key("Escape", true));
  t.frames(1);
  heard("Esc on the settings");
  EXPECT_FALSE(menu.settings_menu().visible());
  EXPECT_TRUE(t.find("StartButton")->is_visible_in_tree());
  EXPECT_TRUE(std::filesystem::exists(t.game().setting_confiq_global().settings_file_path()));

  // And its close button, which no one takes for the X link's.
  t.tap_node("SettingsButton");
  // The path names the parent too, which singles this button out from others of a like name.
  t.tap_node("SettingsMenu/CloseButton");
  heard("Close on the settings");
  EXPECT_FALSE(menu.settings_menu().visible());
  EXPECT_TRUE(t.find("StartButton")->is_visible_in_tree());

  // Comes last because it asks the game to quit.
  t.tap_node("ExitButton");
  heard("Exit");
  EXPECT_TRUE(t.tree().quit_requested());
}

TEST_F(MainMenuTest, CloudsDriftLeftAtTheirOwnSpeeds) {
  game::MainMenu& menu = open_menu();
  std::array<float, 4> before{};
  for (std::size_t i = 0; i < 4; ++i) before[i] = menu.clouds()[i]->offset();
  t.seconds(0.5);
  // Speeds in units a second; half a second covers half of each.
  const std::array<float, 4> expected = {16.0f, 20.0f, 14.0f, 14.0f};
  for (std::size_t i = 0; i < 4; ++i) {
    // The offset falls as a cloud drifts left, so the distance is the old value minus the new. A
    // cloud going from 4 to 636 gives -632, and adding the strip's 640 gives the true 8.
    float moved = before[i] - menu.clouds()[i]->offset();
    const float w = 640.0f;
    if (moved < 0) moved += w;  // wrapped around the strip
    EXPECT_NEAR(moved, expected[i] * 0.5f, 0.01f) << i;
  }
}

TEST_F(MainMenuTest, ComingBackToTheMenuDoesNotRestartTheMusic) {
  open_menu();
  auto& music = t.game().music_stream_player().player();
  const auto voice = music.voice();
  // Without this check, two players that are both silent would compare as equal below.
  ASSERT_NE(voice, engine::Audio::no_voice);
  t.tree().change_screen(std::make_unique<engine::Node>("Elsewhere"));
  t.frames(2);
  t.tree().change_screen(std::make_unique<game::MainMenu>());
  t.frames(2);
  // The same voice after leaving and coming back means the same playback went on; the stream's
  // name alone would also match if the music had begun again.
  EXPECT_EQ(music.voice(), voice);
  EXPECT_EQ(music.stream(), "Music/Music/BossandJoy.wav");
}

TEST_F(MainMenuTest, FarmListFlagOpensTheMenuOnTheFarmSlotsOnce) {
  t.game().show_save_file_list = true;
  t.tree().change_screen(std::make_unique<game::MainMenu>());
  // No frame is run in between: the new menu must be the current screen, with its layer already
  // chosen, as soon as change_screen() returns.
  auto* menu = dynamic_cast<game::MainMenu*>(t.tree().current_screen());
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->farm_slot().visible());
  EXPECT_FALSE(t.find("TitleGroup")->visible());
  // The menu clears the flag when it uses it, so the next menu opens on the title again.
  EXPECT_FALSE(t.game().show_save_file_list);
}

TEST_F(MainMenuTest, SliderMovesItsBusAndWritesTheFileAtOnce) {
  open_menu();
  t.tap_node("SettingsButton");
  auto* music = t.find<game::VolumeSlider>("MusicVolume");
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(t.find<engine::Label>("MusicVolume/NameLabel")->text(), "Music Volume");
  EXPECT_EQ(t.find<engine::Label>("MusicVolume/ValueLabel")->text(), "100%");

  music->slider().set_value(0.0);
  // The slider is linear and the bus is in decibels: zero has no finite value there and becomes
  // minus infinity, while the settings keep the plain 0.0.
  EXPECT_EQ(t.game().audio().bus_volume_db("Music"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(t.game().setting_confiq_global().bus_volumes().at("Music"), 0.0);
  EXPECT_EQ(t.find<engine::Label>("MusicVolume/ValueLabel")->text(), "0%");
  // Apply has not been tapped, so moving the slider must have written the file by itself.
  auto file = engine::read_file(dir.path() / "audio_settings.cfg");
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("Music"), std::string::npos);

  music->slider().set_value(0.5);
  // Half the amplitude is 20 * log10(0.5), about -6.02 dB.
  EXPECT_NEAR(*t.game().audio().bus_volume_db("Music"), -6.0206, 1e-3);
  EXPECT_EQ(t.find<engine::Label>("MusicVolume/ValueLabel")->text(), "50%");
}

TEST_F(MainMenuTest, SliderWithoutAStoredVolumeShowsTheBusVolume) {
  game::MainMenu& menu = open_menu();
  t.game().audio().add_bus("Extra");
  t.game().audio().set_bus_volume_db("Extra", -6.0206);
  // The slider's name is also the name of its bus. The bus was added a moment ago and has no
  // stored volume, so the slider must turn the bus's -6.0206 dB back into 0.5.
  auto& extra = menu.settings_menu().add<game::VolumeSlider>("Extra", engine::Rect{0, 0, 400, 100});
  EXPECT_NEAR(extra.slider().value(), 0.5, 0.006);
}

TEST_F(MainMenuTest, SocialButtonsOpenTheBuildAddresses) {
  open_menu();
  t.tap_node("SettingsButton");
  t.tap_node("TikTokButton");
  t.tap_node("XButton");
  EXPECT_EQ(t.opened_urls, (std::vector<std::string>{build::tiktok_url, build::x_url}));
  // Each wears the outward arrow of a link, which takes no tap from it.
  for (const char* link : {"TikTokButton", "XButton"}) {
    // Names the link in any failure, as the loop runs the same checks for both.
    SCOPED_TRACE(link);
    auto* badge = t.find<engine::TextureRect>(std::string(link) + "/LinkBadge");
    ASSERT_NE(badge, nullptr);
    EXPECT_NE(badge->texture(), nullptr);
    // The part of the badge that lies over the button. A tap at its centre hits both, so it shows
    // whether the badge lets the tap through.
    const engine::Rect on_button =
        badge->rect().intersection(*t.find<engine::Control>(link)->screen_rect());
    ASSERT_FALSE(on_button.empty());
    // Drops the addresses opened so far, so that the count below belongs to this tap alone.
    t.opened_urls.clear();
    t.tap(on_button.center());
    EXPECT_EQ(t.opened_urls.size(), 1u);
  }
}

}  // namespace
