#pragma once

#include <cstddef>

namespace game {

// The five kinds of item; each has one inventory, one file and one grid.
enum class ItemKind { tiles, plants, animals, resources, decorations };

inline constexpr std::size_t item_kind_count = 5;

}  // namespace game
