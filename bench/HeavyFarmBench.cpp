// The heaviest farm the game has parts for: 400 painted tiles, 200 growing plants and 50 walking
// animals on Nature Field, with the inventory closed or open over it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Animals/AnimalAbstract.h"
#include "BuildSettings.h"
#include "CustomResourceScripts/PlacingAnimal.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "OthersFunction/AnimalsPlacing.h"
#include "OthersFunction/CropRecord.h"
#include "Plants/PlantsAbstract.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TileMap.h"

namespace {

constexpr double start_time = 1'780'315'200.0;
constexpr const char* farm = "bench-farm";
constexpr const char* subtypes[] = {"Chicken", "Duck", "Pig", "Goat", "Sheep", "Cow"};

// Mud on rows 10 to 29 (400 cells), a pumpkin on each cell of its top ten rows (hours a stage,
// well watered: none matures or dies while measured), and 50 animals dropped onto it and left to
// settle and wander for two seconds.
class HeavyFarm {
 public:
  HeavyFarm()
      : data_dir_(std::filesystem::temp_directory_path() /
                  ("skyacre-bench-heavy-" + std::to_string(::getpid()))),
        renderer_(engine::Renderer::create_headless(SKYACRE_TEST_ASSETS)) {
    std::filesystem::create_directories(data_dir_);
    renderer_->set_fonts(build::font_path, build::bold_font_path);
    game::GameOptions options;
    options.data_dir = data_dir_;
    options.assets_dir = SKYACRE_TEST_ASSETS;
    options.seed = 3;
    auto clock = std::make_unique<engine::FakeClock>(start_time);
    clock_ = clock.get();
    options.clock = std::move(clock);
    options.audio_device = engine::AudioDevice::Dummy;
    options.save_cost = engine::Argon2Cost::minimum();
    game_ = std::make_unique<game::Game>(std::move(options), *renderer_, console_);
    game_->get_global().farm_id = farm;
    nlohmann::json crops = nlohmann::json::array();
    for (int y = 10; y < 30; ++y)
      for (int x = 0; x < 20; ++x) {
        mud_.push_back({x, y});
        if (y < 20)
          crops.push_back(game::CropRecord{.position = {x, y},
                                           .statsplants = "Catalog/Plants/PumpkinSeed.json",
                                           .hydration = 100.0,
                                           .planting_time = start_time,
                                           .last_hydration_time = start_time,
                                           .type = "Vegetables"}
                              .to_json());
      }
    game_->saveloadmanager().edit_unsaved(
        [&](nlohmann::json& c) { c["crops"][farm] = std::move(crops); });
  }
  ~HeavyFarm() {
    game_.reset();
    std::filesystem::remove_all(data_dir_);
  }

  bool enter(std::string& error) {
    auto level = game::map_level::load(SKYACRE_TEST_ASSETS, "GameLevel/Levels/NatureField.tmj",
                                       *renderer_, error);
    if (!level) return false;
    level->tile_map().paint_terrain(1, mud_, 0, 0);
    game_->tree().change_screen(std::move(level));
    frame(false);
    std::vector<std::shared_ptr<game::PlacingAnimal>> kinds;
    for (const char* s : subtypes) {
      kinds.push_back(game_->registry().load_as<game::PlacingAnimal>(
          std::string("Catalog/Animals/") + s + ".json"));
      kinds.back()->quantity = 50;
    }
    auto& placer = game::map_level::of(*game_->tree().current_screen()).animals_placing();
    for (int i = 0; i < 50; ++i) {
      const engine::Vec2 at{16.0f + 32.0f * static_cast<float>(i % 20),
                            100.0f + 64.0f * static_cast<float>(i / 20)};
      game_->tree().dispatch_input(
          engine::InputEvent::make_pointer(engine::PointerEvent::Type::Motion, at));
      placer.place_animals(kinds[static_cast<std::size_t>(i) % kinds.size()]);
      placer.animal_just_placed = false;
    }
    for (int i = 0; i < 120; ++i) frame(false);
    return true;
  }
  void frame(bool draw) {
    clock_->advance(1.0 / 60.0);
    game_->tree().frame(1.0 / 60.0);
    if (draw) game_->tree().draw(*renderer_);
  }
  void open_inventory() { game_->tree().find("InventoryLayer")->show(); }
  std::size_t count(const char* group) { return game_->tree().group(group).size(); }

 private:
  std::filesystem::path data_dir_;
  std::unique_ptr<engine::Renderer> renderer_;
  // Lines go nowhere: the restore's lines would measure the terminal.
  engine::Console console_{nullptr};
  engine::FakeClock* clock_ = nullptr;
  std::unique_ptr<game::Game> game_;
  std::vector<engine::Cell> mud_;
};

// One frame: update and physics alone (0, 0), with the headless draw (0, 1), and with the
// inventory open over the farm and drawn (1, 1).
void BM_FrameOfHeavyFarm(benchmark::State& state) {
  HeavyFarm heavy;
  std::string error;
  if (!heavy.enter(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (state.range(0) == 1) heavy.open_inventory();
  const bool draw = state.range(1) == 1;
  for (auto _ : state) heavy.frame(draw);
  state.counters["plants"] = static_cast<double>(heavy.count(game::PlantsAbstract::group));
  state.counters["animals"] = static_cast<double>(heavy.count(game::AnimalAbstract::group));
}
BENCHMARK(BM_FrameOfHeavyFarm)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
