#pragma once

#include <cstdint>

// The collision categories of the farm's bodies. The level's solid tiles and its border are
// the world; animals and pickups meet the world only, never one another.
namespace game::physics_layers {

inline constexpr std::uint16_t world = 0x0001;
inline constexpr std::uint16_t animals = 0x0002;
inline constexpr std::uint16_t pickups = 0x0004;

}  // namespace game::physics_layers
