#pragma once

#include "engine/core/Node.h"

namespace engine {

// A rectangle of the interface that takes pointer events. Its position is its top-left corner.
class Control : public Node {
 public:
  // Stop: takes pointer events over it even when it does nothing with them. Pass: lets the ones
  // it does not take go to what lies behind. Ignore: never sees them.
  enum class MouseFilter { Stop, Pass, Ignore };

  explicit Control(std::string name = {}, Vec2 size = {});

  Vec2 size() const { return size_; }
  void set_size(Vec2 s) { size_ = s; }
  void set_rect(Rect r) {
    set_position(r.position());
    size_ = r.size();
  }
  // The rectangle in global logical units.
  Rect rect() const;
  MouseFilter mouse_filter() const { return mouse_filter_; }
  void set_mouse_filter(MouseFilter f) { mouse_filter_ = f; }

  // Keyboard focus; a focused control shows it and takes keys first.
  void grab_focus();
  void release_focus();
  bool has_focus() const;

  bool is_control() const override { return mouse_filter_ != MouseFilter::Ignore; }
  bool has_point(Vec2 p) const override { return rect().contains(p); }
  bool stops_pointer() const override { return mouse_filter_ == MouseFilter::Stop; }
  std::optional<Rect> screen_rect() const override { return rect(); }
  std::string class_name() const override { return "Control"; }

 private:
  Vec2 size_;
  MouseFilter mouse_filter_ = MouseFilter::Pass;
};

}  // namespace engine
