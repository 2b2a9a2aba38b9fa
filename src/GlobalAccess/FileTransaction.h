#pragma once

#include <array>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "GlobalAccess/Inventorymanager.h"
#include "GlobalAccess/Saveloadmanager.h"

namespace game {

class Game;

// All or nothing for one player action that writes the save and one or more inventory files.
// Open one on the stack before the action changes anything: while it is open, every write the
// save store and the inventory store are asked for is held. commit() then writes them all in the
// order they were first asked for, through engine::commit_files (an intent record first, so a
// kill at any instant leaves the action whole or absent), and prints their usual console lines.
//
// When the writes are refused (a read-only or full disk), nothing changes on disk: the stores get
// back the record lists (each kept when first changed), the balance and the inventories they held
// when the transaction opened, the undo
// steps given to on_refused run, newest first, to put back what the action changed on screen,
// and the console says why. A placer's action, in full:
//
//   FileTransaction t(game);
//   grid.keep_in(t);    // the slots and their amounts, put back if refused
//   wallet.keep_in(t);  // the balance shown
//   t.on_refused([&] { plant.queue_free(); });  // whatever else the action made or moved
//   ... change them; the grid saves its inventory, the store saves its records ...
//   if (!t.commit()) return;  // refused: all is as it was
//
// An action that writes one file only may use it too: its single file needs no intent, and a
// refusal is undone the same way.
//
// Main loop only. A transaction opened while another is open joins it: its undo steps go to the
// outer one, its commit() returns true at once, and the outer commit writes everything.
class FileTransaction final {
 public:
  // Both stores must outlive this.
  FileTransaction(Saveloadmanager& saves, Inventorymanager& inventories);
  explicit FileTransaction(Game& game);
  // Commits what is still held.
  ~FileTransaction();
  FileTransaction(const FileTransaction&) = delete;
  FileTransaction& operator=(const FileTransaction&) = delete;

  // A step that puts back what the action changed outside the two stores.
  void on_refused(std::function<void()> undo);
  // Writes what was held. True when it is all on disk (or nothing was held); false when it was
  // refused and undone. Later writes are no longer held.
  bool commit();

 private:
  friend class Saveloadmanager;
  friend class Inventorymanager;

  // Called by the stores instead of writing.
  void hold_save();
  void hold_inventory(Inventorymanager::Which which);
  void release();
  void refuse(const std::string& why, bool save_held);

  struct Held {
    bool save;
    // Which inventory, when not the save.
    Inventorymanager::Which inventory;
    bool operator==(const Held&) const = default;
  };

  Saveloadmanager& saves_;
  Inventorymanager& inventories_;
  FileTransaction* outer_ = nullptr;
  bool open_ = true;
  std::vector<Held> held_;
  std::vector<std::function<void()>> undo_;
  Saveloadmanager::Undo save_undo_;
  double coins_before_ = 0.0;
  std::vector<std::vector<InventoryRecord>> lists_before_;
};

}  // namespace game
