#pragma once

#include <vector>

#include "engine/core/Node.h"

namespace engine {

class Renderer;

// Where a control's text lies when drawn: one rectangle per line, and the room they must stay
// inside (global logical units).
struct TextPlacement {
  std::vector<Rect> lines;
  Rect room;
};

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

  // `node` as a control that sees pointer events (its filter is not Ignore), or null.
  static Control* taking_pointer(Node* node);

  // The interface hooks; the tree routes pointer, key and text events through them.
  // True when a pointer at `p` (logical units) is over this control's interactive area.
  virtual bool has_point(Vec2 p) const { return rect().contains(p); }
  // True when an event at this control ends the search even if gui_input did not take it.
  virtual bool stops_pointer() const { return mouse_filter_ == MouseFilter::Stop; }
  virtual bool gui_input(const InputEvent& /*event*/) { return false; }
  // A finger that lands on a button inside a scrolling list and then travels is scrolling the
  // list, not pressing the button: the tree hands such a drag from a control that yields it to
  // the nearest ancestor that takes it, and tells the control its press was cancelled.
  virtual bool yields_drag() const { return false; }
  virtual bool takes_yielded_drag() const { return false; }
  virtual void pointer_cancelled() {}
  // Called when the control lost the keyboard focus.
  virtual void focus_lost() {}
  // True for a text entry: while it has the focus, the platform sends text (and shows the
  // on-screen keyboard where there is one).
  virtual bool wants_text_input() const { return false; }
  // Where the text lands as the control draws it now, measured with the renderer's fonts; none
  // for a control that draws no text. Layout checks compare it with the room and the neighbours.
  virtual std::optional<TextPlacement> text_placement(Renderer& /*renderer*/) const {
    return std::nullopt;
  }

  std::optional<Rect> screen_rect() const override { return rect(); }
  std::string class_name() const override { return "Control"; }

 private:
  Vec2 size_;
  MouseFilter mouse_filter_ = MouseFilter::Pass;
};

}  // namespace engine
