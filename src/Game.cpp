/*
 * Builds the program's shared services, ties their signals to the toast and the renderer, and
 * offers short-lived effects to the screens. The tree gets this object as its context, which is
 * how of() leads a node back to its game. The toast and the answers layer hang under the tree's
 * root, so texts, particles and flying pictures added there do not belong to the screen that asked
 * for them.
 */
#include "Game.h"

#include <cassert>

#include "BuildSettings.h"
#include "GUI/FloatingText.h"
#include "GUI/FlyingPicture.h"
#include "GUI/Toast.h"
#include "SplashScreen/SplashScreen.h"
#include "engine/app/OpenUrl.h"
#include "engine/render/ParticleEmitter.h"

namespace game {
namespace {

// The drops of a watering.
constexpr engine::Color water_color = engine::Color::rgb(0x5ab4ec);

// The buses exist before the settings are read into them.
std::unique_ptr<SettingConfiqGlobal> make_audio_settings(const std::filesystem::path& data_dir,
                                                         engine::Audio& audio,
                                                         engine::Console& console,
                                                         const engine::Clock& clock) {
  for (const auto name : SettingConfiqGlobal::bus_names) audio.add_bus(std::string(name));
  return std::make_unique<SettingConfiqGlobal>(data_dir, audio, console, clock);
}

}  // namespace

// Members are initialised in the order Game.h declares them, whatever the order written here. The
// paths, the clock, the console and the audio must stay ahead of the services that are handed
// them. weather_random_ takes the same seed with some bits flipped, so the two sources start
// differently yet both repeat with the seed.
Game::Game(GameOptions options, engine::Renderer& renderer, engine::Console& console)
    : data_dir_(std::move(options.data_dir)),
      assets_dir_(std::move(options.assets_dir)),
      clock_(options.clock ? std::move(options.clock) : std::make_unique<engine::RealClock>()),
      open_url_(options.open_url ? std::move(options.open_url) : engine::open_url),
      fixed_frames_(options.fixed_frames),
      guide_(options.guide),
      forced_weather_(std::move(options.weather)),
      farm_zoom_(options.farm_zoom),
      random_(options.seed),
      weather_random_(options.seed ^ 0x9e3779b97f4a7c15ULL),
      console_(console),
      renderer_(renderer),
      audio_(std::make_unique<engine::Audio>(assets_dir_, options.audio_device)),
      registry_(std::make_unique<ResourceRegistry>(assets_dir_, console_)),
      sprite_frames_(assets_dir_),
      get_global_(std::make_unique<GetGlobal>(*clock_)),
      inventorymanager_(std::make_unique<Inventorymanager>(data_dir_, console_, *clock_)),
      saveloadmanager_(std::make_unique<Saveloadmanager>(
          data_dir_, *get_global_, *inventorymanager_, console_, *clock_, build::pass_phrase,
          options.save_cost, Saveloadmanager::Start::key_on_worker, std::move(options.save_key))),
      setting_confiq_global_(make_audio_settings(data_dir_, *audio_, console_, *clock_)),
      music_stream_player_(std::make_unique<MusicStreamPlayer>(*audio_)),
      tree_(this),
      toast_(&tree_.root().add<Toast>()),
      answers_(&tree_.root().add<engine::CanvasLayer>("Answers", 99)) {
  // A problem in the catalog is only reported; the game still starts.
  for (const auto& problem : registry_->check_catalog()) console_.print(problem);
  saveloadmanager_->watch_focus(tree_.focus_changed);
  // The handlers capture this and use toast_, which is set by now. The ties are the last members
  // declared and so the first destroyed, while the save manager and the tree they hang on still
  // exist.
  save_failed_tie_ = saveloadmanager_->save_failed.connect(
      [this] { toast_->show_message("The game could not be saved! Is the disk full?"); });
  fell_back_tie_ = saveloadmanager_->fell_back.connect(
      [this](const std::string& what) { toast_->show_message(what); });
  // What a screen asks for is made ahead the next time it comes (see Renderer).
  screen_pictures_tie_ = tree_.screen_entering.connect(
      [this](engine::Node& screen) { renderer_.note_pictures_for(screen.pictures_name()); });
  // The screen before has left: its pictures (the menu's on the farm) need not stay in memory.
  screen_released_tie_ = tree_.screen_changed.connect([this] { renderer_.release_unused(); });
}

// The body runs before any member is destroyed, so the stores that the save manager refers to are
// still there for this last write.
Game::~Game() {
  // A quit loses nothing the coalescing of the rain's writes still holds.
  if (saveloadmanager_) saveloadmanager_->write_pending();
}

// The node must already be in a tree. The cast relies on the tree's context being a Game, as the
// constructor makes it.
Game& Game::of(const engine::Node& node) {
  assert(node.tree() != nullptr);
  return *static_cast<Game*>(node.tree()->context());
}

void Game::start() { tree_.change_screen(std::make_unique<SplashScreen>()); }

bool Game::open_url(const std::string& url) {
  const bool ok = open_url_(url);
  if (!ok) {
    console_.print("Could not open " + url);
    toast_->show_message("Could not open the page in a web browser");
  }
  return ok;
}

void Game::answer(engine::Vec2 at, std::string text, engine::Color color) {
  answers_->add<FloatingText>(std::move(text), at, color);
}

void Game::puff(engine::Vec2 at, engine::Color color) {
  // With a rate of 0 the particles come from the one burst alone: 10 of them, under the limit of
  // 12. Leaving at 180 against a gravity of 900, one going straight up would turn after 0.2 s, so
  // it is gone soon after its peak.
  burst("Puff", at,
        {.rate = 0.0,
         .lifetime = 0.25,
         .angle_degrees = -90.0f,
         .spread_degrees = 160.0f,
         .speed = 180.0f,
         .speed_jitter = 0.4f,
         .gravity = {0.0f, 900.0f},
         .emission_box = {24.0f, 8.0f},
         .scale_from = 1.0f,
         .scale_to = 0.4f,
         .size = 9.0f,
         .color = color,
         .max_particles = 12},
        10);
}

void Game::splash(engine::Vec2 at) {
  // A drop going straight up at 300 against a gravity of 1400 turns after about 0.21 s and is back
  // at its starting height after about 0.43 s, within its lifetime of 0.5 s. A change to one of
  // the three needs a look at the others.
  burst("Splash", at,
        {.rate = 0.0,
         .lifetime = 0.5,
         .angle_degrees = -90.0f,
         .spread_degrees = 110.0f,
         .speed = 300.0f,
         .speed_jitter = 0.35f,
         .gravity = {0.0f, 1400.0f},
         .emission_box = {20.0f, 6.0f},
         .scale_from = 1.0f,
         .scale_to = 0.5f,
         .size = 14.0f,
         .color = water_color,
         .max_particles = 18},
        16);
}

void Game::fly(std::shared_ptr<engine::Texture> picture, engine::Rect from, engine::Vec2 to) {
  // Without a picture there is nothing to fly, and the call does nothing.
  if (picture) answers_->add<FlyingPicture>(std::move(picture), from, to);
}

void Game::burst(const char* name, engine::Vec2 at, const engine::ParticleSettings& settings,
                 int count) {
  // The emitter is given the frame count rather than a draw from random_, so an effect does not
  // shift the game's own random draws.
  auto& e = answers_->add<engine::ParticleEmitter>(name, settings, tree_.frame_count());
  e.set_position(at);
  // Steady emission is switched off so that only the burst below shows, and the emitter frees
  // itself afterwards; nothing here keeps a pointer to it.
  e.set_emitting(false);
  e.set_free_when_done(true);
  e.burst(count);
}

}  // namespace game
