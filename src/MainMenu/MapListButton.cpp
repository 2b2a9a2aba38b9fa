#include "MainMenu/MapListButton.h"

#include "Game.h"
#include "engine/render/Renderer.h"

namespace game {

MapListButton::MapListButton(std::string name, std::string map_type, std::string level,
                             engine::Rect rect)
    : engine::Button(std::move(name), "", rect),
      map_type_(std::move(map_type)),
      level_(std::move(level)) {
  set_action_mode(ActionMode::Release);
}

void MapListButton::ready() {
  engine::Renderer& r = Game::of(*this).renderer();
  std::string picture;
  for (const char c : map_type_)
    if (c != ' ') picture += c;
  set_textures(r.texture_sized("UI/Maps/" + picture + ".svg", static_cast<int>(size().x),
                               static_cast<int>(size().y)));
  frame_ = r.texture_sized("UI/Maps/MapSelected.svg", static_cast<int>(size().x) + 10,
                           static_cast<int>(size().y) + 10);
  badge_ = r.texture_sized("UI/Icons/Check.svg", 52, 52);
  press_tie_ = pressed.connect([this] {
    const std::string level = level_;
    map_level_selected.emit(level);
  });
}

void MapListButton::draw(engine::Renderer& renderer) {
  const engine::Rect r = rect();
  // The frame is drawn under the postcard, which sits 5 units inside it.
  if (selected() && frame_) renderer.draw_texture(*frame_, {r.x - 5, r.y - 5, r.w + 10, r.h + 10});
  draw_face(renderer, r);
  // A tick on the corner too, so the choice reads at a glance on a small screen.
  if (selected() && badge_) renderer.draw_texture(*badge_, {r.x + r.w - 44, r.y - 14, 52, 52});
}

}  // namespace game
