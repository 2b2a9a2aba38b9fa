#pragma once

#include <memory>

#include "engine/core/Signal.h"
#include "engine/render/Texture.h"
#include "engine/ui/Control.h"

namespace engine {

struct ButtonStyle {
  Color fill = Color::rgb(0x5cb85c);
  Color fill_pressed = Color::rgb(0x3d8b3d);
  Color fill_disabled = Color::rgb(0xb8b8b8);
  Color border = Color::rgb(0x3b2a20);
  Color text = Color::rgb(0xffffff);
  Color focus = Color::rgb(0xffe066);
  float radius = 18.0f;
  float border_width = 3.0f;
  // Depth of the darker lip under the face, in units; the face sinks by it when pressed.
  float lip = 6.0f;
  int font_size = 30;
};

// A pressable control: a styled face with text and an optional icon, or pictures. It acts on
// press-down (the default) or on a completed press (press and release over it). Its tap area is
// its rectangle grown evenly to at least its minimum tap size (a fingertip by default), whatever
// its picture's size.
class Button : public Control {
 public:
  enum class ActionMode { Press, Release };
  // Logical units: about 9 mm of a phone screen 68 mm wide.
  static constexpr Vec2 min_tap_size{88.0f, 88.0f};
  // Units the text and icon keep clear of the face's rim, inside its border.
  static constexpr float text_margin = 8.0f;

  explicit Button(std::string name = {}, std::string text = {}, Rect rect = {});

  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }
  void set_style(const ButtonStyle& style) { style_ = style; }
  ButtonStyle& style() { return style_; }
  void set_icon(std::shared_ptr<Texture> icon) { icon_ = std::move(icon); }
  // Picture buttons: the face is the picture (pressed and disabled fall back to it, tinted).
  void set_textures(std::shared_ptr<Texture> normal, std::shared_ptr<Texture> pressed = nullptr,
                    std::shared_ptr<Texture> disabled = nullptr);
  void set_action_mode(ActionMode mode) { action_mode_ = mode; }
  ActionMode action_mode() const { return action_mode_; }

  bool disabled() const { return disabled_; }
  void set_disabled(bool d) { disabled_ = d; }
  // A selected button keeps a highlight frame (a chosen option).
  bool selected() const { return selected_; }
  void set_selected(bool s) { selected_ = s; }
  // Take the keyboard focus on press, and show it.
  void set_focus_on_press(bool on) { focus_on_press_ = on; }
  bool is_pressing() const { return pressing_; }

  // The rectangle, in global logical units, where a pointer reaches the button.
  Rect tap_rect() const;
  // A button among close neighbours (one above each cell of a field) grows less, so that it
  // does not take the taps meant for the cells beside it.
  void set_min_tap_size(Vec2 size) { tap_size_ = size; }
  bool has_point(Vec2 p) const override { return tap_rect().contains(p); }

  bool gui_input(const InputEvent& event) override;
  bool yields_drag() const override { return true; }
  void pointer_cancelled() override;
  void draw(Renderer& renderer) override;
  std::optional<TextPlacement> text_placement(Renderer& renderer) const override;
  std::optional<std::string> shown_text() const override { return text_; }
  std::string class_name() const override { return "Button"; }

  // The action: on press-down or on a completed press, per the action mode.
  Signal<> pressed;
  Signal<> button_down;
  Signal<> button_up;

 protected:
  void draw_face(Renderer& renderer, Rect r);

 private:
  struct ContentLayout {
    Rect icon;
    Rect text;
  };
  // Where the icon and the text go on the face as it is now (pressed faces sink).
  ContentLayout content_layout(Renderer& renderer) const;

  std::string text_;
  ButtonStyle style_;
  std::shared_ptr<Texture> icon_;
  std::shared_ptr<Texture> tex_normal_;
  std::shared_ptr<Texture> tex_pressed_;
  std::shared_ptr<Texture> tex_disabled_;
  ActionMode action_mode_ = ActionMode::Press;
  Vec2 tap_size_ = min_tap_size;
  bool disabled_ = false;
  bool selected_ = false;
  bool focus_on_press_ = false;
  bool pressing_ = false;
};

}  // namespace engine
