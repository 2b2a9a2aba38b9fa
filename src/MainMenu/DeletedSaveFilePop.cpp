#include "MainMenu/DeletedSaveFilePop.h"

#include "GUI/Theme.h"
#include "Game.h"
#include "MainMenu/SaveFileEntry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace game {

DeletedSaveFilePop::DeletedSaveFilePop() : engine::Control("DeletedSaveFilePop", {640, 1424}) {
  set_mouse_filter(MouseFilter::Stop);
  add<engine::Panel>("Shade", engine::Rect{0, 0, 640, 1424}, theme::shade);
  board_ = &add<engine::Panel>("Board", engine::Rect{20, 540, 600, 320});
  auto& question = add<engine::Label>("QuestionLabel", "Delete this farm?",
                                      engine::Rect{40, 582, 560, 50}, 40, theme::text_dark);
  question.set_bold(true);
  question.set_align(engine::HAlign::Center);
  auto& warning = add<engine::Label>("WarningLabel", "It cannot be brought back.",
                                     engine::Rect{40, 640, 560, 36}, 28, theme::wood_dark);
  warning.set_align(engine::HAlign::Center);

  yes_button_ = &add<engine::Button>("YesButton", "Yes", engine::Rect{80, 712, 220, 100});
  yes_button_->set_style(theme::red_button());
  yes_button_->set_action_mode(engine::Button::ActionMode::Release);
  no_button_ = &add<engine::Button>("NoButton", "No", engine::Rect{340, 712, 220, 100});
  no_button_->set_style(theme::blue_button());
  no_button_->set_action_mode(engine::Button::ActionMode::Release);
}

void DeletedSaveFilePop::ready() {
  engine::Renderer& r = Game::of(*this).renderer();
  board_->set_texture(r.texture("UI/Panels/BoardWide.svg"));
  yes_button_->set_icon(r.texture("UI/Icons/Check.svg"));
  no_button_->set_icon(r.texture("UI/Icons/Cross.svg"));
}

void DeletedSaveFilePop::ask(SaveFileEntry& entry) {
  engine::NodeHandle<SaveFileEntry> asker(&entry);
  // An entry gone in the meantime can answer nothing; the panel just closes.
  yes_tie_ = yes_button_->pressed.connect([this, asker] {
    if (asker)
      asker->confirm_delete();
    else
      hide();
  });
  no_tie_ = no_button_->pressed.connect([this, asker] {
    if (asker)
      asker->decline_delete();
    else
      hide();
  });
  show();
}

void DeletedSaveFilePop::decline() {
  if (visible()) no_button_->pressed.emit();
}

}  // namespace game
