/*
 * Keeps each kind's shared inventory as a list of records in memory and moves it to and from that
 * kind's JSON file. One index, the kind's place in the registrations, picks the list, the file
 * name and the weight rule alike. load() takes a file's text through read_records() and replaces
 * the list; save() takes the text from file_write() and writes it atomically, unless an open
 * transaction holds the save. The flags in unreadable_in_place_ tie the two together: once a file
 * is flagged, no write replaces it until set_aside_if_pending() has renamed it.
 */
#include "GlobalAccess/Inventorymanager.h"

#include <cassert>
#include <cmath>
#include <limits>

#include "GlobalAccess/DamagedRecord.h"
#include "GlobalAccess/FileTransaction.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonText.h"

namespace game {
namespace {

// Reads a number as 64 bits and clamps what does not fit; a missing or mistyped key gives 0. The
// unsigned case comes first because the library's is_number_integer() is true for unsigned values
// too, and a huge one would turn negative there. Fractions are cut toward zero: 2.9 gives 2 and
// -2.9 gives -2.
std::int64_t whole_number(const nlohmann::json& record, const char* key) {
  const auto it = record.find(key);
  if (it == record.end() || !it->is_number()) return 0;
  if (it->is_number_unsigned()) {
    const auto u = it->get<std::uint64_t>();
    constexpr auto most = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return u > most ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(u);
  }
  if (it->is_number_integer()) return it->get<std::int64_t>();
  const double d = std::trunc(it->get<double>());
  // 2^63 is exactly representable; anything at or beyond it is out of range.
  if (d >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  // The comparison is strict because -2^63 itself still fits.
  if (d < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(d);
}

// A count of pieces a stack can hold; a crop stack counts 0 and keeps its grams in "weight".
bool sound_quantity(const nlohmann::json& record) {
  const auto it = record.find("quantity");
  if (it == record.end() || !it->is_number()) return false;
  const double q = it->get<double>();
  // The value is judged as a double, so 5 and 5.0 both pass while 5.5 and -1 do not. A passed 5.0
  // is then read as 5 by whole_number().
  return std::isfinite(q) && q >= 0.0 && q <= static_cast<double>(Inventorymanager::most_pieces) &&
         std::floor(q) == q;
}

// The type is tested before get(), which would throw on anything but a string.
std::string text_of(const nlohmann::json& record, const char* key) {
  const auto it = record.find(key);
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The five kinds' named lists, in ItemKind's order.
constexpr std::array<std::vector<InventoryRecord> Inventorymanager::*, 5> named_lists = {
    &Inventorymanager::shared_tile_inventory, &Inventorymanager::shared_plant_inventory,
    &Inventorymanager::shared_animal_inventory, &Inventorymanager::shared_resource_inventory,
    &Inventorymanager::shared_decoration_inventory};

}  // namespace

// Needs the registrations in ItemKind's order, as the position is the index used everywhere else.
// Seven kinds give two later lists; five or fewer give none, and the test keeps the unsigned
// subtraction from wrapping round.
Inventorymanager::Inventorymanager(std::filesystem::path data_dir, engine::Console& console,
                                   const engine::Clock& clock,
                                   std::span<const KindRegistration* const> kinds)
    : data_dir_(std::move(data_dir)),
      console_(console),
      clock_(clock),
      kinds_(kinds),
      later_lists_(kinds.size() > named_lists.size() ? kinds.size() - named_lists.size() : 0),
      unreadable_in_place_(kinds.size(), false) {
  for (Which which = 0; which < kinds_.size(); ++which) {
    const KindRegistration& kind = store(which);
    // The kind is the index everything else uses to find its inventory.
    assert(static_cast<Which>(kind.kind) == which);
    engine::remove_stale_temporaries(data_dir_ / kind.file);
    // Pushed in index order, since inventory() looks an entry up by the kind's value.
    inventories_.push_back(std::make_unique<Inventory>(kind.kind, kind.rules, *this));
  }
}

Inventorymanager::~Inventorymanager() = default;

// Indexes 0 to 4 reach the named members through pointers to members; index 5 is later_lists_[0],
// 6 is later_lists_[1]. at() throws for an index past the last kind.
std::vector<InventoryRecord>& Inventorymanager::list(Which which) {
  if (which < named_lists.size()) return this->*named_lists[which];
  return later_lists_.at(which - named_lists.size());
}

const std::vector<InventoryRecord>& Inventorymanager::list(Which which) const {
  if (which < named_lists.size()) return this->*named_lists[which];
  return later_lists_.at(which - named_lists.size());
}

const std::vector<InventoryRecord>& Inventorymanager::records(ItemKind kind) const {
  return list(static_cast<Which>(kind));
}

// The list in memory changes first and stays changed even if the write to disk then fails.
void Inventorymanager::write(ItemKind kind, std::vector<InventoryRecord> records) {
  const auto which = static_cast<Which>(kind);
  list(which) = std::move(records);
  save(which);
}

// These literal indexes are ItemKind's values, tiles 0 to decorations 4, and must follow any
// change of that order.
void Inventorymanager::save_shared_tile_inventory() { save(0); }
void Inventorymanager::save_shared_plant_inventory() { save(1); }
void Inventorymanager::save_shared_animal_inventory() { save(2); }
void Inventorymanager::save_shared_resource_inventory() { save(3); }
void Inventorymanager::save_shared_decoration_inventory() { save(4); }
void Inventorymanager::load_all() {
  load_shared_animal_inventory();
  load_shared_plant_inventory();
  load_shared_resource_inventory();
  load_shared_tile_inventory();
  load_shared_decoration_inventory();
  for (Which which = named_lists.size(); which < kinds_.size(); ++which) load(which);
}

void Inventorymanager::load_shared_tile_inventory() { load(0); }
void Inventorymanager::load_shared_plant_inventory() { load(1); }
void Inventorymanager::load_shared_animal_inventory() { load(2); }
void Inventorymanager::load_shared_resource_inventory() { load(3); }
void Inventorymanager::load_shared_decoration_inventory() { load(4); }

// The JSON object sorts its keys, so the order they are set in here does not matter to the file.
std::string Inventorymanager::file_text(const std::vector<InventoryRecord>& records,
                                        bool with_weight) {
  nlohmann::json array = nlohmann::json::array();
  for (const auto& r : records) {
    nlohmann::json o = {{"icon", r.icon},
                        {"name", r.name},
                        {"quantity", r.quantity},
                        {"resource_path", r.resource_path}};
    if (with_weight) o["weight"] = r.weight;
    array.push_back(std::move(o));
  }
  return engine::dump_json(array);
}

// Refuses the whole text when its outer shape is wrong, but passes over a single stack with a bad
// quantity and goes on. The caller's list is not touched, so a refusal costs it nothing.
std::optional<std::vector<InventoryRecord>> Inventorymanager::read_records(
    std::string_view text, int* parse_code, std::vector<DamagedStack>* damaged) {
  if (parse_code != nullptr) *parse_code = 0;
  engine::JsonError error;
  const auto json = engine::parse_json(text, &error);
  if (!json) {
    if (parse_code != nullptr) *parse_code = error.code;
    return std::nullopt;
  }
  if (!json->is_array()) return std::nullopt;
  std::vector<InventoryRecord> records;
  records.reserve(json->size());
  std::size_t number = 0;
  for (const auto& o : *json) {
    if (!o.is_object()) return std::nullopt;
    // Counts stacks passed over as well, so the number told is the stack's place in the file,
    // starting from 1.
    ++number;
    if (!sound_quantity(o)) {
      if (damaged != nullptr)
        damaged->push_back(
            {"stack number " + std::to_string(number) + " (" + text_of(o, "resource_path") + ")",
             damaged_record::field(o, "quantity", "a whole number from 0 to 99999")});
      continue;
    }
    // The values follow the order of InventoryRecord's fields; a field added or moved there must
    // be matched here.
    records.push_back({text_of(o, "icon"), text_of(o, "name"), whole_number(o, "quantity"),
                       text_of(o, "resource_path"), whole_number(o, "weight")});
  }
  return records;
}

// Uses the same text form as a save of that kind, weight included where the kind keeps it.
void Inventorymanager::keep_unrestored_copy(ItemKind kind,
                                            const std::vector<InventoryRecord>& records,
                                            std::size_t left_out) {
  const auto which = static_cast<Which>(kind);
  keep_copy(which, file_text(records, store(which).with_weight), left_out);
}

// Reports its result on the console only; callers go on whether or not the copy could be written.
void Inventorymanager::keep_copy(Which which, std::string_view text, std::size_t left_out) {
  const std::string file(store(which).file);
  const std::string base =
      file + ".unrestored-" + std::to_string(static_cast<long>(clock_.unix_time()));
  std::string name = base;
  std::error_code ec;
  // Two copies within one second would share a name, so the later ones get "-1", "-2" and so on
  // instead of replacing the first.
  for (int n = 1; std::filesystem::exists(data_dir_ / name, ec); ++n)
    name = base + "-" + std::to_string(n);
  if (!engine::write_file_atomic(data_dir_ / name, text)) {
    console_.print("Could not keep a copy of " + file + ": " + std::to_string(left_out) +
                   " records could not be restored.");
    return;
  }
  console_.print(std::to_string(left_out) + " records of " + file +
                 " could not be restored; the file as it was is kept as " + name + ".");
}

// Only renames files; the lists in memory stay as they are. Saveloadmanager calls it when it finds
// neither a save nor a backup.
void Inventorymanager::set_aside_unread_files() {
  for (Which which = 0; which < kinds_.size(); ++which) {
    const auto file = data_dir_ / store(which).file;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) continue;
    const auto moved =
        engine::set_file_aside(file, "unread", static_cast<long>(clock_.unix_time()));
    if (!moved) {
      // Then the first write must try again, and refuse while it cannot.
      unreadable_in_place_[which] = true;
      continue;
    }
    console_.print("Set aside " + std::string(store(which).file) +
                   ", found without a save file, as " + moved->filename().string() + ".");
  }
}

// The flag is cleared only after the rename succeeded, so a failed attempt is repeated before the
// next write and that write is refused meanwhile.
bool Inventorymanager::set_aside_if_pending(Which which) {
  if (!unreadable_in_place_[which]) return true;
  const auto file = data_dir_ / store(which).file;
  const auto moved =
      engine::set_file_aside(file, "unreadable", static_cast<long>(clock_.unix_time()));
  if (!moved) return false;
  unreadable_in_place_[which] = false;
  console_.print("Set aside the unreadable file " + std::string(store(which).file) + " as " +
                 moved->filename().string() + ".");
  return true;
}

std::vector<std::string_view> Inventorymanager::file_names() const {
  std::vector<std::string_view> names;
  for (const KindRegistration* kind : kinds_) names.push_back(kind->file);
  return names;
}

// Prepares a write without doing it. The text is built from the list as it stands at this call,
// not as it stood when the save was asked for.
std::optional<engine::FileWrite> Inventorymanager::file_write(Which which, std::string* why) {
  const KindRegistration& kind = store(which);
  if (!set_aside_if_pending(which)) {
    if (why != nullptr) *why = "cannot set aside the unreadable " + std::string(kind.file);
    return std::nullopt;
  }
  return engine::FileWrite{std::string(kind.file), file_text(list(which), kind.with_weight), {}};
}

void Inventorymanager::saved(Which which) {
  console_.print("Saved " + std::string(store(which).file) + ": " +
                 std::to_string(list(which).size()) + " records.");
}

// While a transaction is open only the index is handed over, so several saves of one kind need no
// text built in between.
void Inventorymanager::save(Which which) {
  if (holder_ != nullptr) {
    holder_->hold_inventory(which);
    return;
  }
  const auto write = file_write(which, nullptr);
  // A failure returns before saved(), so the "Saved" line appears only for a file that was
  // written.
  if (!write || !engine::write_file_atomic(data_dir_ / write->name, write->bytes)) return;
  saved(which);
}

// Replaces the list only once the whole text has been read, so a missing or unreadable file leaves
// the old records in place.
void Inventorymanager::load(Which which) {
  const KindRegistration& kind = store(which);
  const auto file = data_dir_ / kind.file;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    if (kind.missing_line != nullptr) console_.print(kind.missing_line);
    return;
  }
  const auto text = engine::read_file(file);
  int code = 0;
  std::vector<DamagedStack> damaged;
  auto records = text ? read_records(*text, &code, &damaged) : std::nullopt;
  if (!records) {
    // The code stays 0 when the file could not be read or held valid JSON of the wrong shape; no
    // parse error is printed then, though the file is still set aside.
    if (code != 0) console_.print("Error parsing shared inventory JSON: " + std::to_string(code));
    // Set before the attempt, so that if the rename fails the flag stays and file_write() tries
    // again.
    unreadable_in_place_[which] = true;
    set_aside_if_pending(which);
    return;
  }
  list(which) = std::move(*records);
  console_.print("Loaded " + std::string(kind.file) + ": " + std::to_string(list(which).size()) +
                 " records.");
  // The next write of the list leaves them out: the file as it was is kept first.
  for (const auto& [record, problem] : damaged)
    console_.print(damaged_record::line(std::string(kind.file), record, problem, "passed over"));
  // The raw text is kept rather than file_text() of the list, because the damaged stacks exist
  // only in the raw text.
  if (!damaged.empty()) keep_copy(which, *text, damaged.size());
}

}  // namespace game
