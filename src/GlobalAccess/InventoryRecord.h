#pragma once

#include <cstdint>
#include <string>

namespace game {

// One stack of a shared inventory, as its file keeps it.
struct InventoryRecord {
  // Asset path of the stack's icon.
  std::string icon;
  // Written for reference, never read back by the grids.
  std::string name;
  std::int64_t quantity = 0;
  // Load path of the item definition; it identifies the item.
  std::string resource_path;
  // Grams; kept in the plant and resource files only.
  std::int64_t weight = 0;

  bool operator==(const InventoryRecord&) const = default;
};

}  // namespace game
