#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Panel.h"

namespace game {

// The board both settings screens show: a shade over the whole screen (so nothing behind it
// takes a press), the wooden board, the title "Settings", a volume slider per bus, the guide's
// switch ("GuideButton": on starts the guided first loop again, off puts it away), the Apply
// button and a close button ("CloseButton", at the board's corner, that does what Apply does).
// Each screen names the shade, board and title its own way and adds its own buttons below Apply;
// the board itself takes no pointer events.
class VolumeSettingsBoard final : public engine::Control {
 public:
  struct Names {
    const char* shade;
    const char* board;
    const char* title;
  };
  // The second row of the board, below Apply, for the screen's own buttons.
  static constexpr float second_row_y = 930.0f;

  explicit VolumeSettingsBoard(const Names& names);

  engine::Button& apply_button() const { return *apply_; }
  engine::Button& guide_button() const { return *guide_; }
  engine::Button& close_button() const { return *close_; }

  // Loads the board's picture and the Apply icon; the guide's switch shows its state.
  void ready() override;
  std::string class_name() const override { return "VolumeSettingsBoard"; }

 private:
  engine::Panel* board_;
  engine::Button* apply_;
  engine::Button* guide_;
  engine::Connection guide_tie_;

  void toggle_guide();
  void show_guide_state();
  engine::Button* close_;
};

}  // namespace game
