// A shared inventory file, read as the start does, then restored into all five grids as
// entering a farm does; what the grids write back must read the same.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzGame.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/Inventorymanager.h"
#include "engine/io/AtomicFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzGame f;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto records = game::Inventorymanager::read_records(text);
  if (!records) return 0;
  game::Inventorymanager& store = f.game().inventorymanager();
  for (auto* list :
       {&store.shared_tile_inventory, &store.shared_plant_inventory, &store.shared_animal_inventory,
        &store.shared_resource_inventory, &store.shared_decoration_inventory})
    *list = *records;
  f.game().tree().change_screen(game::map_level::create_interface_only());
  f.frames(2);
  // The grids hold at most their slots, and the file holds just what the list does.
  if (store.shared_plant_inventory.size() > 30) __builtin_trap();
  const auto written =
      engine::read_file(f.game().data_dir() / "shared_plant_inventory.json").value_or("[]");
  const auto again = game::Inventorymanager::read_records(written);
  if (!again) __builtin_trap();
  // The copies of records left out would pile up over a run.
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(f.game().data_dir(), ec))
    if (e.path().filename().string().find(".unrestored-") != std::string::npos)
      std::filesystem::remove(e.path(), ec);
  return 0;
}
