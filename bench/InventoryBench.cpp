#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BuildSettings.h"
#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "GUI/TilesInventoryGrid.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "Music/IngameSoundFX.h"
#include "OthersFunction/InGameCoinWallet.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/render/Renderer.h"

namespace {

// A game with the farm interface on a bare screen and every tile slot holding an item.
class Interface {
 public:
  explicit Interface(const char* tag)
      : dir_(std::filesystem::temp_directory_path() /
             (std::string("skyacre-bench-") + tag + "-" + std::to_string(::getpid()))),
        renderer_(engine::Renderer::create_headless(SKYACRE_TEST_ASSETS)) {
    std::filesystem::create_directories(dir_);
    renderer_->set_fonts(build::font_path, build::bold_font_path);
    console_.set_capture(true);
    game::GameOptions options;
    options.data_dir = dir_;
    options.assets_dir = SKYACRE_TEST_ASSETS;
    options.clock = std::make_unique<engine::FakeClock>(1'780'315'200.0);
    options.audio_device = false;
    game_ = std::make_unique<game::Game>(std::move(options), *renderer_, console_);
    auto level = game::map_level::create_interface_only();
    game_->tree().change_screen(std::move(level));
    auto& grid = *game_->tree().find_as<game::TilesInventoryGrid>("TilesInventoryGrid");
    for (int i = 0; i < game::InventoryGrid::slot_count; ++i) {
      auto item = std::make_shared<game::PlacingObjectTiles>();
      item->name = "Tile " + std::to_string(i);
      item->tilestexture = "Tiles/MudTiles.svg";
      grid.tiles_add_item(item, i + 1);
    }
  }
  ~Interface() {
    game_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  engine::SceneTree& tree() { return game_->tree(); }
  engine::Renderer& renderer() { return *renderer_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::Renderer> renderer_;
  engine::Console console_;
  std::unique_ptr<game::Game> game_;
};

// One frame (update and headless draw) of the farm interface: the inventory closed (range 0),
// or open on a full tiles tab (range 1). Five grids of 30 slots run their frame update either way.
void BM_FrameOfTheFarmInterface(benchmark::State& state) {
  Interface ui("inventory-frame");
  if (state.range(0) == 1) ui.tree().find("InventoryLayer")->show();
  for (auto _ : state) {
    ui.tree().frame(1.0 / 60.0);
    ui.tree().draw(ui.renderer());
  }
}
BENCHMARK(BM_FrameOfTheFarmInterface)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A tap on the farm in use mode: the press and release reach every slot of every grid as
// pointer events no control took.
void BM_FarmTapInUseMode(benchmark::State& state) {
  Interface ui("inventory-tap");
  ui.tree().find("InventoryLayer")->show();
  ui.tree().find_as<game::TilesInventoryGrid>("TilesInventoryGrid")->use_pressed();
  const engine::Vec2 at{320.0f, 300.0f};
  for (auto _ : state) {
    ui.tree().dispatch_input(
        engine::InputEvent::make_pointer(engine::PointerEvent::Type::Press, at, true));
    ui.tree().dispatch_input(
        engine::InputEvent::make_pointer(engine::PointerEvent::Type::Release, at));
  }
}
BENCHMARK(BM_FarmTapInUseMode)->Unit(benchmark::kMicrosecond);

}  // namespace
