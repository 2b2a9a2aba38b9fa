#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "CustomResourceScripts/ResourceRegistry.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Inventorymanager.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "GlobalAccess/SettingConfiqGlobal.h"
#include "Music/MusicStreamPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrames.h"

namespace engine {
struct ParticleSettings;
}  // namespace engine

namespace game {

class Toast;

struct GameOptions {
  std::filesystem::path data_dir;
  std::filesystem::path assets_dir;
  std::uint64_t seed = 0;
  // Null: the real clock.
  std::unique_ptr<engine::Clock> clock;
  // The sound output: the real device; SDL's silent dummy driver for headless runs, whose sounds
  // end in real time; none for tests, whose voices play until stopped whatever the machine's
  // speed.
  engine::AudioDevice audio_device = engine::AudioDevice::System;
  // Argon2id cost of sealing the save file; tests use engine::Argon2Cost::minimum().
  engine::Argon2Cost save_cost = engine::Argon2Cost::interactive();
  // The save's key, when its derivation was started before the game
  // (Saveloadmanager::derive_keys_on_worker, with save_cost); null: the game starts it.
  std::unique_ptr<Saveloadmanager::KeyTask> save_key;
  // Opens a web address; null: the system browser.
  std::function<bool(const std::string&)> open_url;
  // True when frames take no real time (headless runs and tests): work off the main loop is then
  // waited for at a frame fixed by the run, so that a run repeats frame for frame.
  bool fixed_frames = false;
  // Empty: the weather is drawn. Else the weather every draw gives (scripts and tests).
  std::string weather;
  // False: the guided first loop is left out of the run, whatever the settings say (scripts,
  // tests and benchmarks that do not test it).
  bool guide = true;
  // The zoom a farm opens at (1: the whole level); none: the farm's own framing, close to the
  // ground. Scripts and tests that tap cells by position use 1.
  std::optional<float> farm_zoom;
};

// The program: owns the singletons, the clock, the random source and the scene tree. Created
// once by main (and once per test); nodes reach it through their tree.
class Game final : public engine::TreeContext {
 public:
  // The renderer and console outlive the game.
  Game(GameOptions options, engine::Renderer& renderer, engine::Console& console);
  ~Game() override;
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The game a node inside the tree belongs to.
  static Game& of(const engine::Node& node);

  engine::SceneTree& tree() { return tree_; }
  engine::Clock& clock() { return *clock_; }
  engine::Random& random() { return random_; }
  // The sky's own draws (weather, rain, lightning, wind), from the same seed: the weather of a
  // run never shifts the draws of what lives on the farm.
  engine::Random& weather_random() { return weather_random_; }
  engine::Console& console() { return console_; }
  engine::Renderer& renderer() { return renderer_; }
  // The sound output with the buses "Music", "BackgroundFX" and "SoundFX".
  engine::Audio& audio() { return *audio_; }
  // The item definitions, one shared object per load path.
  ResourceRegistry& registry() { return *registry_; }
  // Animation sets, loaded once per asset path and shared.
  engine::SpriteFramesCache& sprite_frames() { return sprite_frames_; }
  // The balance and the two stores, with the save read (waiting for its key if that is still
  // being derived).
  GetGlobal& get_global() {
    saveloadmanager_->finish_loading();
    return *get_global_;
  }
  Inventorymanager& inventorymanager() {
    saveloadmanager_->finish_loading();
    return *inventorymanager_;
  }
  Saveloadmanager& saveloadmanager() {
    saveloadmanager_->finish_loading();
    return *saveloadmanager_;
  }
  // The save's key is there: reading the save waits no more.
  bool saves_ready() const { return saveloadmanager_->key_ready(); }
  SettingConfiqGlobal& setting_confiq_global() { return *setting_confiq_global_; }
  MusicStreamPlayer& music_stream_player() { return *music_stream_player_; }
  const std::filesystem::path& data_dir() const { return data_dir_; }
  const std::filesystem::path& assets_dir() const { return assets_dir_; }

  // Shows the first screen.
  void start();
  // Opens a web address in the system browser (or the run's stand-in); false when it fails.
  bool open_url(const std::string& url);

  // The short messages over every screen (a refusal says why there as well as on the console).
  Toast& toast() { return *toast_; }
  // A small answer to a done action: `text` rises and fades at `at` (frame units: a node of the
  // world gives its to_frame()), over every screen, taking no input.
  void answer(engine::Vec2 at, std::string text, engine::Color color);
  // A few particles of `color` bursting from `at` for a quarter of a second, the same way.
  void puff(engine::Vec2 at, engine::Color color);
  // Drops of water thrown up from `at` that fall back within half a second, the same way.
  void splash(engine::Vec2 at);
  // `picture`, shown at `from`, flies to `to` (frame units) and fades there, the same way: a
  // collected thing going into the inventory.
  void fly(std::shared_ptr<engine::Texture> picture, engine::Rect from, engine::Vec2 to);
  // See GameOptions::fixed_frames.
  bool fixed_frames() const { return fixed_frames_; }
  // See GameOptions::guide.
  bool guide_allowed() const { return guide_; }

  // The weather every draw of the farm's weather gives, or empty when it is drawn.
  const std::string& forced_weather() const { return forced_weather_; }
  // See GameOptions::farm_zoom.
  std::optional<float> farm_zoom() const { return farm_zoom_; }

  // Survives a screen change: the main menu opens on the farm list when set.
  bool show_save_file_list = false;
  // Survives a screen change: Unix seconds at which each farm (by farm_id) was last left in
  // this run, so a quick return is no absence.
  std::map<std::string, double> farm_left_at;

 private:
  std::filesystem::path data_dir_;
  std::filesystem::path assets_dir_;
  std::unique_ptr<engine::Clock> clock_;
  std::function<bool(const std::string&)> open_url_;
  bool fixed_frames_;
  bool guide_;
  std::string forced_weather_;
  std::optional<float> farm_zoom_;
  engine::Random random_;
  engine::Random weather_random_;
  engine::Console& console_;
  engine::Renderer& renderer_;
  // Declared before the singletons and the tree, which play through it, so it outlives them.
  std::unique_ptr<engine::Audio> audio_;
  std::unique_ptr<ResourceRegistry> registry_;
  engine::SpriteFramesCache sprite_frames_;
  // The singletons, in the order they must be created: the save store loads into the first two
  // (once its key is derived, or at the first use of either store).
  std::unique_ptr<GetGlobal> get_global_;
  std::unique_ptr<Inventorymanager> inventorymanager_;
  std::unique_ptr<Saveloadmanager> saveloadmanager_;
  std::unique_ptr<SettingConfiqGlobal> setting_confiq_global_;
  std::unique_ptr<MusicStreamPlayer> music_stream_player_;
  engine::SceneTree tree_;
  // Under the tree's root, beside the screens, so they outlive a screen change.
  Toast* toast_;
  engine::CanvasLayer* answers_;
  // A burst of `count` particles at `at` over every screen, freed when done.
  void burst(const char* name, engine::Vec2 at, const engine::ParticleSettings& settings,
             int count);

  engine::Connection save_failed_tie_;
  engine::Connection fell_back_tie_;
  engine::Connection screen_pictures_tie_;
  engine::Connection screen_released_tie_;
};

}  // namespace game
