#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GUI/WheelOption.h"
#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace game {

// A ring of option pictures around a centre picture. Every frame it marks the option under the
// pointer (`selection`: -1 none, 0 the centre, 1 to n - 1 the ring sectors counter-clockwise from
// the rightward direction); a press in the ring chooses the marked option. It draws around the
// centre of its rectangle, which is 2 x outer_radius square.
class SelectionWheel final : public engine::Control {
 public:
  SelectionWheel(std::string name, engine::Vec2 center, int outer_radius);

  engine::Color bg_color = engine::Color::rgb(0xfff4dc, 235);
  engine::Color line_color = engine::Color::rgb(0x8a5a2e);
  engine::Color highlight_color = engine::Color::rgb(0xf6c443);
  int outer_radius = 0;
  int inner_radius = 64;
  int line_width = 4;
  // Units across an option picture.
  float option_size = 32.0f;
  std::vector<WheelOption> options;
  std::shared_ptr<engine::Texture> background_texture;
  int selection = -1;

  // The selection for a pointer `offset` from the centre (y downwards), with n options.
  static int selection_at(engine::Vec2 offset, int inner_radius, int outer_radius, int n);
  // Marks the option under a pointer at `global` (logical units).
  void update_selection(engine::Vec2 global);

  // The chosen option's name, after its trace line.
  engine::Signal<const std::string&> option_chosen;

  void process(double dt) override;
  bool gui_input(const engine::InputEvent& event) override;
  bool unhandled_input(const engine::InputEvent& event) override;
  bool has_point(engine::Vec2 p) const override;
  void draw(engine::Renderer& renderer) override;
  std::string class_name() const override { return "SelectionWheel"; }

 private:
  engine::Vec2 center() const;
  void draw_option(engine::Renderer& renderer, const WheelOption& option, engine::Vec2 at) const;

  engine::Vec2 pointer_{-1.0e6f, -1.0e6f};
};

}  // namespace game
