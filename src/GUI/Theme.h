#pragma once

#include "engine/core/Geometry.h"
#include "engine/ui/Button.h"

namespace game::theme {

inline constexpr engine::Color text_dark = engine::Color::rgb(0x3b2a20);
inline constexpr engine::Color cream = engine::Color::rgb(0xfff4dc);
inline constexpr engine::Color wood = engine::Color::rgb(0xc98b4e);
inline constexpr engine::Color wood_dark = engine::Color::rgb(0x8a5a2e);
inline constexpr engine::Color gold = engine::Color::rgb(0xf6c443);
inline constexpr engine::Color shade = engine::Color{20, 30, 50, 140};

// The game's button faces.
engine::ButtonStyle green_button(int font_size = 34);
engine::ButtonStyle blue_button(int font_size = 34);
engine::ButtonStyle red_button(int font_size = 34);
engine::ButtonStyle gold_button(int font_size = 34);
engine::ButtonStyle wood_button(int font_size = 34);

}  // namespace game::theme
