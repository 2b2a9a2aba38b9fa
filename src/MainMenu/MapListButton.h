#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/Button.h"

namespace game {

// A postcard of one map in the create view. It carries the map's level (its load path) and its
// type, acts on a completed press, and wears a gold frame while it is the chosen map.
class MapListButton final : public engine::Button {
 public:
  MapListButton(std::string name, std::string map_type, std::string level, engine::Rect rect);

  const std::string& map_type() const { return map_type_; }
  const std::string& level() const { return level_; }

  void ready() override;
  void draw(engine::Renderer& renderer) override;
  std::string class_name() const override { return "MapListButton"; }

  // On a completed press, with the button's level.
  engine::Signal<const std::string&> map_level_selected;

 private:
  std::string map_type_;
  std::string level_;
  std::shared_ptr<engine::Texture> frame_;
  std::shared_ptr<engine::Texture> badge_;
  engine::Connection press_tie_;
};

}  // namespace game
