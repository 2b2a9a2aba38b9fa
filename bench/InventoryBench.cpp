#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "GUI/TilesInventoryGrid.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/Inventorymanager.h"

namespace {

// A game with the farm interface on a bare screen and every tile slot holding an item.
class Interface {
 public:
  Interface() {
    b_.tree().change_screen(game::map_level::create_interface_only());
    auto& grid = *b_.tree().find_as<game::TilesInventoryGrid>("TilesInventoryGrid");
    for (int i = 0; i < game::InventoryGrid::slot_count; ++i) {
      auto item = std::make_shared<game::PlacingObjectTiles>();
      item->name = "Tile " + std::to_string(i);
      item->tilestexture = "Tiles/MudTiles.svg";
      grid.tiles_add_item(item, i + 1);
    }
  }
  engine::SceneTree& tree() { return b_.tree(); }
  void frame() { b_.frame(); }

 private:
  bench::BenchGame b_;
};

// One frame (update and headless draw) of the farm interface: the inventory closed (range 0),
// or open on a full tiles tab (range 1). Five grids of 30 slots run their frame update either way.
void BM_FrameOfTheFarmInterface(benchmark::State& state) {
  Interface ui;
  if (state.range(0) == 1) ui.tree().find("InventoryLayer")->show();
  for (auto _ : state) ui.frame();
}
BENCHMARK(BM_FrameOfTheFarmInterface)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A tap on the farm in use mode: the press and release reach every slot of every grid as
// pointer events no control took.
void BM_FarmTapInUseMode(benchmark::State& state) {
  Interface ui;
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

// Entering a farm whose plant file holds 10,000 records of the 19 plant items, of 50 pieces each
// (range 50: the grid fill merges them into 19 stacks and writes the file once) or of 99999 each
// (range 99999: 30 records fill every slot, the rest are kept in a copy of the file).
void BM_GridFillOf10000Records(benchmark::State& state) {
  bench::BenchGame b;
  std::vector<std::string> plants;
  for (const std::string& path : b.game().registry().catalog_paths())
    if (path.rfind("Catalog/Plants/", 0) == 0) plants.push_back(path);
  std::vector<game::InventoryRecord> records;
  for (std::size_t i = 0; i < 10'000; ++i)
    records.push_back({"", "", state.range(0), plants[i % plants.size()], 50});
  for (auto _ : state) {
    b.game().inventorymanager().shared_plant_inventory = records;
    b.tree().change_screen(game::map_level::create_interface_only());
    b.tree().frame(1.0 / 60.0);
  }
  state.counters["records"] = static_cast<double>(records.size());
}
BENCHMARK(BM_GridFillOf10000Records)->Arg(50)->Arg(99999)->Unit(benchmark::kMillisecond);

}  // namespace
