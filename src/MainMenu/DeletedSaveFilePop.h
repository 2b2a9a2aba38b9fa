#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace game {

class SaveFileEntry;

// The confirmation asked before a farm is deleted, naming the farm: "Delete" (the Yes button) and
// "Keep" (the No button), acting on a completed press, over a shade that keeps the list behind it
// from being pressed. It warns when the farm is the last and the balance buys no new one.
class DeletedSaveFilePop final : public engine::Control {
 public:
  DeletedSaveFilePop();

  void ready() override;
  std::string class_name() const override { return "DeletedSaveFilePop"; }

  // Shows the panel with Yes and No tied to this entry's confirm and decline alone, replacing the
  // ties of any earlier entry.
  void ask(SaveFileEntry& entry);
  // Answers No (Esc), when the panel shows.
  void decline();

 private:
  engine::Panel* board_ = nullptr;
  engine::Label* question_ = nullptr;
  engine::Label* warning_ = nullptr;
  engine::Button* yes_button_ = nullptr;
  engine::Button* no_button_ = nullptr;
  engine::Connection yes_tie_;
  engine::Connection no_tie_;
};

}  // namespace game
