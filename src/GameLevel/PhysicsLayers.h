#pragma once

#include <cstdint>

// The collision categories of the farm's bodies. The level's solid tiles and its border are
// the world; animals, pickups and feed meet the world only, never one another, except that an
// animal's box is felt by the touch area of a feed.
namespace game::physics_layers {

inline constexpr std::uint16_t world = 0x0001;
inline constexpr std::uint16_t animals = 0x0002;
inline constexpr std::uint16_t pickups = 0x0004;
inline constexpr std::uint16_t feeds = 0x0008;
inline constexpr std::uint16_t feed_touch = 0x0010;

}  // namespace game::physics_layers
