#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace game {

// The kinds of item; each has one inventory, one file and one grid.
enum class ItemKind { tiles, plants, animals, resources, decorations };

inline constexpr std::size_t item_kind_count = 5;

struct KindRegistration;

// Each kind's one registration, defined beside its item definition.
const KindRegistration& tiles_kind();
const KindRegistration& plants_kind();
const KindRegistration& animals_kind();
const KindRegistration& resources_kind();
const KindRegistration& decorations_kind();

// Every kind the game has, in ItemKind's order: the one list the store, the catalog, the
// inventory screen and the shop walk.
inline std::span<const KindRegistration* const> item_kinds() {
  static const std::array<const KindRegistration*, item_kind_count> kinds = {
      &tiles_kind(), &plants_kind(), &animals_kind(), &resources_kind(), &decorations_kind()};
  return kinds;
}

}  // namespace game
