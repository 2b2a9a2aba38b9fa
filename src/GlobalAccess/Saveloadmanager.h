#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "GlobalAccess/ListText.h"
#include "engine/core/BackgroundTask.h"
#include "engine/core/Signal.h"
#include "engine/core/WorkQueue.h"
#include "engine/io/FileTransaction.h"
#include "engine/io/SealedContainer.h"

namespace engine {
class Clock;
class Console;
}  // namespace engine

namespace engine {
class SceneTree;
}  // namespace engine

namespace game {

class FileTransaction;
class GetGlobal;
class Inventorymanager;
class ItemDefinition;
struct CellPos;

// Owns the save container: the farm list, the coin balance and each farm's lists of placed
// blocks, crops, animals, feeds and decorations, kept sealed in save_game.json. Every change it
// is told of rewrites the whole file, atomically, keeping the previous file as
// save_game.json.bak; an unreadable file is set aside under a new name, never overwritten.
//
// Before anything is read at start, a change that a killed FileTransaction left half written is
// completed (or an unreadable intent removed). While a FileTransaction is open, saves are held
// for it.
//
// The text of each farm's list of each kind is kept as last written, so a save serialises again
// only the lists that changed since; that is why the container changes only through this class.
//
// Records are JSON objects. Blocks, crops and decorations are matched on "position", compared as
// CellPos text (a CellPos or its text may be given); animals, feeds and pickups on "id".
class Saveloadmanager final {
 public:
  static constexpr const char* save_file_name = "save_game.json";
  static constexpr const char* backup_file_name = "save_game.json.bak";

  enum class Start {
    // The save is read in the constructor.
    at_once,
    // The key is derived on a worker; the save is read by finish_loading(), or by the first
    // save, once it is there. A change a killed transaction left is completed at once either way.
    key_on_worker,
  };

  using KeyTask = engine::BackgroundTask<std::unique_ptr<engine::SealedContainer>>;

  // Loads the save file of `data_dir` (load_game): the balance goes into `globals` and
  // `inventories` reads its five files. All references must outlive this. `pass_phrase` seals
  // and opens the file; `cost` is the Argon2id cost of new files. With Start::key_on_worker,
  // `key` is a derivation derive_keys_on_worker() started with the same folder, pass phrase and
  // cost, or null to start one here.
  Saveloadmanager(std::filesystem::path data_dir, GetGlobal& globals, Inventorymanager& inventories,
                  engine::Console& console, const engine::Clock& clock, std::string pass_phrase,
                  engine::Argon2Cost cost, Start start = Start::at_once,
                  std::unique_ptr<KeyTask> key = nullptr);
  // Starts deriving on a worker the keys the save file of `data_dir` needs, before the store is
  // made: the program starts it before its window, so that Argon2's 64 MiB and the renderer's
  // memory are not held at once. A file a killed transaction's completion then replaces gets its
  // key at its opening.
  static std::unique_ptr<KeyTask> derive_keys_on_worker(const std::filesystem::path& data_dir,
                                                        std::string pass_phrase,
                                                        engine::Argon2Cost cost);
  Saveloadmanager(const Saveloadmanager&) = delete;
  Saveloadmanager& operator=(const Saveloadmanager&) = delete;

  // The key the save needs has been derived: finish_loading() would not wait for it.
  bool key_ready() const { return !key_task_ || key_task_->done(); }
  // Reads the save, waiting for the key first if it is still being derived; nothing once read.
  void finish_loading();

  // The container: "farms", "coinscurrency", "block_tiles", "crops", "animals", "feeds",
  // "decorations", "pickups" (what lies on the ground: harvested crops, produce). Read by the
  // farm list; changed only through the operations below.
  const nlohmann::json& save_data() const { return container_; }
  // Changes the container without saving, for tests and benchmarks that set up a farm: the kept
  // list texts are dropped, so the next save writes the container as it is now.
  void edit_unsaved(const std::function<void(nlohmann::json&)>& change);
  // A save was made since the window last lost focus.
  bool game_saved = false;

  // Writes the whole container, with the balance of GetGlobal. On failure prints
  // "Error: Could not open file for saving." and emits save_failed. Inside a transaction the
  // write waits for its commit, and a refused commit emits save_failed too.
  void save_game();
  engine::Signal<> save_failed;
  // Returns once the old files earlier writes replaced are closed, their space on the disk free
  // again (they are freed on a thread of the store's, after the write returns).
  void wait_until_old_files_freed() { closer_.flush(); }

  // While one lives (and no transaction is open), the writes the container is asked for wait
  // `seconds` on `tree`'s timers and are made once: for the rain, whose many small waterings of
  // one storm need not each cost a whole write. Any write made meanwhile takes them along; of two
  // waits the earlier one counts. Main loop only; the store must outlive the tree.
  class Coalesced final {
   public:
    Coalesced(Saveloadmanager& saves, engine::SceneTree& tree, double seconds);
    ~Coalesced();
    Coalesced(const Coalesced&) = delete;
    Coalesced& operator=(const Coalesced&) = delete;

   private:
    friend class Saveloadmanager;
    void hold();

    Saveloadmanager& saves_;
    engine::SceneTree& tree_;
    double seconds_;
    Coalesced* outer_;
  };

  // Makes the write a Coalesced hold keeps waiting, now; nothing when none waits. Leaving the
  // farm, losing focus and quitting call it, so only a kill can lose what waited.
  void write_pending();
  bool save_pending() const { return save_pending_; }

  // Said on screen when the load had to fall back: the save or its balance could not be read.
  engine::Signal<std::string> fell_back;

  // What the farm list shows of a farm: the first FarmRecord of each text farm_id, in file order,
  // with stand-ins for a name that is not a text and a date that is not YYYY-MM-DD. The stand-ins
  // are never written back. Records with no text farm_id, and later ones of the same farm_id,
  // are not listed (the load reports them; the save keeps them).
  static constexpr const char* unnamed_farm = "Unnamed farm";
  static constexpr const char* unknown_date = "Unknown";
  struct FarmListing {
    std::string farm_id;
    std::string farm_name;
    std::string create_time;
  };
  std::vector<FarmListing> listed_farms() const;

  // Replaces or appends the FarmRecord of `farm_id` ("selected_map_path" from GetGlobal); saves.
  // A name or date the replaced record holds damaged is kept as it was.
  void save_farm_data(const std::string& farm_id, const std::string& farm_name,
                      const nlohmann::json& farm_specific_data, const std::string& create_time);
  // The first FarmRecord of `farm_id`, or an empty object.
  nlohmann::json get_farm_data(const std::string& farm_id) const;
  // Removes the first FarmRecord of `farm_id` and saves; nothing when there is none. The farm's
  // object lists stay in the container.
  void delete_farm_data(const std::string& farm_id);

  // Replace-or-append, then save. The overloads taking a definition store its load path under
  // "statsplants", "statsdecorations" or "animalstats".
  void save_block_data(const std::string& farm_id, nlohmann::json record);
  void save_crop_data(const std::string& farm_id, nlohmann::json record);
  void save_crop_data(const std::string& farm_id, nlohmann::json record,
                      const ItemDefinition& statsplants);
  void save_decoration_data(const std::string& farm_id, nlohmann::json record);
  void save_decoration_data(const std::string& farm_id, nlohmann::json record,
                            const ItemDefinition& statsdecorations);
  void save_animal_data(const std::string& farm_id, nlohmann::json record);
  void save_animal_data(const std::string& farm_id, nlohmann::json record,
                        const ItemDefinition& animalstats);
  void save_feed_data(const std::string& farm_id, nlohmann::json record);
  void save_pickup_data(const std::string& farm_id, nlohmann::json record);

  // Removes every record at that cell, or with that id, and saves; for a farm without a list of
  // that kind nothing is written.
  void remove_block_data(const std::string& farm_id, const CellPos& position);
  void remove_crop_data(const std::string& farm_id, const CellPos& position);
  void remove_decoration_data(const std::string& farm_id, const CellPos& position);
  void remove_animal_data(const std::string& farm_id, const std::string& id);
  void remove_feed_data(const std::string& farm_id, const std::string& id);
  void remove_pickup_data(const std::string& farm_id, const std::string& id);

  // Reports a stored record of the farm's list of `kind` that a placer could not restore (one
  // line naming the file, the record as `label` tells it, such as "crop at (3, 4)", and `why`),
  // and keeps it: while this store lives, no save or removal of the farm's records replaces or
  // removes it.
  void pass_over(const char* kind, const std::string& farm_id, const nlohmann::json& stored,
                 const std::string& label, const std::string& why);
  // A placer starts restoring the farm's list of `kind`: what it passes over now is all that is
  // passed over of that list.
  void restoring(const char* kind, const std::string& farm_id);

  // The farm's list of that kind, or an empty array; read in place, so valid until the next
  // change of the container.
  const nlohmann::json& get_saved_blocks_data(const std::string& farm_id) const;
  const nlohmann::json& get_saved_crop_data(const std::string& farm_id) const;
  const nlohmann::json& get_saved_animal_data(const std::string& farm_id) const;
  const nlohmann::json& get_saved_feed_data(const std::string& farm_id) const;
  const nlohmann::json& get_saved_decoration_data(const std::string& farm_id) const;
  const nlohmann::json& get_saved_pickup_data(const std::string& farm_id) const;
  // `name`, "_" and `ms`, counted on while a record in any farm's list of `kind` ("animals",
  // "feeds") has that id: another run or another farm may have used the same count.
  std::string unused_id(const char* kind, const std::string& name, std::int64_t ms) const;

  // Saves once on each loss of window focus: ties this to the tree's focus notification.
  void watch_focus(engine::Signal<bool>& focus_changed);
  void window_focus_changed(bool has_focus);

  // The container a decrypted save text holds, with only the first FarmRecord of each farm_id;
  // none when the text is not JSON or not shaped as a container (lists of objects).
  static std::optional<nlohmann::json> read_container(std::string_view text);
  // The CellPos text a record position matches on.
  static std::string position_key(const nlohmann::json& position);

  // Key derivations so far (a save makes none).
  int key_derivations() const { return sealer_ ? sealer_->derivations() : 0; }

  const std::filesystem::path& data_dir() const { return data_dir_; }

 private:
  friend class FileTransaction;

  // The lists an open transaction changed, as they were before its first change of each (their
  // text; none for a list that was not there), so that a refusal puts back only those.
  struct Undo {
    struct List {
      std::string kind;  // "farms" or a kind of records
      std::string farm_id;
      std::optional<std::string> before;
    };
    std::vector<List> lists;
    bool has(std::string_view kind, std::string_view farm_id) const;
  };

  enum class Opened { missing, unopenable, unparsable, ok };
  struct Read {
    Opened state = Opened::missing;
    nlohmann::json container;
  };

  void load_game();
  // The sealer with the keys the save needs, made on a worker.
  static std::unique_ptr<engine::SealedContainer> derive_keys(const std::filesystem::path& file,
                                                              std::string pass_phrase,
                                                              engine::Argon2Cost cost);
  // Completes or removes the intent a killed transaction left.
  void roll_forward();
  // The save file's new contents (the container with the balance of GetGlobal), or none (`why`
  // set) when it cannot be sealed or an unreadable file there cannot be set aside.
  std::optional<engine::FileWrite> file_write(std::string* why);
  // The container's text, from the kept text of every list that did not change, after room for
  // the sealed header: the one buffer that is sealed and written.
  std::string container_text();
  // Called before a list is changed: an open transaction keeps it as it was. The change then
  // brings the list's kept text up to date, or drops it.
  void touch(const char* kind, const std::string& farm_id);
  // The kept text of that list, or null.
  ListText* kept_text(const char* kind, const std::string& farm_id);
  // Matches read in place, with no copy of the record's fields.
  static bool at_position(const nlohmann::json& stored, const std::string& key);
  static bool has_id(const nlohmann::json& stored, const nlohmann::json& id);
  void undo(Undo changed);
  void for_each_list(
      const std::function<void(const char* kind, const std::string& farm_id)>& visit) const;
  // The container on disk now holds the balance of GetGlobal: prints the lines of a save.
  void saved();
  Read read_save(const std::filesystem::path& file);
  // Takes the container read; its balance, when damaged, from `backup` when that is sound.
  void apply(nlohmann::json container, const Read* backup);
  // One line for each FarmRecord the farm list passes over or shows with a stand-in.
  void report_farm_records();
  // Which records of `list` were passed over (see pass_over), by place.
  std::vector<bool> passed_over_in(const char* kind, const std::string& farm_id,
                                   const nlohmann::json& list) const;
  void load_inventories();
  // Moves aside the unreadable files still in place; false when one cannot be moved.
  bool set_aside_unreadable();
  void save_by_position(const char* kind, const std::string& farm_id, nlohmann::json record);
  void save_by_id(const char* kind, const std::string& farm_id, nlohmann::json record);
  void replace_or_append(const char* kind, const std::string& farm_id, nlohmann::json record,
                         const std::string& key, bool by_position);
  // The place in `list` of the first record whose id is `id`, through the list's index of ids.
  std::optional<std::size_t> find_by_id(const char* kind, const std::string& farm_id,
                                        const nlohmann::json& list, const std::string& id);
  void remove_matching(const char* kind, const std::string& farm_id, const nlohmann::json& key,
                       bool by_position);
  const nlohmann::json& saved_list(const char* kind, const std::string& farm_id) const;

  nlohmann::json container_;
  // The text of each list by kind and farm, as the container now holds it.
  std::map<std::string, std::map<std::string, ListText>, std::less<>> list_text_;
  // Where each id of a list was when last looked for, by kind and farm: a crowd of records each
  // saving once costs one pass, not one each. Checked before it is believed, made again when
  // wrong, so a list changed any other way needs nothing more.
  std::map<std::string,
           std::map<std::string, std::unordered_map<std::string, std::size_t>, std::less<>>,
           std::less<>>
      id_index_;
  // The records placers passed over, by kind and farm, each as it is stored.
  std::map<std::string, std::map<std::string, std::vector<nlohmann::json>, std::less<>>,
           std::less<>>
      passed_over_;
  std::filesystem::path data_dir_;
  std::filesystem::path save_file_;
  std::filesystem::path backup_file_;
  GetGlobal& globals_;
  Inventorymanager& inventories_;
  engine::Console& console_;
  const engine::Clock& clock_;
  std::unique_ptr<engine::SealedContainer> sealer_;
  std::unique_ptr<KeyTask> key_task_;
  std::vector<std::filesystem::path> unreadable_in_place_;
  engine::Connection focus_tie_;
  // Frees the files a transaction replaced.
  engine::WorkQueue closer_;
  FileTransaction* holder_ = nullptr;
  Coalesced* coalesced_ = nullptr;
  // A coalesced write is waiting on the timers: due at that tree time, by the wait of that round
  // (a write, or an earlier wait, makes the older rounds' waits void).
  bool save_pending_ = false;
  double pending_due_ = std::numeric_limits<double>::infinity();
  std::uint64_t pending_round_ = 0;
  std::size_t text_size_hint_ = 0;
};

}  // namespace game
