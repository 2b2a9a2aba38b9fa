/*
 * Holds the whole game save as one JSON object, container_, and turns it into a sealed file and
 * back. Loading first settles any interrupted change, then waits for the key, reads save and
 * backup, and applies the better one along with the inventories. Changes to a farm's objects go
 * through replace_or_append() or remove_matching(), which note the old list for an open
 * transaction, edit the JSON and its cached text together, and call save_game(). That call hands
 * the save to the transaction, delays it for a Coalesced scope, or writes at once.
 */
#include "GlobalAccess/Saveloadmanager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <utility>

#include "CustomResourceScripts/ItemDefinition.h"
#include "GameLevel/CellPos.h"
#include "GlobalAccess/DamagedRecord.h"
#include "GlobalAccess/FileTransaction.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Inventorymanager.h"
#include "GlobalAccess/ListText.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/SceneTree.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonText.h"

namespace game {
namespace {

using nlohmann::json;

// Each key maps a farm id to an array of records. Reading, applying and undoing walk this table,
// so a new sort of object must be listed here or it is dropped when a save is read.
constexpr const char* object_lists[] = {"block_tiles", "crops",       "animals",
                                        "feeds",       "decorations", "pickups"};
// Made by the first pickup that lies on a farm: a save without one keeps the seven keys it has
// always had.
constexpr std::string_view made_when_needed = "pickups";

// Serves both as the state before a load and as the base read_container() fills in, which is how a
// file lacking one of the five older lists gets an empty one.
json starting_container() {
  json c = json::object();
  c["farms"] = json::array();
  c["coinscurrency"] = GetGlobal::starting_coins;
  for (const char* key : object_lists)
    if (key != made_when_needed) c[key] = json::object();
  return c;
}

// A balance beyond this was never earned: a file that holds one is damaged.
constexpr double most_coins = 1e15;

// No value means the balance is damaged or missing, which is different from a sound balance of 0.
// Exactly 1e15 still passes.
std::optional<double> sound_coins(const json& container) {
  const auto coins = container.find("coinscurrency");
  if (coins == container.end() || !coins->is_number()) return std::nullopt;
  const double value = coins->get<double>();
  if (!std::isfinite(value) || value < 0.0 || value > most_coins) return std::nullopt;
  return value;
}

// "YYYY-MM-DD" with a month and a day that can be.
bool is_date(const json& value) {
  if (!value.is_string()) return false;
  const std::string& t = value.get_ref<const std::string&>();
  // The length is tested first, so the fixed positions read below all lie within the text.
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
  for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (t[i] < '0' || t[i] > '9') return false;
  const int month = (t[5] - '0') * 10 + (t[6] - '0');
  const int day = (t[8] - '0') * 10 + (t[9] - '0');
  // The day is not checked against the month: "2024-02-31" passes, "2024-13-01" does not.
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool is_text(const json& record, const char* key) {
  const auto it = record.find(key);
  return it != record.end() && it->is_string();
}

// A record that is no object, or whose id is not a text, matches no farm, so a damaged entry is
// neither replaced nor deleted by way of an id.
bool has_farm_id(const json& farm, const std::string& farm_id) {
  if (!farm.is_object()) return false;
  const auto id = farm.find("farm_id");
  return id != farm.end() && id->is_string() && id->get_ref<const std::string&>() == farm_id;
}

std::string coins_text(double coins) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", coins);
  return buf;
}

}  // namespace

// With Start::at_once the key is derived and the save loaded before this returns. Otherwise a key
// task is taken over or started, and container_ holds only the starting values until
// finish_loading() runs.
Saveloadmanager::Saveloadmanager(std::filesystem::path data_dir, GetGlobal& globals,
                                 Inventorymanager& inventories, engine::Console& console,
                                 const engine::Clock& clock, std::string pass_phrase,
                                 engine::Argon2Cost cost, Start start, std::unique_ptr<KeyTask> key)
    : container_(starting_container()),
      data_dir_(data_dir),
      save_file_(data_dir / save_file_name),
      backup_file_(data_dir / backup_file_name),
      globals_(globals),
      inventories_(inventories),
      console_(console),
      clock_(clock) {
  // Before anything is read: the files must show every action whole or not at all.
  roll_forward();
  engine::remove_stale_temporaries(save_file_);
  engine::remove_stale_temporaries(backup_file_);
  if (start == Start::at_once) {
    sealer_ = derive_keys(save_file_, std::move(pass_phrase), cost);
    load_game();
    return;
  }
  key_task_ = key ? std::move(key) : derive_keys_on_worker(data_dir_, std::move(pass_phrase), cost);
}

// The task owns its copies of the path and pass phrase and refers to no manager. The phrase is
// moved out when the task runs, so the function is good for one run.
std::unique_ptr<Saveloadmanager::KeyTask> Saveloadmanager::derive_keys_on_worker(
    const std::filesystem::path& data_dir, std::string pass_phrase, engine::Argon2Cost cost) {
  return std::make_unique<KeyTask>(
      [file = data_dir / save_file_name, pass_phrase = std::move(pass_phrase),
       cost](const auto&) mutable { return derive_keys(file, std::move(pass_phrase), cost); });
}

// A file that is missing or cannot be read hands prepare_for() an empty text, so a first start
// takes the same path as a later one.
std::unique_ptr<engine::SealedContainer> Saveloadmanager::derive_keys(
    const std::filesystem::path& file, std::string pass_phrase, engine::Argon2Cost cost) {
  auto sealer = std::make_unique<engine::SealedContainer>(std::move(pass_phrase), cost);
  // A failure shows again, and is told, when the file is opened or sealed.
  sealer->prepare_for(engine::read_file(file).value_or(""));
  return sealer;
}

// Blocks until the key is ready, then loads; later calls return at once. The task is reset before
// load_game(), because a listener to the load's signals may save, and save_game() comes back here.
void Saveloadmanager::finish_loading() {
  if (!key_task_) return;
  key_task_->wait();
  sealer_ = key_task_->take();
  key_task_.reset();
  load_game();
}

// Runs a free edit of the container without saving it. Since the edit may change anything, every
// list is noted first. The id index needs no clearing, as find_by_id() checks each of its hints.
void Saveloadmanager::edit_unsaved(const std::function<void(json&)>& change) {
  finish_loading();
  // Inside a transaction a refusal puts back every list, and drops every list the change added.
  if (holder_ != nullptr)
    for_each_list([&](const char* kind, const std::string& farm_id) { touch(kind, farm_id); });
  change(container_);
  if (holder_ != nullptr)
    for_each_list([&](const char* kind, const std::string& farm_id) {
      // A list not noted before the edit was made by it; an entry without a value tells undo() to
      // erase it.
      if (!holder_->save_undo_.has(kind, farm_id))
        holder_->save_undo_.lists.push_back({kind, farm_id, std::nullopt});
    });
  // The edit went round the cached texts, which would otherwise be saved in place of the changed
  // lists.
  list_text_.clear();
}

// "farms" is one array for the whole save, not a map by farm, so it is visited with an empty farm
// id. The visitor must not add or remove lists, as the walk holds iterators into them.
void Saveloadmanager::for_each_list(
    const std::function<void(const char* kind, const std::string& farm_id)>& visit) const {
  visit("farms", {});
  for (const char* kind : object_lists)
    if (const auto lists = container_.find(kind); lists != container_.end())
      for (const auto& [farm_id, list] : lists->items()) visit(kind, farm_id);
}

bool Saveloadmanager::Undo::has(std::string_view kind, std::string_view farm_id) const {
  return std::any_of(lists.begin(), lists.end(),
                     [&](const List& l) { return l.kind == kind && l.farm_id == farm_id; });
}

// Checks only the outer shape: "farms" must be an array and each object list a map of arrays. One
// that fails this makes the whole file unusable, since the code that walks the lists relies on it.
std::optional<json> Saveloadmanager::read_container(std::string_view text) {
  auto parsed = engine::parse_json(text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  json& file = *parsed;
  if (const auto farms = file.find("farms"); farms != file.end() && !farms->is_array())
    return std::nullopt;
  for (const char* key : object_lists) {
    const auto lists = file.find(key);
    if (lists == file.end()) continue;
    if (!lists->is_object()) return std::nullopt;
    for (const auto& [farm, list] : lists->items())
      if (!list.is_array()) return std::nullopt;
  }

  // Damaged records, the balance included, stay as the file holds them: the load reports them,
  // and the next save writes them back unchanged.
  json container = starting_container();
  // A missing balance is erased rather than left at the starting value, so that apply() sees it as
  // damaged and reports it instead of quietly granting the starting coins.
  if (const auto coins = file.find("coinscurrency"); coins != file.end())
    container["coinscurrency"] = std::move(*coins);
  else
    container.erase("coinscurrency");
  for (const char* key : object_lists)
    if (file.contains(key)) container[key] = std::move(file[key]);
  if (file.contains("farms")) container["farms"] = std::move(file["farms"]);
  return container;
}

// Tells three failures apart for load_game(): no file at all, a file that cannot be read or
// decrypted, and one that decrypts to something that is not a container.
Saveloadmanager::Read Saveloadmanager::read_save(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return {};
  const auto bytes = engine::read_file(file);
  if (!bytes) return {Opened::unopenable, {}};
  const auto text = sealer_->open(*bytes);
  if (!text) return {Opened::unopenable, {}};
  auto container = read_container(*text);
  if (!container) return {Opened::unparsable, {}};
  return {Opened::ok, std::move(*container)};
}

// Settles what an interrupted transaction left behind. Every outcome lets the start go on; the
// ones other than none only differ in what is printed, and an unreadable record is also moved
// away.
void Saveloadmanager::roll_forward() {
  // An action may span the inventories, the save and its backup, so all their names are passed.
  std::vector<std::string_view> names = inventories_.file_names();
  names.push_back(save_file_name);
  names.push_back(backup_file_name);
  std::string why;
  switch (engine::roll_forward_intent(data_dir_, names, &why)) {
    case engine::IntentOutcome::none:
      break;
    case engine::IntentOutcome::rolled_forward:
      console_.print("Completed the change that was being saved when the game last stopped.");
      break;
    case engine::IntentOutcome::stale:
      console_.print(std::string("Dropped an outdated record of changes (") +
                     engine::intent_file_name + "): its files had changed since.");
      break;
    case engine::IntentOutcome::unreadable: {
      // Set aside, whatever it is: the next action's intent needs the name.
      const auto moved = engine::set_file_aside(data_dir_ / engine::intent_file_name, "unreadable",
                                                static_cast<long>(clock_.unix_time()));
      const std::string what =
          std::string("a record of unfinished changes that cannot be followed (") +
          engine::intent_file_name + ")";
      console_.print(moved ? "Set aside " + what + " as " + moved->filename().string() +
                                 "; none of it was written."
                           : "Could not set aside " + what + "; no change can be saved.");
      break;
    }
    case engine::IntentOutcome::failed:
      console_.print(
          "Could not complete the change that was being saved when the game last stopped: " + why);
      break;
  }
}

// Reads both files before renaming either, then chooses. A good save wins, with the backup at hand
// for a bad balance; next comes a good backup; if neither is good but one was there, the starting
// container is used with the existing inventories. Only when both are missing is it a first start,
// and inventory files found then are set aside.
void Saveloadmanager::load_game() {
  Read current = read_save(save_file_);
  // A folder there is no backup: it is reported below and left alone.
  std::error_code ec;
  Read backup = std::filesystem::is_directory(backup_file_, ec) ? Read{} : read_save(backup_file_);
  // A damaged backup goes aside now: the next save would replace it with no word.
  if (backup.state != Opened::ok && backup.state != Opened::missing) {
    if (current.state == Opened::ok)
      console_.print(std::string("The previous save ") + backup_file_name +
                     " cannot be read; it is set aside before the next save replaces it.");
    unreadable_in_place_.push_back(backup_file_);
  }
  if (current.state == Opened::ok) {
    set_aside_unreadable();
    apply(std::move(current.container), &backup);
  } else {
    // A file that decrypts but holds no container gets no line of its own beyond the set-aside.
    if (current.state != Opened::unparsable)
      console_.print("Error: Could not open file for loading or file not found.");
    // Queued after the backup and therefore handled first, as set_aside_unreadable() works from
    // the back.
    if (current.state != Opened::missing) unreadable_in_place_.push_back(save_file_);
    set_aside_unreadable();
    if (backup.state == Opened::ok) {
      console_.print(std::string("Restored the previous save from ") + backup_file_name + ".");
      fell_back.emit("Damaged save: backup loaded");
      // The container is the backup itself here, so there is no second balance to fall back on.
      apply(std::move(backup.container), nullptr);
    } else if (current.state != Opened::missing || backup.state != Opened::missing) {
      fell_back.emit("Damaged save: starting anew");
      // Saves were made before: the inventory files belong to them and must not be overwritten
      // by empty lists.
      load_inventories();
    } else {
      inventories_.set_aside_unread_files();
    }
  }
  if (std::filesystem::is_directory(backup_file_, ec))
    console_.print(std::string("No previous save can be kept: ") + backup_file_name +
                   " is a folder.");
}

// Takes the balance from the save, else from the backup, else the starting amount: a save holding
// -5 with a sound backup of 120 gives 120. From here on globals_ holds the balance, and
// container_text() writes that one.
void Saveloadmanager::apply(json container, const Read* backup) {
  if (const auto coins = sound_coins(container)) {
    globals_.coinscurrency = *coins;
  } else {
    const auto kept = backup != nullptr && backup->state == Opened::ok
                          ? sound_coins(backup->container)
                          : std::nullopt;
    globals_.coinscurrency = kept.value_or(GetGlobal::starting_coins);
    const std::string taken =
        kept ? "took the " + coins_text(*kept) + " coins of " + backup_file_name
             : "took the starting " + coins_text(GetGlobal::starting_coins) + " coins";
    console_.print(damaged_record::line(
        save_file_name, "coins",
        damaged_record::field(container, "coinscurrency", "a number of coins from 0 to 1e15"),
        taken));
    // Short: the toast holds one line.
    fell_back.emit(kept ? "Damaged coins: backup's " + coins_text(*kept)
                        : "Damaged coins: reset to " + coins_text(GetGlobal::starting_coins));
  }
  console_.print("Coins loaded: " + coins_text(globals_.coinscurrency));
  // A list the file did not have is erased here too, so a save without "pickups" is not given an
  // empty one by loading it.
  for (const char* key : object_lists)
    if (container.contains(key))
      container_[key] = std::move(container[key]);
    else
      container_.erase(key);
  load_inventories();
  container_["farms"] = std::move(container["farms"]);
  // The cached texts belong to the lists just replaced.
  list_text_.clear();
  report_farm_records();
}

// Reports and changes nothing. Its tests must agree with those of listed_farms(), or the console
// would call a farm unlisted that the player sees, or the reverse.
void Saveloadmanager::report_farm_records() {
  std::set<std::string> seen;
  std::size_t number = 0;
  const auto report = [&](const std::string& record, const std::string& problem,
                          const std::string& outcome) {
    console_.print(damaged_record::line(save_file_name, record, problem, outcome));
  };
  for (const json& farm : container_["farms"]) {
    // Every entry is counted, from 1, so the number is the record's place in the file.
    const std::string numbered = "farm record number " + std::to_string(++number);
    if (!farm.is_object()) {
      report(numbered, damaged_record::not_object(farm), "passed over and kept as it was");
      continue;
    }
    if (!is_text(farm, "farm_id")) {
      report(numbered, damaged_record::field(farm, "farm_id", "a text"),
             "not listed, kept as it was");
      continue;
    }
    const std::string& id = farm["farm_id"].get_ref<const std::string&>();
    const std::string named = "farm record " + id;
    // The first record with an id is the one that counts, as the searches by id in get_farm_data()
    // and save_farm_data() also stop at the first.
    if (!seen.insert(id).second) {
      report(named + " (number " + std::to_string(number) + ")",
             "an earlier farm record has the same \"farm_id\"", "not listed, kept as it was");
      continue;
    }
    if (!is_text(farm, "farm_name"))
      report(named, damaged_record::field(farm, "farm_name", "a text"),
             std::string("shown as \"") + unnamed_farm + "\", kept as it was");
    if (!is_date(farm.value("create_time", json())))
      report(named, damaged_record::field(farm, "create_time", "a date YYYY-MM-DD"),
             std::string("shown as \"") + unknown_date + "\", kept as it was");
  }
}

std::vector<Saveloadmanager::FarmListing> Saveloadmanager::listed_farms() const {
  std::vector<FarmListing> listed;
  std::set<std::string> seen;
  const auto farms = container_.find("farms");
  if (farms == container_.end()) return listed;
  for (const json& farm : *farms) {
    if (!farm.is_object() || !is_text(farm, "farm_id")) continue;
    const std::string& id = farm["farm_id"].get_ref<const std::string&>();
    if (!seen.insert(id).second) continue;
    const json create_time = farm.value("create_time", json());
    listed.push_back(
        {.farm_id = id,
         .farm_name =
             is_text(farm, "farm_name") ? farm["farm_name"].get<std::string>() : unnamed_farm,
         .create_time = is_date(create_time) ? create_time.get<std::string>() : unknown_date});
  }
  return listed;
}

void Saveloadmanager::load_inventories() { inventories_.load_all(); }

// Works through the queue from the back and stops at the first file that cannot be renamed. That
// file stays queued, so the next save tries again and is refused until the rename works.
bool Saveloadmanager::set_aside_unreadable() {
  while (!unreadable_in_place_.empty()) {
    const auto& file = unreadable_in_place_.back();
    std::error_code ec;
    // A file that has gone in the meantime is just taken off the queue, with no line.
    if (std::filesystem::exists(file, ec)) {
      const auto moved =
          engine::set_file_aside(file, "unreadable", static_cast<long>(clock_.unix_time()));
      if (!moved) return false;
      console_.print("Set aside the unreadable save file " + file.filename().string() + " as " +
                     moved->filename().string() + ".");
    }
    // Comes last because `file` refers to the element removed here.
    unreadable_in_place_.pop_back();
  }
  return true;
}

// Prepares the sealed bytes without writing them. Setting aside comes first, as the write would
// otherwise replace the unreadable file.
std::optional<engine::FileWrite> Saveloadmanager::file_write(std::string* why) {
  if (!set_aside_unreadable()) {
    if (why != nullptr) *why = "cannot set aside the unreadable save file";
    return std::nullopt;
  }
  std::string bytes = container_text();
  // Sealing works in the same buffer, into the room container_text() left, so a large save is not
  // copied once more.
  if (!sealer_->seal_in_place(bytes)) {
    if (why != nullptr) *why = "the save could not be sealed";
    return std::nullopt;
  }
  // Naming the backup here lets the previous save be kept under that name.
  return engine::FileWrite{save_file_name, std::move(bytes), backup_file_name};
}

// Builds the JSON text by hand so that unchanged lists come from their cached text and are not
// serialised again. The text starts after header_size zero bytes that sealing fills, and room for
// the tag is reserved behind it.
std::string Saveloadmanager::container_text() {
  std::string out;
  out.reserve(engine::SealedContainer::header_size + text_size_hint_ +
              engine::SealedContainer::tag_size);
  out.assign(engine::SealedContainer::header_size, '\0');
  out += '{';
  const std::size_t opening = out.size();
  for (const auto& [key, value] : container_.items()) {
    // Anything written since the opening brace means a key came before, so a comma is due.
    if (out.size() > opening) out += ',';
    out += engine::dump_json(key);
    out += ':';
    if (key == "coinscurrency") {
      // The live balance is in globals_; the container's copy is only brought up to date in
      // saved().
      out += engine::dump_json(globals_.coinscurrency);
    } else if (key == "farms") {
      out += engine::dump_json(value);
    } else {
      auto& texts = list_text_[key];
      out += '{';
      bool first = true;
      for (const auto& [farm, list] : value.items()) {
        if (!first) out += ',';
        first = false;
        out += engine::dump_json(farm);
        out += ':';
        // Only a test's edit makes a list of something else; it is not kept.
        if (!list.is_array()) {
          out += engine::dump_json(list);
          continue;
        }
        auto text = texts.find(farm);
        // Built at the first save that needs it, then kept in step by replace_or_append() and
        // remove_matching().
        if (text == texts.end()) text = texts.emplace(farm, ListText(list)).first;
        out += text->second.text();
      }
      out += '}';
    }
  }
  out += '}';
  // Sizes the next save's buffer, which is usually close to this one.
  text_size_hint_ = out.size() - engine::SealedContainer::header_size;
  return out;
}

// Null means the list has no cached text; the caller then edits the JSON alone and the next save
// builds the text. Erasing the entry makes the pointer dangle, so callers reset it to null when
// they do that.
ListText* Saveloadmanager::kept_text(const char* kind, const std::string& farm_id) {
  const auto texts = list_text_.find(kind);
  if (texts == list_text_.end()) return nullptr;
  const auto kept = texts->second.find(farm_id);
  return kept != texts->second.end() ? &kept->second : nullptr;
}

// Must run before the list changes. Only the first call for a list within a transaction notes
// anything, so what undo() gets is the state from before the first change, not between two of
// them.
void Saveloadmanager::touch(const char* kind, const std::string& farm_id) {
  if (holder_ == nullptr || holder_->save_undo_.has(kind, farm_id)) return;
  // The list's text is what a save writes anyway: a copy of it costs less than a copy of the list.
  const json& top = container_[kind];
  std::optional<std::string> before;
  // Only "farms" is an array at this level; the other kinds are maps by farm id.
  if (top.is_array()) {
    before = engine::dump_json(top);
  } else if (const auto list = top.find(farm_id); list != top.end()) {
    const ListText* text = kept_text(kind, farm_id);
    before = text != nullptr ? text->text() : engine::dump_json(*list);
  }
  // With no list for this farm yet, `before` stays without a value, and undo() then erases the
  // list.
  holder_->save_undo_.lists.push_back({kind, farm_id, std::move(before)});
}

// Puts each noted list back: the whole farm array, a farm's list parsed from its old text, or no
// list where there was none.
void Saveloadmanager::undo(Undo changed) {
  for (auto& [kind, farm_id, before] : changed.lists) {
    json& top = container_[kind];
    if (top.is_array())
      top = json::parse(*before);
    else if (before)
      top[farm_id] = json::parse(*before);
    else
      top.erase(farm_id);
    // The cached text shows the undone change, so it is dropped and built again at the next save.
    // Entries of the id index may stay, since find_by_id() verifies them.
    if (const auto texts = list_text_.find(kind); texts != list_text_.end())
      texts->second.erase(farm_id);
  }
}

// Belongs after a write that succeeded, since it marks everything pending as done. Raising the
// round makes timers armed earlier do nothing when they fire, and an infinite due time means that
// no wait is armed.
void Saveloadmanager::saved() {
  // Whatever waited is in this write.
  save_pending_ = false;
  pending_due_ = std::numeric_limits<double>::infinity();
  ++pending_round_;
  container_["coinscurrency"] = globals_.coinscurrency;
  std::size_t blocks = 0;
  for (const auto& [farm, list] : container_["block_tiles"].items()) blocks += list.size();
  console_.print("Saved block tiles: " + std::to_string(blocks) + " records in " +
                 std::to_string(container_["block_tiles"].size()) + " farms.");
  console_.print("Game saved successfully.");
}

void Saveloadmanager::save_game() {
  // A save before the file is read would write an empty container over it.
  finish_loading();
  // The transaction is asked before the Coalesced scope: a save within an action must succeed or
  // fail with that action and cannot be put off.
  if (holder_ != nullptr) {
    holder_->hold_save();
    return;
  }
  if (coalesced_ != nullptr) {
    coalesced_->hold();
    return;
  }
  const auto write = file_write(nullptr);
  // On failure the changes stay in memory and saved() is not called, so pending changes remain
  // pending and the next save includes them.
  if (!write || !engine::write_file_atomic(save_file_, write->bytes, nullptr, backup_file_)) {
    console_.print("Error: Could not open file for saving.");
    save_failed.emit();
    return;
  }
  saved();
}

// While one of these lives, save_game() delays its writes by up to `seconds`. Scopes nest, the
// innermost one deciding, so they must end in the reverse order of their making.
Saveloadmanager::Coalesced::Coalesced(Saveloadmanager& saves, engine::SceneTree& tree,
                                      double seconds)
    : saves_(saves), tree_(tree), seconds_(seconds), outer_(saves.coalesced_) {
  saves_.coalesced_ = this;
}

Saveloadmanager::Coalesced::~Coalesced() { saves_.coalesced_ = outer_; }

void Saveloadmanager::Coalesced::hold() {
  saves_.save_pending_ = true;
  // The earliest wait asked for wins: a step's write is not put off by the rain's.
  const double due = tree_.time() + seconds_;
  if (saves_.pending_due_ <= due) return;
  saves_.pending_due_ = due;
  const std::uint64_t round = ++saves_.pending_round_;
  // The timer may fire after this scope has ended, so it captures the manager and not `this`.
  Saveloadmanager& saves = saves_;
  tree_.after(seconds_, [&saves, round] {
    if (round == saves.pending_round_) saves.write_pending();
  });
}

// Does the delayed write, if one still waits. Clearing the due time first lets the next hold arm a
// new timer even when this write is refused.
void Saveloadmanager::write_pending() {
  if (!save_pending_) return;
  // A wait armed earlier is spent; a refused write leaves the changes pending for the next.
  pending_due_ = std::numeric_limits<double>::infinity();
  ++pending_round_;
  // With the scope still in place save_game() would only hold the save again, so it is taken out
  // for this one call and then put back.
  Coalesced* held = std::exchange(coalesced_, nullptr);
  save_game();
  coalesced_ = held;
}

// Replaces the farm's record whole or adds one at the end, then saves. The map path is not passed
// in but taken from the current selection in globals_, empty when there is none.
void Saveloadmanager::save_farm_data(const std::string& farm_id, const std::string& farm_name,
                                     const json& farm_specific_data,
                                     const std::string& create_time) {
  json record = {{"farm_id", farm_id},
                 {"farm_name", farm_name},
                 {"farm_specific_data", farm_specific_data},
                 {"selected_map_path", globals_.selected_map.value_or("")},
                 {"create_time", create_time}};
  touch("farms", {});
  json& farms = container_["farms"];
  auto it = std::find_if(farms.begin(), farms.end(),
                         [&](const json& f) { return has_farm_id(f, farm_id); });
  if (it != farms.end()) {
    // The caller had only a stand-in for a damaged name or date: the save keeps what it held.
    if (!is_text(*it, "farm_name")) record["farm_name"] = it->value("farm_name", json());
    // The test looks at the stored record, not at the new one, so a sound date is replaced as
    // usual.
    if (!is_date(it->value("create_time", json())))
      record["create_time"] = it->value("create_time", json());
    // value() gives null for a key the stored record did not have, and such a null is taken out
    // again. A null that was really stored stays, so the record keeps exactly its old form.
    for (const char* key : {"farm_name", "create_time"})
      if (record[key].is_null() && !it->contains(key)) record.erase(key);
    *it = std::move(record);
  } else {
    farms.push_back(std::move(record));
  }
  save_game();
}

// Gives a copy, or an empty object for an unknown id.
json Saveloadmanager::get_farm_data(const std::string& farm_id) const {
  if (const auto farms = container_.find("farms"); farms != container_.end())
    for (const auto& f : *farms)
      if (has_farm_id(f, farm_id)) return f;
  return json::object();
}

void Saveloadmanager::delete_farm_data(const std::string& farm_id) {
  json& farms = container_["farms"];
  auto it = std::find_if(farms.begin(), farms.end(),
                         [&](const json& f) { return has_farm_id(f, farm_id); });
  // Leaves before a transaction is opened, so an unknown id causes no write.
  if (it == farms.end()) return;
  // A refused save keeps the farm, in the list as on disk.
  FileTransaction transaction(*this, inventories_);
  touch("farms", {});
  farms.erase(it);
  // The transaction is open, so this only marks the save as wanted; commit() does the writing.
  save_game();
  transaction.commit();
}

// Gives a position the text it is compared by. A text stands for itself and anything else becomes
// its JSON text, so [1,2] gives "[1,2]" and a missing position, passed as null, gives "null".
std::string Saveloadmanager::position_key(const json& position) {
  return position.is_string() ? position.get<std::string>() : engine::dump_json(position);
}

// A record without a position counts as one at "null", the same key save_by_position() makes for
// such a record. The text case compares in place and avoids a copy for each record of a long list.
bool Saveloadmanager::at_position(const json& stored, const std::string& key) {
  const auto position = stored.find("position");
  if (position == stored.end()) return position_key(json()) == key;
  return position->is_string() ? position->get_ref<const std::string&>() == key
                               : position_key(*position) == key;
}

// A record without an id matches a null id only. Ids are compared as JSON values, so the number 5
// and the text "5" differ.
bool Saveloadmanager::has_id(const json& stored, const json& id) {
  const auto own = stored.find("id");
  return own != stored.end() ? *own == id : id.is_null();
}

// Finds the first record with the same position or id and replaces it, or appends the new one,
// then saves. The list and its cached text must get the same edit at the same index, or the file
// would differ from memory.
void Saveloadmanager::replace_or_append(const char* kind, const std::string& farm_id, json record,
                                        const std::string& key, bool by_position) {
  // Comes before the subscripts below, which create the farm's list if it has none, so that undo()
  // knows there was none.
  touch(kind, farm_id);
  json& list = container_[kind][farm_id];
  ListText* text = kept_text(kind, farm_id);
  // A list just made is null and becomes an array here. A cached text cannot match it and is
  // dropped together with the pointer to it.
  if (!list.is_array()) {
    list = json::array();
    list_text_[kind].erase(farm_id);
    text = nullptr;
  }
  // Stores the position in its text form, whatever form the caller used.
  if (by_position) record["position"] = key;
  std::optional<std::size_t> at;
  // Flags records that restoring passed over. They are never matched, so a new object at the same
  // place is added beside the damaged record and does not replace it.
  const std::vector<bool> kept = passed_over_in(kind, farm_id, list);
  if (const auto id = record.find("id");
      kept.empty() && !by_position && id != record.end() && id->is_string()) {
    at = find_by_id(kind, farm_id, list, id->get_ref<const std::string&>());
    // The record is about to be appended, so its index will be the present size of the list.
    if (!at) id_index_[kind][farm_id].emplace(id->get<std::string>(), list.size());
  } else {
    // The plain scan serves positions, ids that are not texts, and lists with passed-over records,
    // which the id index knows nothing of.
    for (std::size_t i = 0; i < list.size() && !at; ++i)
      if ((kept.empty() || !kept[i]) &&
          (by_position ? at_position(list[i], key) : has_id(list[i], record["id"])))
        at = i;
  }
  if (at) {
    // The text is changed first because the next step moves the record away.
    if (text != nullptr) text->replace(*at, record);
    list[*at] = std::move(record);
  } else {
    if (text != nullptr) text->append(record);
    list.push_back(std::move(record));
  }
  save_game();
}

// The index holds hints, not facts: a hit counts only if the record there still has that id. With
// a, b, c at 0, 1, 2 and a removed, the hint for b leads to c, so the index is built anew and
// gives 0. Removals and undo therefore need not maintain it.
std::optional<std::size_t> Saveloadmanager::find_by_id(const char* kind, const std::string& farm_id,
                                                       const json& list, const std::string& id) {
  const auto id_of = [&](std::size_t i) -> const std::string* {
    const json& stored = list[i];
    if (!stored.is_object()) return nullptr;
    const auto found = stored.find("id");
    return found != stored.end() && found->is_string() ? &found->get_ref<const std::string&>()
                                                       : nullptr;
  };
  auto& index = id_index_[kind][farm_id];
  if (const auto hint = index.find(id); hint != index.end() && hint->second < list.size()) {
    const std::string* there = id_of(hint->second);
    if (there != nullptr && *there == id) return hint->second;
  }
  index.clear();
  // emplace() keeps the first entry, so with a repeated id the earliest record is found, as in the
  // plain scan.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (const std::string* there = id_of(i)) index.emplace(*there, i);
  if (const auto found = index.find(id); found != index.end()) return found->second;
  return std::nullopt;
}

void Saveloadmanager::save_by_position(const char* kind, const std::string& farm_id, json record) {
  if (!record.is_object()) return;
  // The key is worked out before the record is moved into the call. A record without a position
  // gets the key "null".
  const std::string key = position_key(record.value("position", json()));
  replace_or_append(kind, farm_id, std::move(record), key, true);
}

// Anything but an object is ignored, without a save.
void Saveloadmanager::save_by_id(const char* kind, const std::string& farm_id, json record) {
  if (!record.is_object()) return;
  replace_or_append(kind, farm_id, std::move(record), {}, false);
}

// Tiles, crops and decorations are kept one to a position, so saving again at the same place
// replaces the record.
void Saveloadmanager::save_block_data(const std::string& farm_id, json record) {
  save_by_position("block_tiles", farm_id, std::move(record));
}
void Saveloadmanager::save_crop_data(const std::string& farm_id, json record) {
  save_by_position("crops", farm_id, std::move(record));
}
void Saveloadmanager::save_crop_data(const std::string& farm_id, json record,
                                     const ItemDefinition& statsplants) {
  // The record refers to the item definition by its load path and holds no copy of it.
  record["statsplants"] = statsplants.resource_path;
  save_crop_data(farm_id, std::move(record));
}
void Saveloadmanager::save_decoration_data(const std::string& farm_id, json record) {
  save_by_position("decorations", farm_id, std::move(record));
}
void Saveloadmanager::save_decoration_data(const std::string& farm_id, json record,
                                           const ItemDefinition& statsdecorations) {
  record["statsdecorations"] = statsdecorations.resource_path;
  save_decoration_data(farm_id, std::move(record));
}
// Animals, feeds and pickups are told apart by id, so several may share a position and one that
// moves keeps its record.
void Saveloadmanager::save_animal_data(const std::string& farm_id, json record) {
  save_by_id("animals", farm_id, std::move(record));
}
void Saveloadmanager::save_animal_data(const std::string& farm_id, json record,
                                       const ItemDefinition& animalstats) {
  record["animalstats"] = animalstats.resource_path;
  save_animal_data(farm_id, std::move(record));
}
void Saveloadmanager::save_feed_data(const std::string& farm_id, json record) {
  save_by_id("feeds", farm_id, std::move(record));
}

void Saveloadmanager::save_pickup_data(const std::string& farm_id, json record) {
  save_by_id("pickups", farm_id, std::move(record));
}

// Removes every match, where replace_or_append() stops at the first. A farm with no list returns
// without a save; otherwise a save follows even if nothing matched.
void Saveloadmanager::remove_matching(const char* kind, const std::string& farm_id, const json& key,
                                      bool by_position) {
  json& lists = container_[kind];
  const auto found = lists.find(farm_id);
  const bool blocks = std::string_view(kind) == "block_tiles";
  if (found == lists.end()) {
    if (blocks) console_.print("No block tiles found for farm: " + farm_id);
    return;
  }
  touch(kind, farm_id);
  ListText* text = kept_text(kind, farm_id);
  if (!found->is_array()) {
    list_text_[kind].erase(farm_id);
    text = nullptr;
  }
  // Taken before the loop, which moves records out of the list and leaves nothing to compare with.
  const std::vector<bool> passed = passed_over_in(kind, farm_id, *found);
  json kept = json::array();
  std::vector<bool> stays;
  for (auto& stored : *found) {
    // stays grows by one for each record, so its size is the index of the record being tested. It
    // must be read before the push below.
    const bool match = (passed.empty() || !passed[stays.size()]) &&
                       (by_position ? at_position(stored, key.get_ref<const std::string&>())
                                    : has_id(stored, key));
    stays.push_back(!match);
    if (!match) {
      kept.push_back(std::move(stored));
    } else if (blocks) {
      console_.print("Removed block tile at " + key.get<std::string>() + " for farm: " + farm_id);
    }
  }
  if (blocks)
    console_.print("Block tiles left for farm " + farm_id + ": " + std::to_string(kept.size()));
  // Filters the cached text by the same flags, so the records that stay are not serialised again.
  if (text != nullptr) text->keep(stays);
  *found = std::move(kept);
  save_game();
}

// The cell's text must have the form that stored positions have, since the two are compared as
// texts.
void Saveloadmanager::remove_block_data(const std::string& farm_id, const CellPos& position) {
  remove_matching("block_tiles", farm_id, position.text(), true);
}
void Saveloadmanager::remove_crop_data(const std::string& farm_id, const CellPos& position) {
  remove_matching("crops", farm_id, position.text(), true);
}
void Saveloadmanager::remove_decoration_data(const std::string& farm_id, const CellPos& position) {
  remove_matching("decorations", farm_id, position.text(), true);
}
void Saveloadmanager::remove_animal_data(const std::string& farm_id, const std::string& id) {
  remove_matching("animals", farm_id, id, false);
}
void Saveloadmanager::remove_feed_data(const std::string& farm_id, const std::string& id) {
  remove_matching("feeds", farm_id, id, false);
}
void Saveloadmanager::remove_pickup_data(const std::string& farm_id, const std::string& id) {
  remove_matching("pickups", farm_id, id, false);
}

// Called for a record that could not be restored. A copy is kept because later edits shift
// indexes; passed_over_in() finds the record again by its value.
void Saveloadmanager::pass_over(const char* kind, const std::string& farm_id, const json& stored,
                                const std::string& label, const std::string& why) {
  console_.print(damaged_record::line(save_file_name, label + " of farm " + farm_id, why,
                                      "passed over and kept as it was"));
  passed_over_[kind][farm_id].push_back(stored);
}

// Forgets what an earlier restoring of this list passed over. It belongs before the first
// pass_over() of a new round, or the same record would be noted twice and could also shield an
// equal one.
void Saveloadmanager::restoring(const char* kind, const std::string& farm_id) {
  if (const auto kinds = passed_over_.find(kind); kinds != passed_over_.end())
    kinds->second.erase(farm_id);
}

// Gives a flag for each record of the list, or an empty vector when nothing was passed over, which
// callers test first to skip the flags.
std::vector<bool> Saveloadmanager::passed_over_in(const char* kind, const std::string& farm_id,
                                                  const json& list) const {
  const auto kinds = passed_over_.find(kind);
  if (kinds == passed_over_.end()) return {};
  const auto farm = kinds->second.find(farm_id);
  if (farm == kinds->second.end() || farm->second.empty() || !list.is_array()) return {};
  // Each passed-over record marks one equal record of the list; equal ones are alike anyway.
  std::vector<const json*> left;
  for (const json& r : farm->second) left.push_back(&r);
  std::vector<bool> passed(list.size(), false);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto it =
        std::find_if(left.begin(), left.end(), [&](const json* r) { return *r == list[i]; });
    if (it == left.end()) continue;
    passed[i] = true;
    // Each noted record is used up by one match: with A noted once and the list A, B, A, only the
    // first A is flagged.
    left.erase(it);
  }
  return passed;
}

// The reference leads into container_ and holds only until the next change of that list; a caller
// that saves while walking the records needs a copy. An unknown kind or farm gives one shared
// empty array.
const json& Saveloadmanager::saved_list(const char* kind, const std::string& farm_id) const {
  static const json none = json::array();
  const auto lists = container_.find(kind);
  if (lists == container_.end()) return none;
  const auto found = lists->find(farm_id);
  return found != lists->end() ? *found : none;
}

const json& Saveloadmanager::get_saved_blocks_data(const std::string& farm_id) const {
  return saved_list("block_tiles", farm_id);
}
const json& Saveloadmanager::get_saved_crop_data(const std::string& farm_id) const {
  return saved_list("crops", farm_id);
}
const json& Saveloadmanager::get_saved_animal_data(const std::string& farm_id) const {
  return saved_list("animals", farm_id);
}
const json& Saveloadmanager::get_saved_feed_data(const std::string& farm_id) const {
  return saved_list("feeds", farm_id);
}
const json& Saveloadmanager::get_saved_decoration_data(const std::string& farm_id) const {
  return saved_list("decorations", farm_id);
}
const json& Saveloadmanager::get_saved_pickup_data(const std::string& farm_id) const {
  return saved_list("pickups", farm_id);
}

// Looks through this kind's records of all farms, not just one, and counts the number up until the
// id is free: with "hen_1000" taken, the result is "hen_1001".
std::string Saveloadmanager::unused_id(const char* kind, const std::string& name,
                                       std::int64_t ms) const {
  const auto lists = container_.find(kind);
  auto taken = [&](const std::string& text) {
    if (lists == container_.end() || !lists->is_object()) return false;
    const json id = text;
    for (const auto& [farm, records] : lists->items()) {
      if (!records.is_array()) continue;
      for (const auto& r : records)
        if (r.is_object() && has_id(r, id)) return true;
    }
    return false;
  };
  std::string id = name + "_" + std::to_string(ms);
  while (taken(id)) id = name + "_" + std::to_string(++ms);
  return id;
}

// The handler refers to this manager, and the connection is kept in focus_tie_.
void Saveloadmanager::watch_focus(engine::Signal<bool>& focus_changed) {
  focus_tie_ = focus_changed.connect([this](bool gained) { window_focus_changed(gained); });
}

// Saves once when the window loses focus; game_saved stops a repeated loss from saving again until
// focus has returned. Changes that wait for a timer are written in any case, since they are newer
// than the last save.
void Saveloadmanager::window_focus_changed(bool has_focus) {
  if (has_focus) {
    game_saved = false;
  } else if (save_pending_) {
    write_pending();
    game_saved = true;
  } else if (!game_saved) {
    save_game();
    game_saved = true;
  }
}

}  // namespace game
