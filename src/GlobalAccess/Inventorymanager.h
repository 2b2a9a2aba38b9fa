#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "GlobalAccess/Inventory.h"
#include "GlobalAccess/InventoryRecord.h"
#include "GlobalAccess/ItemKind.h"
#include "GlobalAccess/KindRegistration.h"
#include "engine/io/FileTransaction.h"

namespace engine {
class Clock;
class Console;
}  // namespace engine

namespace game {

class FileTransaction;

// The shared inventories, one for each registered kind: the live ones (Inventory, one per
// ItemKind, with its slots and rules) and their persistent form: one list of records each, written
// to and read from one plain JSON file each in the data folder. A writer replaces a list whole,
// then calls its save. Every write is atomic; an unreadable file is set aside before it could be
// replaced. While a FileTransaction is open, saves are held for it.
class Inventorymanager final {
 public:
  // `console` and `clock` (the time that names set-aside files) must outlive this, and `kinds`
  // (the game's five first, in ItemKind's order). Removes the temporary files that killed writes
  // left (no other process writes these files).
  Inventorymanager(std::filesystem::path data_dir, engine::Console& console,
                   const engine::Clock& clock,
                   std::span<const KindRegistration* const> kinds = item_kinds());
  ~Inventorymanager();
  Inventorymanager(const Inventorymanager&) = delete;
  Inventorymanager& operator=(const Inventorymanager&) = delete;

  // The live inventory of a kind.
  Inventory& inventory(ItemKind kind) { return *inventories_.at(static_cast<std::size_t>(kind)); }
  const Inventory& inventory(ItemKind kind) const {
    return *inventories_.at(static_cast<std::size_t>(kind));
  }
  // The persistent list of a kind, and its write: the list becomes `records`, then its save runs.
  const std::vector<InventoryRecord>& records(ItemKind kind) const;
  void write(ItemKind kind, std::vector<InventoryRecord> records);
  engine::Console& console() const { return console_; }

  // The lists of the game's five kinds under their own names; a later kind's list has none.
  std::vector<InventoryRecord> shared_tile_inventory;
  std::vector<InventoryRecord> shared_plant_inventory;
  std::vector<InventoryRecord> shared_animal_inventory;
  std::vector<InventoryRecord> shared_resource_inventory;
  std::vector<InventoryRecord> shared_decoration_inventory;

  // Write the list to its file; a write that fails leaves the file as it was, silently.
  void save_shared_tile_inventory();
  void save_shared_plant_inventory();
  void save_shared_animal_inventory();
  void save_shared_resource_inventory();
  void save_shared_decoration_inventory();

  // Replace the list with the file's records; a missing or unreadable file leaves it unchanged,
  // and an unreadable one is set aside at once. Stacks read_records passes over get a line each,
  // and the file as read is kept as "<file>.unrestored-<unix seconds>" before a write drops them.
  void load_shared_tile_inventory();
  void load_shared_plant_inventory();
  void load_shared_animal_inventory();
  void load_shared_resource_inventory();
  void load_shared_decoration_inventory();

  // Loads every list: the game's five in the order they always were, then the later kinds.
  void load_all();

  // Writes `records` (the list as the fill found it) beside the file of `kind`, as
  // "<file>.unrestored-<unix seconds>", and says so: `left_out` of them found no definition or no
  // slot, and the next write of the list will leave them out.
  void keep_unrestored_copy(ItemKind kind, const std::vector<InventoryRecord>& records,
                            std::size_t left_out);

  // At a true first start (no save, no backup) the inventory files belong to no save this game
  // can read: each one present is renamed to "<file>.unread-<unix seconds>", with a line, before
  // anything could write over it.
  void set_aside_unread_files();

  // The most pieces one stack holds.
  static constexpr std::int64_t most_pieces = 99999;

  // The file form: one compact array, keys in alphabetical order, numbers as integers; "weight"
  // only `with_weight`.
  static std::string file_text(const std::vector<InventoryRecord>& records, bool with_weight);
  // A record read_records passes over: which one ("stack number 2 (<resource_path>)") and why.
  using DamagedStack = std::pair<std::string, std::string>;
  // The records of a file's text, or none when it is not a JSON array of objects (`parse_code`
  // is then the parser's error code, or 0 when the text parsed to something else). A record
  // whose "quantity" is not a whole number from 0 to most_pieces is passed over, and told in
  // `damaged`. Weights are cut toward zero (and clamped to 64 bits); another missing or
  // mistyped key reads as empty or 0.
  static std::optional<std::vector<InventoryRecord>> read_records(
      std::string_view text, int* parse_code = nullptr,
      std::vector<DamagedStack>* damaged = nullptr);
  // The file names of its kinds.
  std::vector<std::string_view> file_names() const;

 private:
  friend class FileTransaction;

  // An inventory by its place in `kinds_` (its ItemKind's value).
  using Which = std::size_t;
  // The persistent list of an inventory.
  std::vector<InventoryRecord>& list(Which which);
  const std::vector<InventoryRecord>& list(Which which) const;
  const KindRegistration& store(Which which) const { return *kinds_[which]; }

  void save(Which which);
  void load(Which which);
  // The file's new contents, or none (`why` set) when an unreadable file there cannot be set
  // aside.
  std::optional<engine::FileWrite> file_write(Which which, std::string* why);
  // Prints the line of a written file.
  void saved(Which which);
  // Writes `text` beside the store's file as "<file>.unrestored-<unix seconds>", and says that
  // `left_out` records could not be restored.
  void keep_copy(Which which, std::string_view text, std::size_t left_out);
  // True when no unreadable file of that inventory waits to be set aside.
  bool set_aside_if_pending(Which which);

  std::filesystem::path data_dir_;
  engine::Console& console_;
  const engine::Clock& clock_;
  std::span<const KindRegistration* const> kinds_;
  // The lists of kinds after the five named ones.
  std::vector<std::vector<InventoryRecord>> later_lists_;
  std::vector<bool> unreadable_in_place_;
  FileTransaction* holder_ = nullptr;
  std::vector<std::unique_ptr<Inventory>> inventories_;
};

}  // namespace game
