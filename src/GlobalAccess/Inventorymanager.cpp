#include "GlobalAccess/Inventorymanager.h"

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
  if (d < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(d);
}

// A count of pieces a stack can hold; a crop stack counts 0 and keeps its grams in "weight".
bool sound_quantity(const nlohmann::json& record) {
  const auto it = record.find("quantity");
  if (it == record.end() || !it->is_number()) return false;
  const double q = it->get<double>();
  return std::isfinite(q) && q >= 0.0 && q <= static_cast<double>(Inventorymanager::most_pieces) &&
         std::floor(q) == q;
}

std::string text_of(const nlohmann::json& record, const char* key) {
  const auto it = record.find(key);
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The stacking rules of each kind, in ItemKind's order.
InventoryRules rules_of(ItemKind kind) {
  switch (kind) {
    case ItemKind::plants:
      return {.weight_capped = {"HarvestCrops"},
              .weighed = "HarvestCrops",
              .stack_into_empty_slot = true,
              .sale_needs_no_weight = true,
              .missing_prefix = "Error: Resource path for PlacingPlants not found: "};
    case ItemKind::resources:
      return {.weight_capped = {"Resources Food", "Some Other"},
              .weighed = "",
              .stack_into_empty_slot = true,
              .sale_needs_no_weight = true,
              .missing_prefix = ""};
    case ItemKind::animals:
    case ItemKind::decorations:
    case ItemKind::tiles:
      break;
  }
  const std::string_view missing =
      kind == ItemKind::animals       ? "Error: Resource path for PlacingAnimal not found: "
      : kind == ItemKind::decorations ? "Error: Resource path for PlacingDecoration not found: "
                                      : "";
  return {.weight_capped = {},
          .weighed = "",
          .stack_into_empty_slot = false,
          .sale_needs_no_weight = false,
          .missing_prefix = missing};
}

}  // namespace

const std::array<Inventorymanager::Store, Inventorymanager::count> Inventorymanager::stores = {{
    {&Inventorymanager::shared_tile_inventory, "shared_tile_inventory.json", false, nullptr},
    {&Inventorymanager::shared_plant_inventory, "shared_plant_inventory.json", true,
     "No existing shared plant inventory file found, starting with an empty inventory."},
    {&Inventorymanager::shared_animal_inventory, "shared_animal_inventory.json", false,
     "No existing shared animal inventory file found, starting with an empty inventory."},
    {&Inventorymanager::shared_resource_inventory, "shared_resource_inventory.json", true, nullptr},
    {&Inventorymanager::shared_decoration_inventory, "shared_decoration_inventory.json", false,
     nullptr},
}};

Inventorymanager::Inventorymanager(std::filesystem::path data_dir, engine::Console& console,
                                   const engine::Clock& clock)
    : data_dir_(std::move(data_dir)), console_(console), clock_(clock) {
  for (const Store& store : stores) engine::remove_stale_temporaries(data_dir_ / store.file);
  for (std::size_t i = 0; i < inventories_.size(); ++i) {
    const auto kind = static_cast<ItemKind>(i);
    inventories_[i] = std::make_unique<Inventory>(kind, rules_of(kind), *this);
  }
}

Inventorymanager::~Inventorymanager() = default;

const std::vector<InventoryRecord>& Inventorymanager::records(ItemKind kind) const {
  return this->*stores[static_cast<std::size_t>(kind)].list;
}

void Inventorymanager::write(ItemKind kind, std::vector<InventoryRecord> records) {
  const auto which = static_cast<Which>(kind);
  this->*stores[which].list = std::move(records);
  save(which);
}

void Inventorymanager::save_shared_tile_inventory() { save(tiles); }
void Inventorymanager::save_shared_plant_inventory() { save(plants); }
void Inventorymanager::save_shared_animal_inventory() { save(animals); }
void Inventorymanager::save_shared_resource_inventory() { save(resources); }
void Inventorymanager::save_shared_decoration_inventory() { save(decorations); }
void Inventorymanager::load_shared_tile_inventory() { load(tiles); }
void Inventorymanager::load_shared_plant_inventory() { load(plants); }
void Inventorymanager::load_shared_animal_inventory() { load(animals); }
void Inventorymanager::load_shared_resource_inventory() { load(resources); }
void Inventorymanager::load_shared_decoration_inventory() { load(decorations); }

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
    ++number;
    if (!sound_quantity(o)) {
      if (damaged != nullptr)
        damaged->push_back(
            {"stack number " + std::to_string(number) + " (" + text_of(o, "resource_path") + ")",
             damaged_record::field(o, "quantity", "a whole number from 0 to 99999")});
      continue;
    }
    records.push_back({text_of(o, "icon"), text_of(o, "name"), whole_number(o, "quantity"),
                       text_of(o, "resource_path"), whole_number(o, "weight")});
  }
  return records;
}

void Inventorymanager::keep_unrestored_copy(ItemKind kind,
                                            const std::vector<InventoryRecord>& records,
                                            std::size_t left_out) {
  const Store& store = stores[static_cast<std::size_t>(kind)];
  keep_copy(store, file_text(records, store.with_weight), left_out);
}

void Inventorymanager::keep_copy(const Store& store, std::string_view text, std::size_t left_out) {
  const std::string base = std::string(store.file) + ".unrestored-" +
                           std::to_string(static_cast<long>(clock_.unix_time()));
  std::string name = base;
  std::error_code ec;
  for (int n = 1; std::filesystem::exists(data_dir_ / name, ec); ++n)
    name = base + "-" + std::to_string(n);
  if (!engine::write_file_atomic(data_dir_ / name, text)) {
    console_.print(std::string("Could not keep a copy of ") + store.file + ": " +
                   std::to_string(left_out) + " records could not be restored.");
    return;
  }
  console_.print(std::to_string(left_out) + " records of " + store.file +
                 " could not be restored; the file as it was is kept as " + name + ".");
}

void Inventorymanager::set_aside_unread_files() {
  for (std::size_t which = 0; which < stores.size(); ++which) {
    const auto file = data_dir_ / stores[which].file;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) continue;
    const auto moved =
        engine::set_file_aside(file, "unread", static_cast<long>(clock_.unix_time()));
    if (!moved) {
      // Then the first write must try again, and refuse while it cannot.
      unreadable_in_place_[which] = true;
      continue;
    }
    console_.print(std::string("Set aside ") + stores[which].file +
                   ", found without a save file, as " + moved->filename().string() + ".");
  }
}

bool Inventorymanager::set_aside_if_pending(Which which) {
  if (!unreadable_in_place_[which]) return true;
  const auto file = data_dir_ / stores[which].file;
  const auto moved =
      engine::set_file_aside(file, "unreadable", static_cast<long>(clock_.unix_time()));
  if (!moved) return false;
  unreadable_in_place_[which] = false;
  console_.print(std::string("Set aside the unreadable file ") + stores[which].file + " as " +
                 moved->filename().string() + ".");
  return true;
}

std::vector<std::string_view> Inventorymanager::file_names() {
  std::vector<std::string_view> names;
  for (const Store& store : stores) names.emplace_back(store.file);
  return names;
}

std::optional<engine::FileWrite> Inventorymanager::file_write(Which which, std::string* why) {
  const Store& store = stores[which];
  if (!set_aside_if_pending(which)) {
    if (why != nullptr) *why = std::string("cannot set aside the unreadable ") + store.file;
    return std::nullopt;
  }
  return engine::FileWrite{store.file, file_text(this->*store.list, store.with_weight), {}};
}

void Inventorymanager::saved(Which which) {
  const Store& store = stores[which];
  console_.print(std::string("Saved ") + store.file + ": " +
                 std::to_string((this->*store.list).size()) + " records.");
}

void Inventorymanager::save(Which which) {
  if (holder_ != nullptr) {
    holder_->hold_inventory(which);
    return;
  }
  const auto write = file_write(which, nullptr);
  if (!write || !engine::write_file_atomic(data_dir_ / write->name, write->bytes)) return;
  saved(which);
}

void Inventorymanager::load(Which which) {
  const Store& store = stores[which];
  const auto file = data_dir_ / store.file;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    if (store.missing_line != nullptr) console_.print(store.missing_line);
    return;
  }
  const auto text = engine::read_file(file);
  int code = 0;
  std::vector<DamagedStack> damaged;
  auto records = text ? read_records(*text, &code, &damaged) : std::nullopt;
  if (!records) {
    if (code != 0) console_.print("Error parsing shared inventory JSON: " + std::to_string(code));
    unreadable_in_place_[which] = true;
    set_aside_if_pending(which);
    return;
  }
  this->*store.list = std::move(*records);
  console_.print(std::string("Loaded ") + store.file + ": " +
                 std::to_string((this->*store.list).size()) + " records.");
  // The next write of the list leaves them out: the file as it was is kept first.
  for (const auto& [record, problem] : damaged)
    console_.print(damaged_record::line(store.file, record, problem, "passed over"));
  if (!damaged.empty()) keep_copy(store, *text, damaged.size());
}

}  // namespace game
