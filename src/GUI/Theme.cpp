/*
 * Builds the button looks that screens can share and turns table entries into buttons. Each colour
 * function hands a fill and a lip to one helper, which makes the lip the fill of the pressed
 * state; only gold goes on to change the text colour as well.
 */
#include "GUI/Theme.h"

namespace game::theme {
namespace {

engine::ButtonStyle face(std::uint32_t fill, std::uint32_t lip, int font_size) {
  engine::ButtonStyle s;
  s.fill = engine::Color::rgb(fill);
  s.fill_pressed = engine::Color::rgb(lip);
  s.font_size = font_size;
  return s;
}

}  // namespace

engine::ButtonStyle green_button(int font_size) { return face(0x5cb85c, 0x3d8b3d, font_size); }
engine::ButtonStyle blue_button(int font_size) { return face(0x4a9fe0, 0x2f6fa8, font_size); }
engine::ButtonStyle red_button(int font_size) { return face(0xe4574b, 0xb23a31, font_size); }
engine::ButtonStyle wood_button(int font_size) { return face(0xc98b4e, 0x8a5a2e, font_size); }

engine::ButtonStyle gold_button(int font_size) {
  engine::ButtonStyle s = face(0xf6c443, 0xd9982a, font_size);
  s.text = text_dark;
  return s;
}

engine::Button& add_button(engine::Node& parent, const ButtonEntry& entry) {
  auto& b = parent.add<engine::Button>(entry.name, entry.text, entry.rect);
  b.set_style(entry.style);
  return b;
}

}  // namespace game::theme
