#pragma once

#include <stdlib.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "Game.h"
#include "GameLevel/CellPos.h"
#include "GameLevel/map_level.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TileMap.h"

namespace bench {

// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder final {
 public:
  TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "skyacre-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// 21:00 local time on a winter day: night on the farm, its lights on.
inline double nine_in_the_evening() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 15;
  t.tm_hour = 21;
  t.tm_isdst = -1;
  return static_cast<double>(std::mktime(&t));
}

// A save of five farms with `records_per_kind` records of each kind, shaped as the placers write
// them (594 KB sealed at 200).
inline void fill_farms(nlohmann::json& save_data, int records_per_kind) {
  using nlohmann::json;
  constexpr int farms = 5;
  for (int f = 0; f < farms; ++f) {
    const std::string id = "farm_" + std::to_string(1'780'315'200 + f);
    save_data["farms"].push_back({{"farm_id", id},
                                  {"farm_name", "Farm " + std::to_string(f)},
                                  {"farm_specific_data", json::object()},
                                  {"selected_map_path", "Levels/OceanView.tmj"},
                                  {"create_time", "2026-06-01"}});
    for (int i = 0; i < records_per_kind; ++i) {
      const std::string cell = game::CellPos{i % 20, i / 20}.text();
      const std::string n = std::to_string(i);
      save_data["block_tiles"][id].push_back({{"position", cell},
                                              {"quantity", 40},
                                              {"tile_layer_index", 1},
                                              {"terrain_set_index", 0},
                                              {"terrain_index", 0},
                                              {"type", "Mud Tiles"}});
      save_data["crops"][id].push_back({{"position", cell},
                                        {"statsplants", "Catalog/Plants/CarrotSeed.json"},
                                        {"planted_time", 1'780'315'200.25},
                                        {"water", 73.5}});
      save_data["animals"][id].push_back({{"id", "Chicken_" + n},
                                          {"position", cell},
                                          {"animalstats", "Catalog/Animals/Chicken.json"},
                                          {"hunger", 64.0},
                                          {"happiness", 81.0},
                                          {"age", 3.5},
                                          {"last_update", 1'780'315'200.0}});
      save_data["feeds"][id].push_back({{"id", "Coops Feed_" + n},
                                        {"position", cell},
                                        {"feedstats", "Catalog/Feed/CoopsFeed.json"},
                                        {"type", "Coops Feed"},
                                        {"placed_time", 1'780'315'200.0}});
      save_data["decorations"][id].push_back(
          {{"position", cell}, {"statsdecorations", "Catalog/Decorations/LampPost.json"}});
    }
  }
}

// What a benchmark may change of the start-up below.
struct BenchSetup {
  std::uint64_t seed = 1;
  double clock_start = 1'780'315'200.0;
  // Empty: each weather draw picks by the seeded random source.
  std::string weather;
  // None: a folder of its own, removed at the end.
  std::optional<std::filesystem::path> data_dir;
  // None: pictures are rasterised anew.
  std::optional<std::filesystem::path> cache_dir;
  // The smallest, so that sealing stays out of the figures unless a benchmark asks for it.
  engine::Argon2Cost save_cost = engine::Argon2Cost::minimum();
  // As headless runs have them; false as in a window, where the loading panel's frames do not
  // wait for its worker.
  bool fixed_frames = true;
  // Null: the headless renderer; else the game draws into this window.
  SDL_Window* window = nullptr;
};

// The start-up of a headless run, as main makes it: a renderer with the game's fonts, a data
// folder, a fake clock, fixed frames, SDL's dummy sound driver; console lines are kept, not
// printed.
class BenchGame final {
 public:
  explicit BenchGame(BenchSetup setup = {})
      : renderer_(setup.window != nullptr
                      ? engine::Renderer::create_for_window(setup.window, build::assets_dir,
                                                            std::move(setup.cache_dir))
                      : engine::Renderer::create_headless(build::assets_dir,
                                                          std::move(setup.cache_dir))) {
    renderer_->set_fonts(build::font_path, build::bold_font_path);
    console_.set_capture(true);
    game::GameOptions options;
    options.data_dir = setup.data_dir.value_or(dir_.path());
    options.assets_dir = build::assets_dir;
    options.seed = setup.seed;
    auto clock = std::make_unique<engine::FakeClock>(setup.clock_start);
    clock_ = clock.get();
    options.clock = std::move(clock);
    options.weather = setup.weather;
    // The whole level on the frame: the figures stay comparable with earlier ones.
    options.farm_zoom = 1.0f;
    options.audio_device = engine::AudioDevice::Dummy;
    options.save_cost = setup.save_cost;
    options.fixed_frames = setup.fixed_frames;
    options.guide = false;
    game_ = std::make_unique<game::Game>(std::move(options), *renderer_, console_);
  }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  game::Game& game() { return *game_; }
  engine::SceneTree& tree() { return game_->tree(); }
  engine::Renderer& renderer() { return *renderer_; }
  engine::Console& console() { return console_; }
  engine::FakeClock& clock() { return *clock_; }

  // One whole frame, update and headless draw.
  void frame() {
    game_->tree().frame(1.0 / 60.0);
    game_->tree().draw(*renderer_);
  }
  // One frame with the clock moved on as much: what grows, dries or ages in wall-clock time does.
  void timed_frame(bool draw) {
    clock_->advance(1.0 / 60.0);
    game_->tree().frame(1.0 / 60.0);
    if (draw) game_->tree().draw(*renderer_);
  }

  // Opens the level at `level_path` for `farm_id` with mud painted on `mud`, its placers restoring
  // whatever records the container holds for the farm. False (and `error`) when it does not load.
  bool enter_farm(const char* level_path, const std::string& farm_id,
                  const std::vector<engine::Cell>& mud, std::string& error) {
    game_->get_global().farm_id = farm_id;
    auto level = game::map_level::load(build::assets_dir, level_path, *renderer_, error);
    if (!level) return false;
    level->tile_map().paint_terrain(1, mud, 0, 0);
    game_->tree().change_screen(std::move(level));
    return true;
  }

 private:
  TempFolder dir_;
  std::unique_ptr<engine::Renderer> renderer_;
  engine::Console console_;
  engine::FakeClock* clock_ = nullptr;
  std::unique_ptr<game::Game> game_;
};

}  // namespace bench
