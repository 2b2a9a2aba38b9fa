/*
 * Gathers the writes of one action and either puts them all on disk or takes the action back. The
 * outermost transaction registers itself as the holder in both stores and snapshots the balance
 * and the inventory lists; the stores then report to it through the hold methods. commit() turns
 * those entries into one batch, and a failure goes to refuse(), which restores the snapshots and
 * runs the undo steps.
 */
#include "GlobalAccess/FileTransaction.h"

#include <algorithm>
#include <optional>

#include "Game.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "engine/core/Console.h"
#include "engine/io/FileTransaction.h"

namespace game {

FileTransaction::FileTransaction(Saveloadmanager& saves, Inventorymanager& inventories)
    : saves_(saves), inventories_(inventories), outer_(saves.holder_) {
  if (outer_ != nullptr) return;
  // What is kept for a refusal must be what was read.
  saves_.finish_loading();
  coins_before_ = saves_.globals_.coinscurrency;
  // Index i stands for the same list here and in refuse(), so the order must stay the same.
  for (std::size_t i = 0; i < inventories_.kinds_.size(); ++i)
    lists_before_.push_back(inventories_.list(i));
  saves_.holder_ = this;
  inventories_.holder_ = this;
}

FileTransaction::FileTransaction(Game& game)
    : FileTransaction(game.saveloadmanager(), game.inventorymanager()) {}

FileTransaction::~FileTransaction() {
  if (open_) commit();
}

// A joined transaction's step runs at the outer commit, so what it captures must live until then.
void FileTransaction::on_refused(std::function<void()> undo) {
  if (outer_ != nullptr)
    outer_->on_refused(std::move(undo));
  else
    undo_.push_back(std::move(undo));
}

void FileTransaction::hold_save() {
  // The 0 is a fixed filler that makes all save entries equal, so repeated requests keep one entry
  // at its first place.
  if (std::find(held_.begin(), held_.end(), Held{true, 0}) == held_.end())
    held_.push_back({true, 0});
}

void FileTransaction::hold_inventory(Inventorymanager::Which which) {
  if (std::find(held_.begin(), held_.end(), Held{false, which}) == held_.end())
    held_.push_back({false, which});
}

void FileTransaction::release() {
  open_ = false;
  if (outer_ != nullptr) return;
  saves_.holder_ = nullptr;
  inventories_.holder_ = nullptr;
}

bool FileTransaction::commit() {
  if (!open_) return true;
  // Closing first makes a later commit(), the destructor's included, return at once.
  release();
  if (outer_ != nullptr || held_.empty()) return true;

  const bool save_held =
      std::any_of(held_.begin(), held_.end(), [](const Held& h) { return h.save; });
  std::vector<engine::FileWrite> writes;
  std::string why;
  // Nothing goes to commit_files until each held entry has supplied its write.
  for (const Held& h : held_) {
    std::optional<engine::FileWrite> write =
        h.save ? saves_.file_write(&why) : inventories_.file_write(h.inventory, &why);
    if (!write) {
      refuse(why, save_held);
      return false;
    }
    writes.push_back(std::move(*write));
  }
  if (!engine::commit_files(saves_.data_dir(), writes, &why, &saves_.closer_)) {
    refuse(why, save_held);
    return false;
  }
  for (const Held& h : held_) {
    if (h.save)
      saves_.saved();
    else
      inventories_.saved(h.inventory);
  }
  return true;
}

void FileTransaction::refuse(const std::string& why, bool save_held) {
  saves_.undo(std::move(save_undo_));
  saves_.globals_.coinscurrency = coins_before_;
  for (std::size_t i = 0; i < lists_before_.size(); ++i)
    inventories_.list(i) = std::move(lists_before_[i]);
  for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) (*it)();
  if (save_held) saves_.console_.print("Error: Could not open file for saving.");
  saves_.console_.print("The change was not saved, so it was undone: " + why);
  saves_.save_failed.emit();
}

}  // namespace game
