/*
 * Turns load paths into item definitions and remembers live ones by weak pointer, so it does not
 * keep a definition alive itself. A path is first reduced to a key, then load_entry looks for a
 * live instance, and failing that reads the file and passes the text to parse, which picks the
 * reader by the entry's kind. A definition that names others comes back into load_entry through
 * the resolve callback, so nested entries are shared and checked for cycles as well.
 */
#include "CustomResourceScripts/ResourceRegistry.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "CustomResourceScripts/CatalogFields.h"
#include "GlobalAccess/KindRegistration.h"
#include "engine/core/Console.h"
#include "engine/io/AssetPath.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonText.h"

namespace game {
namespace {

// The registry key of a load path: normalised and inside the catalog folder, or empty.
std::string catalog_key(std::string_view load_path) {
  // "Catalog/Plants/CornSeed.json" passes and is its own key; "GUI/Assets/Pet.svg" fails on its
  // extension, and a .json file under another top folder fails on its first part. The key is
  // written with forward slashes on each platform, as records and offers write it.
  const auto file = engine::resolve_asset_path("", load_path);
  if (!file) return {};
  const std::filesystem::path rel = *file;
  if (rel.extension() != ".json" || rel.begin() == rel.end() ||
      *rel.begin() != ResourceRegistry::catalog_folder)
    return {};
  if (std::distance(rel.begin(), rel.end()) < 2) return {};
  return rel.generic_string();
}

}  // namespace

ResourceRegistry::ResourceRegistry(std::filesystem::path assets_dir, engine::Console& console,
                                   std::span<const KindRegistration* const> kinds)
    : assets_dir_(std::move(assets_dir)), console_(console), kinds_(kinds) {}

std::shared_ptr<ItemDefinition> ResourceRegistry::load(std::string_view load_path) {
  // A path written as its key (as records and offers write them) needs no normalising again.
  if (const auto it = loaded_.find(std::string(load_path)); it != loaded_.end())
    if (auto held = it->second.lock()) return held;
  const std::string key = catalog_key(load_path);
  if (key.empty()) return nullptr;
  std::string problem;
  auto d = load_entry(key, problem);
  if (!d && !problem.empty()) console_.print(problem);
  return d;
}

std::shared_ptr<ItemDefinition> ResourceRegistry::load_unshared(std::string_view load_path) {
  const std::string key = catalog_key(load_path);
  if (key.empty()) return nullptr;
  // loaded_ is neither asked nor filled, so the shared instance keeps its own counts. Definitions
  // this one names still come from the shared map. A cycle is caught one round later: A names B, B
  // loads A through load_entry, and that A finds B in loading_.
  const auto text = engine::read_file(assets_dir_ / key);
  if (!text) return nullptr;
  std::string problem;
  auto d = parse(key, *text, problem);
  if (!d && !problem.empty()) console_.print(problem);
  return d;
}

std::shared_ptr<ItemDefinition> ResourceRegistry::load_entry(const std::string& key,
                                                             std::string& problem) {
  if (const auto it = loaded_.find(key); it != loaded_.end()) {
    if (auto held = it->second.lock()) return held;
    loaded_.erase(it);
  }
  if (loading_.contains(key)) {
    problem = key + ": refers back to itself through the definitions it names";
    return nullptr;
  }
  const auto text = engine::read_file(assets_dir_ / key);
  if (!text) return nullptr;
  loading_.insert(key);
  auto d = parse(key, *text, problem);
  // Taken out again so that a later reference to the entry is not mistaken for a cycle.
  loading_.erase(key);
  // Failures are not remembered: a faulty file is read again on the next request.
  if (d) loaded_[key] = d;
  return d;
}

std::shared_ptr<ItemDefinition> ResourceRegistry::parse(const std::string& load_path,
                                                        std::string_view text,
                                                        std::string& problem) {
  engine::JsonError error;
  const auto json = engine::parse_json(text, &error);
  if (!json) {
    problem = load_path + ": not JSON (" + error.message + ")";
    return nullptr;
  }
  if (!json->is_object()) {
    problem = load_path + ": must hold one JSON object";
    return nullptr;
  }
  const auto kind_it = json->find("kind");
  if (kind_it == json->end() || !kind_it->is_string()) {
    problem = load_path + ": field \"kind\" must name the kind of the definition";
    return nullptr;
  }
  const std::string kind = kind_it->get<std::string>();

  const CatalogFields::Resolve resolve = [this](const std::string& path, std::string& why) {
    const std::string key = catalog_key(path);
    if (key.empty()) {
      why = "not a catalog load path";
      return std::shared_ptr<ItemDefinition>();
    }
    auto d = load_entry(key, why);
    // An unreadable file is silent in load_entry, but a reference to it must give the naming entry
    // a reason.
    if (!d && why.empty()) why = "no such entry";
    return d;
  };
  CatalogFields fields(*json, load_path, resolve);
  const auto registered = std::find_if(kinds_.begin(), kinds_.end(),
                                       [&](const auto* k) { return k->catalog_kind == kind; });
  if (registered == kinds_.end()) {
    problem = load_path + ": field \"kind\" names no kind of definition: \"" + kind + "\"";
    return nullptr;
  }
  std::shared_ptr<ItemDefinition> d = (*registered)->from_catalog(fields);
  if (!d) {
    problem = fields.problem();
    return nullptr;
  }
  // Set here and not in load_entry, so text given straight to parse() carries its load path too.
  d->resource_path = load_path;
  return d;
}

std::vector<std::string> ResourceRegistry::catalog_paths() const {
  std::vector<std::string> out;
  std::error_code ec;
  const auto root = assets_dir_ / catalog_folder;
  // The error_code overloads end the walk on failure instead of throwing; a missing catalog folder
  // gives an empty list.
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
    out.push_back(std::filesystem::relative(it->path(), assets_dir_, ec).generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> ResourceRegistry::check_catalog() {
  std::vector<std::string> problems;
  // Results are dropped at once, so an entry nobody holds is read from disk, while a held one is
  // answered from memory without rereading its file.
  for (const auto& path : catalog_paths()) {
    std::string problem;
    if (!load_entry(path, problem))
      problems.push_back(problem.empty() ? path + ": cannot be read" : problem);
  }
  return problems;
}

}  // namespace game
