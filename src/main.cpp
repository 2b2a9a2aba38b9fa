// The program: parses the command line, opens the platform, builds the game and runs it.
#include <algorithm>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "BuildSettings.h"
#include "CustomResourceScripts/CatalogSheet.h"
#include "CustomResourceScripts/CatalogValidator.h"
#include "Game.h"
#include "GameLevel/LevelPreview.h"
#include "GlobalAccess/DumpSave.h"
#include "SplashScreen/SplashScreen.h"
#include "WeatherSystem/WeatherSystem.h"
#include "engine/app/App.h"
#include "engine/app/CommandLine.h"
#include "engine/io/DataDir.h"
#include "engine/render/PicturesAhead.h"

#ifdef __EMSCRIPTEN__
// For the browser tests: the save as --dump-save prints it, in Module.dumped (apart from the
// console, where the game's threads print too).
extern "C" EMSCRIPTEN_KEEPALIVE int skyacre_dump_save() {
  std::ostringstream text;
  engine::Console console(&text);
  const auto data_dir = engine::default_data_dir();
  const int status = data_dir ? game::dump_save(*data_dir, console) : 1;
  EM_ASM(Module.dumped = UTF8ToString($0);, text.str().c_str());
  return status;
}
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto cl = engine::CommandLine::parse(args, error);
  if (!cl) {
    std::cerr << "skyacre: " << error << '\n';
    return 2;
  }
  if (cl->help) {
    std::cout << engine::CommandLine::usage();
    return 0;
  }
  const auto& weathers = game::WeatherSystem::default_weather_types;
  if (cl->weather && std::find(weathers.begin(), weathers.end(), *cl->weather) == weathers.end()) {
    std::cerr << "skyacre: --weather takes clear, windy, raining or thunderstorm, not "
              << *cl->weather << '\n';
    return 2;
  }
  engine::Console console;
  if (cl->validate) return game::validate_catalog(build::assets_dir, console);

  std::filesystem::path data_dir;
  if (cl->data_dir) {
    data_dir = *cl->data_dir;
  } else if (auto found = engine::default_data_dir()) {
    data_dir = *found;
  } else {
    std::cerr << "skyacre: cannot find a folder for the game's files; use --data-dir DIR\n";
    return 1;
  }
  if (cl->dump_save) return game::dump_save(data_dir, console);
  if (!engine::ensure_dir(data_dir)) {
    std::cerr << "skyacre: cannot create the data folder " << data_dir << '\n';
    return 1;
  }

  game::GameOptions options;
  // Argon2's 64 MiB come and go while the window and its renderer are made, not on top of them.
  if (!cl->catalog_sheet)
    options.save_key = game::Saveloadmanager::derive_keys_on_worker(data_dir, build::pass_phrase,
                                                                    options.save_cost);

  const bool headless = cl->headless || cl->catalog_sheet.has_value();
  // Without a cache folder the pictures are only rasterised anew each run.
  const auto cache_dir = cl->cache_dir ? std::optional<std::filesystem::path>(*cl->cache_dir)
                                       : engine::default_cache_dir();
  // The splash's pictures are made while the window opens: before its renderer exists, and kept
  // to the end for the cache copies it writes. The page's canvas is there at once: nothing to
  // wait for, and no worker of the browser's pool is taken for it.
  std::optional<engine::PicturesAhead> first_pictures;
#ifndef __EMSCRIPTEN__
  if (!cl->level && !cl->catalog_sheet)
    first_pictures.emplace(build::assets_dir, cache_dir, game::SplashScreen::pictures());
#endif
  auto app = engine::App::open(headless, build::assets_dir, cache_dir, error);
  if (!app) {
    std::cerr << error << '\n';
    return 1;
  }
  if (first_pictures) app->renderer().adopt(first_pictures->take());
  app->renderer().set_fonts(build::font_path, build::bold_font_path);
  if (cl->catalog_sheet)
    return game::draw_catalog_sheet(build::assets_dir, *cl->catalog_sheet, app->renderer());

  options.data_dir = data_dir;
  options.assets_dir = build::assets_dir;
  options.seed = cl->seed.value_or(std::random_device{}());
  if (cl->weather) options.weather = *cl->weather;
  options.guide = !cl->no_guide;
  options.farm_zoom = cl->zoom;
  // A headless run has no sound device: the silent dummy driver keeps every sound rule running.
  options.audio_device = headless ? engine::AudioDevice::Dummy : engine::AudioDevice::System;
  options.fixed_frames = headless;
  engine::FakeClock* fake_clock = nullptr;
  if (cl->fake_clock) {
    auto clock = std::make_unique<engine::FakeClock>(*cl->fake_clock);
    fake_clock = clock.get();
    options.clock = std::move(clock);
  }
  game::Game game(std::move(options), app->renderer(), console);
  if (cl->level) {
    if (!game::open_level_preview(game, *cl->level, error)) {
      std::cerr << "skyacre: " << error << '\n';
      return 1;
    }
  } else {
    game.start();
  }

  engine::RunOptions run;
  run.frames = cl->frames;
  if (cl->script) run.script = *cl->script;
  if (cl->screenshot) run.screenshot = *cl->screenshot;
  run.fake_clock = fake_clock;
  return app->run(game.tree(), console, run);
}
