#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "CustomResourceScripts/ItemDefinition.h"
#include "GlobalAccess/ItemKind.h"

namespace engine {
class Console;
}

namespace game {

// Hands out item definitions by load path: "Catalog/<folder>/<entry>.json", relative to the
// assets folder (see assets/Catalog/README.md for the file format). While anyone holds a
// definition, loading its path again yields that same instance, so the shop, the inventory slot
// and the placed objects share its live `quantity` and `weight`; once the last holder lets go,
// the next load reads the file afresh.
class ResourceRegistry final {
 public:
  static constexpr std::string_view catalog_folder = "Catalog";

  // `console` must outlive the registry; faulty catalog files are reported on it. `kinds` are the
  // kinds its entries may be of.
  ResourceRegistry(std::filesystem::path assets_dir, engine::Console& console,
                   std::span<const KindRegistration* const> kinds = item_kinds());
  ResourceRegistry(const ResourceRegistry&) = delete;
  ResourceRegistry& operator=(const ResourceRegistry&) = delete;

  // The shared definition of a load path. Null when the path names no catalog entry (empty,
  // outside the catalog folder or the assets folder, not a .json file, no such file), silently;
  // null also for a faulty entry, which prints one line naming the file and the field.
  std::shared_ptr<ItemDefinition> load(std::string_view load_path);
  // A definition of its own for that path, read afresh and shared with no one: a second
  // inventory stack of one item. Null as for load().
  std::shared_ptr<ItemDefinition> load_unshared(std::string_view load_path);
  template <class T>
  std::shared_ptr<T> load_as(std::string_view load_path) {
    return std::dynamic_pointer_cast<T>(load(load_path));
  }

  // Reads a definition from catalog text as if it were the file at `load_path` (definitions it
  // names are loaded from the catalog). Null with `problem` set when the text is faulty.
  std::shared_ptr<ItemDefinition> parse(const std::string& load_path, std::string_view text,
                                        std::string& problem);

  // Every entry of the catalog, as load paths in sorted order.
  std::vector<std::string> catalog_paths() const;
  // Loads every entry; one line per faulty one (file and field), empty when all load.
  std::vector<std::string> check_catalog();

 private:
  std::shared_ptr<ItemDefinition> load_entry(const std::string& key, std::string& problem);

  std::filesystem::path assets_dir_;
  engine::Console& console_;
  std::span<const KindRegistration* const> kinds_;
  std::unordered_map<std::string, std::weak_ptr<ItemDefinition>> loaded_;
  // Entries being read now: a reference back to one of them is a cycle.
  std::set<std::string> loading_;
};

}  // namespace game
