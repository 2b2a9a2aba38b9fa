#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"

namespace game::theme {

inline constexpr engine::Color text_dark = engine::Color::rgb(0x3b2a20);
inline constexpr engine::Color cream = engine::Color::rgb(0xfff4dc);
inline constexpr engine::Color wood = engine::Color::rgb(0xc98b4e);
inline constexpr engine::Color wood_dark = engine::Color::rgb(0x8a5a2e);
inline constexpr engine::Color gold = engine::Color::rgb(0xf6c443);
// An animal's answer to a pat.
inline constexpr engine::Color heart_pink = engine::Color::rgb(0xf26d8d);
inline constexpr engine::Color shade = engine::Color{20, 30, 50, 140};
// The floating answers of a payment and an income.
inline constexpr engine::Color coins_spent = engine::Color::rgb(0xc0392b);
inline constexpr engine::Color coins_earned = engine::Color::rgb(0x2e8b3a);

// The game's button faces.
engine::ButtonStyle green_button(int font_size = 34);
engine::ButtonStyle blue_button(int font_size = 34);
engine::ButtonStyle red_button(int font_size = 34);
engine::ButtonStyle gold_button(int font_size = 34);
engine::ButtonStyle wood_button(int font_size = 34);

// One button of a screen's table of buttons: its node name, text, icon picture and place.
struct ButtonEntry {
  const char* name;
  const char* text;
  const char* icon;
  engine::ButtonStyle style;
  engine::Rect rect;
};

// Adds the button an entry describes to `parent` (which owns it) and returns it, without its
// icon: a node is built before it can reach the renderer.
engine::Button& add_button(engine::Node& parent, const ButtonEntry& entry);

// The same for a whole table, in order.
template <std::size_t N>
std::array<engine::Button*, N> add_buttons(engine::Node& parent,
                                           const std::array<ButtonEntry, N>& entries) {
  std::array<engine::Button*, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = &add_button(parent, entries[i]);
  return out;
}

// Gives the buttons of a table their icons; from ready(), once the renderer is reachable.
template <std::size_t N>
void set_icons(engine::Renderer& renderer, const std::array<engine::Button*, N>& buttons,
               const std::array<ButtonEntry, N>& entries) {
  for (std::size_t i = 0; i < N; ++i) buttons[i]->set_icon(renderer.texture(entries[i].icon));
}

}  // namespace game::theme
