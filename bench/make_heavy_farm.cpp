// Writes a data folder holding the benchmarks' heavy farm, sealed as the game seals it, for
// runs of the game itself on it (in a window, or headless for its peak memory):
//   make_heavy_farm DIR UNIX_SECONDS
// then: skyacre --data-dir DIR --fake-clock UNIX_SECONDS --weather thunderstorm, StartButton,
// EnterButton.
#include <iostream>
#include <memory>
#include <string>

#include "BuildSettings.h"
#include "Game.h"
#include "HeavyFarmSave.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/render/Renderer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_heavy_farm DIR UNIX_SECONDS\n";
    return 2;
  }
  const double now = std::stod(argv[2]);
  auto renderer = engine::Renderer::create_headless(build::assets_dir);
  engine::Console console(nullptr);
  game::GameOptions options;
  options.data_dir = argv[1];
  options.assets_dir = build::assets_dir;
  options.clock = std::make_unique<engine::FakeClock>(now);
  options.audio_device = engine::AudioDevice::Dummy;
  game::Game game(std::move(options), *renderer, console);
  auto& globals = game.get_global();
  globals.farm_id = "heavy-farm";
  globals.farm_name = "Heavy Farm";
  globals.selected_map = bench::heavy_farm_level;
  globals.create_time = game.clock().local_datetime().date_text();
  game.saveloadmanager().edit_unsaved(
      [&](nlohmann::json& save) { bench::add_heavy_farm(save, globals.farm_id, now); });
  game.saveloadmanager().save_farm_data(globals.farm_id, globals.farm_name,
                                        nlohmann::json::object(), globals.create_time);
  return 0;
}
