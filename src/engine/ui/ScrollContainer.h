#pragma once

#include "engine/ui/Control.h"

namespace engine {

// A window onto a taller child (its content, the first control child): dragging on the
// container's own area or on its bar, or the mouse wheel over it, scrolls the content. The window
// cuts what it holds: a cell partly scrolled out is drawn and pressed only inside it, and cells
// wholly outside are hidden. The content's own direct children are the cells.
class ScrollContainer : public Control {
 public:
  explicit ScrollContainer(std::string name = {}, Rect rect = {});

  // Units the content is moved up, from 0 to max_scroll().
  float scroll() const { return scroll_; }
  void set_scroll(float y);
  float max_scroll() const;
  // Scrolls the least distance that brings `cell` (a descendant) wholly into view.
  void ensure_visible(const Control& cell);

  // Places the content and shows or hides its cells; runs every frame too.
  void update_view();

  bool gui_input(const InputEvent& event) override;
  bool takes_yielded_drag() const override { return max_scroll() > 0.0f; }
  void ready() override { update_view(); }
  void process(double /*dt*/) override { update_view(); }
  void draw(Renderer& renderer) override;
  std::optional<Rect> clips_children() const override { return rect(); }
  std::string class_name() const override { return "ScrollContainer"; }

  static constexpr float bar_width = 10.0f;

 private:
  Control* content() const;

  float scroll_ = 0.0f;
  bool dragging_ = false;
  float drag_from_y_ = 0.0f;
  float drag_from_scroll_ = 0.0f;
};

}  // namespace engine
