/*
 * Builds one farm card and turns its two buttons into calls on the AddFarmSlot above it in the
 * tree. The constructor makes the children without pictures, ready loads these through the game's
 * renderer, and set_farm_data fills in the texts and makes Enter work. Delete takes two steps:
 * ask_delete hands this entry to the confirmation panel, and confirm_delete or decline_delete then
 * carries out the answer.
 */
#include "MainMenu/SaveFileEntry.h"

#include "GUI/Theme.h"
#include "Game.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "MainMenu/AddFarmSlot.h"
#include "MainMenu/DeletedSaveFilePop.h"
#include "Music/MenuSoundFX.h"
#include "engine/ui/TextureRect.h"

namespace game {
SaveFileEntry::SaveFileEntry(std::string name) : engine::Control(std::move(name), size) {
  // Drags on the card reach the list behind it, which scrolls.
  set_mouse_filter(MouseFilter::Pass);
  card_ = &add<engine::TextureRect>("Card", nullptr, engine::Rect{0, 0, size.x, size.y},
                                    engine::TextureRect::Stretch::Scale);
  // Text right of the card's green spine, buttons on the right.
  name_label_ =
      &add<engine::Label>("NameLabel", "", engine::Rect{52, 16, 296, 44}, 32, theme::text_dark);
  name_label_->set_bold(true);
  date_label_ =
      &add<engine::Label>("DateLabel", "", engine::Rect{52, 64, 300, 32}, 24, theme::wood_dark);
  age_label_ =
      &add<engine::Label>("AgeLabel", "", engine::Rect{52, 98, 300, 32}, 24, theme::wood_dark);

  // Both buttons are centred on y = 72: 28 + 88 / 2 here, 36 + 72 / 2 for Delete.
  enter_button_ = &add<engine::Button>("EnterButton", "", engine::Rect{356, 28, 88, 88});
  enter_button_->set_style(theme::green_button());
  enter_button_->set_action_mode(engine::Button::ActionMode::Release);
  delete_button_ = &add<engine::Button>("DeleteButton", "", engine::Rect{456, 36, 72, 72});
  delete_button_->set_style(theme::red_button());
  delete_button_->set_action_mode(engine::Button::ActionMode::Release);
  delete_tie_ = delete_button_->pressed.connect([this] { ask_delete(); });
}

void SaveFileEntry::ready() {
  engine::Renderer& r = Game::of(*this).renderer();
  // 544 by 146 repeats the size constant of the class; change the two together.
  card_->set_texture(r.texture_sized("UI/Panels/EntryCard.svg", 544, 146));
  enter_button_->set_icon(r.texture("UI/Icons/Enter.svg"));
  delete_button_->set_icon(r.texture("UI/Icons/Trash.svg"));
}

// Looked up anew on each call. Null when no AddFarmSlot is above the entry, so callers check it
// first.
AddFarmSlot* SaveFileEntry::layer() const { return ancestor<AddFarmSlot>(); }

void SaveFileEntry::set_farm_data(const std::string& farm_id, const std::string& farm_name,
                                  const std::string& create_time) {
  farm_id_ = farm_id;
  farm_name_ = farm_name;
  // A long name is cut short rather than run under the buttons.
  name_label_->set_text_fitted(Game::of(*this).renderer(), farm_name);
  date_label_->set_text("Created on: " + create_time);
  age_label_->set_text("Day Age: " +
                       std::to_string(Game::of(*this).get_global().calculate_day_age(create_time)));
  // The id and date are captured by copy, because the reference parameters need not outlive this
  // call.
  enter_tie_ = enter_button_->pressed.connect([this, farm_id, create_time] {
    if (AddFarmSlot* l = layer()) l->enter_farm(farm_id, create_time);
  });
}

void SaveFileEntry::ask_delete() {
  AddFarmSlot* l = layer();
  if (l == nullptr) return;
  l->play_pressed2();
  // An entry without a farm id still clicks but opens no panel.
  if (!farm_id_.empty()) l->deleted_save_file_pop().ask(*this);
}

void SaveFileEntry::confirm_delete() {
  AddFarmSlot* l = layer();
  if (l == nullptr) return;
  l->play_pressed2();
  Game::of(*this).saveloadmanager().delete_farm_data(farm_id_);
  // From here on only the local l is used and no member of this entry, so these steps do not need
  // the entry to outlast the list's refresh.
  l->display_saved_games();
  l->deleted_save_file_pop().hide();
}

void SaveFileEntry::decline_delete() {
  AddFarmSlot* l = layer();
  if (l == nullptr) return;
  l->play_pressed2();
  l->deleted_save_file_pop().hide();
}

}  // namespace game
