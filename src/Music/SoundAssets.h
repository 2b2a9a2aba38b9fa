/*
 * Gives each sound one compile-time name, so that the players refer to constants instead of
 * spelling out paths. The views point at string literals and so stay valid for the whole run. The
 * players compare these texts to tell whether a requested sound is the current one. The array at
 * the end takes its length from its list, but a new constant has to be added there by hand, or a
 * check that walks the array will miss it.
 */
#pragma once

#include <array>
#include <string_view>

// The game's sounds, as asset paths (files under assets/, made by tools/make_sounds.sh).
namespace game::sounds {

inline constexpr std::string_view main_music = "Music/Music/BossandJoy.wav";

inline constexpr std::string_view button_pressed = "Music/Music/ButtonPressed.mp3";
// Shared by the animal, level and menu players as their tap sound.
inline constexpr std::string_view tap_notify = "Music/Music/tapNotify.mp3";
// Odd capitals and spellings are part of the path; where file names are case-sensitive, a tidied
// one would not be found.
inline constexpr std::string_view menu_selection = "Music/Music/menuSelectioN.mp3";
inline constexpr std::string_view purchase_success = "Music/Music/purchaseSuccesful.mp3";
// Played when something is sold; purchase_success is the one for buying.
inline constexpr std::string_view cash_purchase = "Music/Music/CashPurchase.mp3";
inline constexpr std::string_view block_placing = "Music/Music/BlockPlacing.mp3";
inline constexpr std::string_view rustling_grass = "Music/Music/rustlingGrass.mp3";
inline constexpr std::string_view animal_placing = "Music/Music/AnimalPlacing.mp3";
inline constexpr std::string_view marimba_bloop = "Music/Music/MarimbaBloop.mp3";
inline constexpr std::string_view happy_pop = "Music/Music/happyPop.mp3";
inline constexpr std::string_view water_splash = "Music/Music/WaterSplash.mp3";

// The animal calls have a folder of their own, unlike the other sounds here.
inline constexpr std::string_view mooing = "Music/SoundFX/Animal/Mooing.mp3";
inline constexpr std::string_view sheep = "Music/SoundFX/Animal/Sheep.mp3";
inline constexpr std::string_view goat_noise = "Music/SoundFX/Animal/GoatNoise.mp3";
inline constexpr std::string_view pig_grunt = "Music/SoundFX/Animal/PigGrunt.mp3";
inline constexpr std::string_view chicken = "Music/SoundFX/Animal/Chicken.mp3";
inline constexpr std::string_view duck_quaking = "Music/SoundFX/Animal/DuckQuaking.mp3";

// The four ambiences that IngameBackgroundFX pairs with map types and loops.
inline constexpr std::string_view ocean_waves_birdsong = "Music/Music/ocean-waves-birdsong.mp3";
inline constexpr std::string_view ocean_waves_fizzing = "Music/Music/ocean-waves-fizzing.mp3";
inline constexpr std::string_view nature_birds = "Music/Music/nature-birds-enviroment.mp3";
inline constexpr std::string_view wind_blowing = "Music/Music/wind-blowing-enviroment.mp3";

inline constexpr std::string_view rain_loop = "Music/Music/RainLoop.wav";
inline constexpr std::string_view loud_thunder = "Music/Music/LoudThunder.mp3";
inline constexpr std::string_view windy_cold = "Music/Music/windyCold.mp3";

// Every sound above, for checking that the assets are all there.
inline constexpr std::array all = {
    main_music,
    button_pressed,
    tap_notify,
    menu_selection,
    purchase_success,
    cash_purchase,
    block_placing,
    rustling_grass,
    animal_placing,
    marimba_bloop,
    happy_pop,
    water_splash,
    mooing,
    sheep,
    goat_noise,
    pig_grunt,
    chicken,
    duck_quaking,
    ocean_waves_birdsong,
    ocean_waves_fizzing,
    nature_birds,
    wind_blowing,
    rain_loop,
    loud_thunder,
    windy_cold,
};

}  // namespace game::sounds
