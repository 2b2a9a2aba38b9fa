/*
 * Builds a confirmation panel once and reuses it for whichever entry asks next. The constructor
 * makes the nodes, ready() gives them their pictures, and ask() writes the texts, ties both
 * buttons to the entry and then shows the panel. The answer itself runs in the entry's
 * confirm_delete() or decline_delete(); the panel hides itself here only when that entry no longer
 * exists.
 */
#include "MainMenu/DeletedSaveFilePop.h"

#include "GUI/Theme.h"
#include "Game.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "MainMenu/AddFarmSlot.h"
#include "MainMenu/SaveFileEntry.h"
#include "OthersFunction/CoinWalletBase.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace game {

DeletedSaveFilePop::DeletedSaveFilePop() : engine::Control("DeletedSaveFilePop", {640, 1424}) {
  set_mouse_filter(MouseFilter::Stop);
  add<engine::Panel>("Shade", engine::Rect{0, 0, 640, 1424}, theme::shade);
  board_ = &add<engine::Panel>("Board", engine::Rect{20, 540, 600, 320});
  question_ = &add<engine::Label>("QuestionLabel", "Delete this farm?",
                                  engine::Rect{40, 578, 560, 50}, 40, theme::text_dark);
  question_->set_bold(true);
  question_->set_align(engine::HAlign::Center);
  warning_ =
      &add<engine::Label>("WarningLabel", "", engine::Rect{50, 634, 540, 64}, 26, theme::wood_dark);
  warning_->set_align(engine::HAlign::Center);
  warning_->set_vcenter(true);
  warning_->set_autowrap(true);

  // The button that destroys says so in red; the way out is the calm one.
  yes_button_ = &add<engine::Button>("YesButton", "Delete", engine::Rect{80, 712, 220, 100});
  yes_button_->set_style(theme::red_button());
  yes_button_->set_action_mode(engine::Button::ActionMode::Release);
  no_button_ = &add<engine::Button>("NoButton", "Keep", engine::Rect{340, 712, 220, 100});
  no_button_->set_style(theme::blue_button());
  no_button_->set_action_mode(engine::Button::ActionMode::Release);
}

void DeletedSaveFilePop::ready() {
  engine::Renderer& r = Game::of(*this).renderer();
  board_->set_texture(r.texture("UI/Panels/BoardWide.svg"));
  yes_button_->set_icon(r.texture("UI/Icons/Trash.svg"));
  no_button_->set_icon(r.texture("UI/Icons/Back.svg"));
}

void DeletedSaveFilePop::ask(SaveFileEntry& entry) {
  Game& game = Game::of(*this);
  question_->set_text_fitted(game.renderer(), "Delete " + entry.farm_name() + "?");
  // Without another farm and without the coins for a new one, the player would have none.
  const bool last = game.saveloadmanager().listed_farms().size() <= 1;
  // The comparison is strict: at a cost of 485, a balance of 485 still buys a farm and gets the
  // short warning, while 484 does not.
  const bool poor = game.get_global().coinscurrency < AddFarmSlot::creation_cost;
  warning_->set_text(last && poor
                         ? "It cannot be brought back, and a new farm costs " +
                               CoinWalletBase::coin_text(AddFarmSlot::creation_cost) + " coins."
                         : "It cannot be brought back.");
  // The ties outlive this call, so they hold a handle that tests false once the entry is gone; a
  // captured reference would dangle.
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

// Emits the No button's own signal, so this takes the same path as a press, including the check
// for a vanished entry. The visibility test matters because the tie of the last ask() stays
// connected after the panel closes.
void DeletedSaveFilePop::decline() {
  if (visible()) no_button_->pressed.emit();
}

}  // namespace game
