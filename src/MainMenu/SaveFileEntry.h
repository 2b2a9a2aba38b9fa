#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace game {

class AddFarmSlot;

// One line of the farm list: a saved farm's name, creation date and day age, with Enter and
// Delete (both acting on a completed press). It lives inside the list of an AddFarmSlot.
class SaveFileEntry final : public engine::Control {
 public:
  static constexpr engine::Vec2 size{544, 146};

  explicit SaveFileEntry(std::string name);

  void ready() override;
  std::string class_name() const override { return "SaveFileEntry"; }

  // Remembers the farm and shows it; Enter then enters this farm with this date. Once the entry
  // is in the tree.
  void set_farm_data(const std::string& farm_id, const std::string& farm_name,
                     const std::string& create_time);
  const std::string& farm_id() const { return farm_id_; }
  const std::string& farm_name() const { return farm_name_; }

  // The confirmation panel's answers, for this entry.
  void confirm_delete();
  void decline_delete();

 private:
  AddFarmSlot* layer() const;
  void ask_delete();

  std::string farm_id_;
  engine::TextureRect* card_ = nullptr;
  std::string farm_name_;
  engine::Label* name_label_ = nullptr;
  engine::Label* date_label_ = nullptr;
  engine::Label* age_label_ = nullptr;
  engine::Button* enter_button_ = nullptr;
  engine::Button* delete_button_ = nullptr;
  engine::Connection enter_tie_;
  engine::Connection delete_tie_;
};

}  // namespace game
