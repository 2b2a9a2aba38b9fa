/*
 * Checks the item catalog, the levels, the sounds and the pictures by loading them, and turns the
 * faults it finds into lines of text. validate_catalog() runs the passes over one CatalogValidator
 * and prints what they gathered. A pass adds to problems_ and carries on with the next item, so
 * one run reports as much as it can. check_catalog() has to come before check_levels(): the
 * check() overloads it calls fill painters_ and standing_, which check_levels() compares with the
 * layers and terrains of each level. The sound and picture passes depend on neither.
 */
#include "CustomResourceScripts/CatalogValidator.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <system_error>
#include <utility>

#include "CustomResourceScripts/ItemVisitor.h"
#include "CustomResourceScripts/PlacingAnimal.h"
#include "CustomResourceScripts/PlacingDecoration.h"
#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "CustomResourceScripts/PlacingPlants.h"
#include "CustomResourceScripts/ResourcesProduce.h"
#include "GlobalAccess/KindRegistration.h"
#include "MainMenu/AddFarmSlot.h"
#include "Music/SoundAssets.h"
#include "engine/io/AssetPath.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TileMapData.h"

namespace game {
namespace {

// animation_set() looks these names up exactly as spelt here, capitals included.
constexpr std::array<std::string_view, 2> animal_animations = {"Idle", "Walking"};
constexpr std::array<std::string_view, 2> decoration_animations = {"ON", "OFF"};

// Picks out the types that need growth stages and a harvested crop. "HarvestCrops" and "Plant
// Slasher" are PlacingPlants too, but give false.
bool is_seed(const PlacingPlants& d) {
  return d.type == "Vegetables" || d.type == "Fruits" || d.type == "Flowers";
}

// GCC 12 sees an overlap in basic_string's operator+ that cannot happen (its bug 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
std::string in_quotes(std::string_view s) { return "\"" + std::string(s) + "\""; }
#pragma GCC diagnostic pop

}  // namespace

// assets_dir is moved from by the first initialiser, so the later ones read the member instead.
// registry_ is built from assets_dir_, registry_console_ and kinds_, so the class must go on
// declaring those three before it.
CatalogValidator::CatalogValidator(std::filesystem::path assets_dir, engine::Renderer& renderer,
                                   std::span<const KindRegistration* const> kinds)
    : assets_dir_(std::move(assets_dir)),
      renderer_(renderer),
      registry_console_(nullptr),
      kinds_(kinds),
      registry_(assets_dir_, registry_console_, kinds_),
      frames_(assets_dir_) {
  // check_catalog() counts and collects the registry's lines through captured(), so capture has to
  // be on before the first load.
  registry_console_.set_capture(true);
}

// Joins the two parts into one line: an entry path and "type is empty" give "<path>: type is
// empty".
void CatalogValidator::problem(const std::string& where, const std::string& what) {
  problems_.push_back(where + ": " + what);
}

// An empty path never reaches the renderer: it is a problem when required and is passed over when
// not. Any other path must load, even in an optional field.
void CatalogValidator::picture(const std::string& where, std::string_view field,
                               const std::string& path, bool required) {
  if (path.empty()) {
    if (required) problem(where, std::string(field) + " names no picture");
    return;
  }
  if (!renderer_.texture(path))
    problem(where, std::string(field) + " picture " + in_quotes(path) + " does not load");
}

// An empty path or a set that fails to load ends the check with one problem, since there is
// nothing further to look at. Once the set is loaded, each missing name and each bad frame gets
// its own line.
void CatalogValidator::animation_set(const std::string& where, const std::string& path,
                                     std::span<const std::string_view> needed) {
  if (path.empty()) {
    problem(where, "AnimatedSpriteIcon names no animation set");
    return;
  }
  std::string error;
  const auto set = frames_.get(path, &error);
  if (!set) {
    problem(where, "AnimatedSpriteIcon: " + error);
    return;
  }
  for (const auto name : needed)
    if (set->find(name) == nullptr)
      problem(where, "animation set " + in_quotes(path) + " has no " + in_quotes(name));
  // Goes through all animations of the set, not just the needed ones, so a broken frame in an
  // extra animation is reported as well.
  for (const auto& anim : set->animations()) {
    // The first frame that loads sets the size for the rest. With frames of 16 x 16, 16 x 16 and
    // 32 x 16, only the third is reported; if the first did not load, the second would become the
    // measure.
    std::shared_ptr<engine::Texture> first;
    for (const auto& frame : anim.frames) {
      const auto tex = renderer_.texture(frame);
      if (!tex) {
        problem(where, "animation " + in_quotes(anim.name) + " frame " + in_quotes(frame) +
                           " does not load");
        continue;
      }
      if (!first) {
        first = tex;
      } else if (tex->width() != first->width() || tex->height() != first->height()) {
        // Frames of one animation share a size, or the picture jumps as it plays.
        problem(where, "animation " + in_quotes(anim.name) + " frame " + in_quotes(frame) + " is " +
                           std::to_string(tex->width()) + " x " + std::to_string(tex->height()) +
                           ", unlike its first frame");
      }
    }
  }
}

// Ties the validator to one entry, so a kind's check_entry can report problems without knowing the
// entry's path. It holds references only and must not outlive the call it is made for. Its
// picture() leaves `required` at the default, so an empty path counts as a problem.
class CatalogValidator::EntryCheck final : public CatalogCheck {
 public:
  EntryCheck(CatalogValidator& validator, const std::string& where)
      : validator_(validator), where_(where) {}
  void picture(std::string_view field, const std::string& path) override {
    validator_.picture(where_, field, path);
  }
  void problem(const std::string& what) override { validator_.problem(where_, what); }

 private:
  CatalogValidator& validator_;
  const std::string& where_;
};

// Makes one pass over the entries for what can be judged from an entry and those before it, then
// settles what needs the whole catalog: whether feed has an eater and whether the removal tools
// exist.
void CatalogValidator::check_catalog() {
  // Held until the end, so entries named by others are the very objects checked here.
  std::vector<std::shared_ptr<ItemDefinition>> held;
  // Maps a kind and name to the path that first used them. The kind is part of the key, so a plant
  // and an animal may share a name.
  std::map<std::pair<std::string, std::string>, std::string> names;
  std::set<std::string> animal_types;
  std::vector<std::pair<std::string, std::string>> feeds;
  // The kind is stored as a view, so the text behind kind() has to last until the tool check at
  // the end.
  std::set<std::pair<std::string_view, std::string>> kinds_and_types;

  const auto paths = registry_.catalog_paths();
  if (paths.empty()) problem(std::string(ResourceRegistry::catalog_folder), "holds no entries");
  for (const auto& path : paths) {
    // The count before the load shows whether the registry explained a failure itself. If it went
    // from 4 to 5, that line is collected below; if it stayed at 4, a general "does not load" is
    // added so the failure is not lost.
    const std::size_t reported = registry_console_.captured().size();
    auto d = registry_.load(path);
    if (!d) {
      if (registry_console_.captured().size() == reported) problem(path, "does not load");
      continue;
    }
    held.push_back(d);
    kinds_and_types.emplace(d->kind(), d->type);

    if (d->name.empty()) problem(path, "name is empty");
    // emplace() keeps the earlier path when the key is taken, so if three entries of a kind share
    // a name, the second and the third both point to the first.
    const auto [it, fresh] = names.emplace(std::pair(std::string(d->kind()), d->name), path);
    if (!fresh) problem(path, "name " + in_quotes(d->name) + " is also the name of " + it->second);
    if (d->type.empty()) problem(path, "type is empty");
    picture(path, "icon", d->icon);

    // Exactly one callable runs for a kind that ItemVisitor has a member for. For another kind
    // accept() may do nothing, and its own checks come from check_entry in the loop below.
    visit_item(
        *d, [&](const PlacingObjectTiles& t) { check(path, t); },
        [&](const PlacingPlants& p) { check(path, p); },
        [&](const PlacingAnimal& a) {
          check(path, a);
          animal_types.insert(a.type);
        },
        [&](const ResourcesProduce& r) {
          check(path, r);
          // Feed is only noted here, because the animal that eats it may come later in the list of
          // paths.
          if (r.type == "Feed Resourced") feeds.emplace_back(path, r.feedtype);
        },
        [&](const PlacingDecoration& c) { check(path, c); });
    // Runs the extra checks of the registration that matches the entry's kind. A null check_entry,
    // as animals_kind() has, means there are none.
    for (const KindRegistration* kind : kinds_) {
      if (kind->catalog_kind != d->kind() || kind->check_entry == nullptr) continue;
      EntryCheck entry(*this, path);
      kind->check_entry(*d, entry);
    }
  }
  // These lines go in as the registry wrote them, without a path put in front, and follow the
  // problems of the entries. Clearing the capture keeps a second call from collecting them again.
  for (const auto& line : registry_console_.captured()) problems_.push_back(line);
  registry_console_.clear_captured();

  // One animal type that eats the feed is enough. With no animals loaded, any_of() gives false and
  // each feed is reported.
  for (const auto& [path, feedtype] : feeds) {
    const bool fed = std::any_of(animal_types.begin(), animal_types.end(),
                                 [&type = feedtype](const auto& animal) {
                                   return ResourcesProduce::is_eaten_by(type, animal);
                                 });
    if (!fed)
      problem(path, "feedtype " + in_quotes(feedtype) + " is eaten by no animal of the catalog");
  }

  // Each tool is looked up under its own kind as well as its type, so a "Pickaxe" type on a plant
  // entry would not count.
  constexpr std::array<std::pair<std::string_view, std::string_view>, 3> tools = {{
      {PlacingObjectTiles::kind_name, "Pickaxe"},
      {PlacingPlants::kind_name, "Plant Slasher"},
      {PlacingDecoration::kind_name, "HammerRemove"},
  }};
  for (const auto& [kind, type] : tools)
    if (!kinds_and_types.contains({kind, std::string(type)}))
      problem(std::string(ResourceRegistry::catalog_folder),
              "no " + std::string(kind) + " entry of type " + in_quotes(type));
}

// The pickaxe needs only its picture. It returns before painters_ is filled, so its layer and
// terrain are not compared with any level.
void CatalogValidator::check(const std::string& where, const PlacingObjectTiles& d) {
  picture(where, "tilestexture", d.tilestexture);
  if (d.type == "Pickaxe") return;
  if (d.tile_layer_index < 0 || d.terrain_set_index < 0 || d.terrain_index < 0)
    problem(where, "tile_layer_index, terrain_set_index and terrain_index must not be negative");
  painters_.push_back(
      {where, d.tile_layer_index, d.terrain_set_index, d.terrain_index, d.type == "Mud Tiles"});
}

// Handles three cases after the shared picture: a harvested crop goes to check_crop(), a type that
// is neither crop nor seed is done, and a seed goes on to its stages, its layer and the crop it
// yields.
void CatalogValidator::check(const std::string& where, const PlacingPlants& d) {
  picture(where, "planttexture", d.planttexture);
  if (d.type == "HarvestCrops") {
    check_crop(where, d);
    return;
  }
  if (!is_seed(d)) return;

  const std::array<std::pair<std::string_view, std::int64_t>, 6> times = {{
      {"SPROUT", d.SPROUT},
      {"SEMI_SPROUT", d.SEMI_SPROUT},
      {"LEAFSPROUT", d.LEAFSPROUT},
      {"SMALL_PLANT", d.SMALL_PLANT},
      {"MEDIUM_PLANT", d.MEDIUM_PLANT},
      {"MATURE_PLANT", d.MATURE_PLANT},
  }};
  // A stage of 0 is accepted; only values below 0 are reported.
  for (const auto& [stage, seconds] : times)
    if (seconds < 0) problem(where, std::string(stage) + " lasts a negative time");
  // Holds pointers to the entry's strings to avoid copying them; the array does not outlive `d`.
  const std::array<std::pair<std::string_view, const std::string*>, 6> stages = {{
      {"sprout_texture", &d.sprout_texture},
      {"semi_sprout_texture", &d.semi_sprout_texture},
      {"leaf_sprout_texture", &d.leaf_sprout_texture},
      {"small_plant_texture", &d.small_plant_texture},
      {"medium_plant_texture", &d.medium_plant_texture},
      {"mature_plant_texture", &d.mature_plant_texture},
  }};
  for (const auto& [field, path] : stages) picture(where, field, *path);
  picture(where, "harvested_item_texture", d.harvested_item_texture);
  // Noted for check_levels(), which tests whether this layer can be planted on.
  standing_.push_back({where, d.tile_layer_index});

  // The null test has to come first, as the other branch reads through the pointer.
  if (!d.harvested_item_scene) {
    problem(where, "harvested_item_scene names no harvested crop");
  } else if (d.harvested_item_scene->type != "HarvestCrops") {
    problem(where, "harvested_item_scene " + in_quotes(d.harvested_item_scene->resource_path) +
                       " is of type " + in_quotes(d.harvested_item_scene->type) +
                       ", not \"HarvestCrops\"");
  }
}

// A minimum equal to the maximum passes, so 50 to 50 is a valid fixed weight, while 60 to 50 is
// reported.
void CatalogValidator::check_crop(const std::string& where, const PlacingPlants& crop) {
  if (crop.min_weight < 0) problem(where, "min_weight must not be negative");
  if (crop.min_weight > crop.max_weight)
    problem(where, "min_weight " + std::to_string(crop.min_weight) + " is above max_weight " +
                       std::to_string(crop.max_weight));
  // Written as a negated "above 0" so that a NaN price fails too; `sellingprice <= 0.0` would let
  // it through.
  if (!(crop.sellingprice > 0.0)) problem(where, "sellingprice per gram must be above 0");
  picture(where, "harvested_item_texture", crop.harvested_item_texture);
  picture(where, "path", crop.path);
}

// Both produce fields must be set here, although PlacingAnimal itself allows them to be null.
void CatalogValidator::check(const std::string& where, const PlacingAnimal& d) {
  picture(where, "animaltexture", d.animaltexture);
  picture(where, "producing_item_texture", d.producing_item_texture);
  animation_set(where, d.AnimatedSpriteIcon, animal_animations);
  if (d.subtype.empty()) problem(where, "subtype is empty");
  check_produce(where, "producing_normal_scene", d.producing_normal_scene.get());
  check_produce(where, "producing_large_scene", d.producing_large_scene.get());
}

void CatalogValidator::check_produce(const std::string& where, std::string_view field,
                                     const ResourcesProduce* produce) {
  if (produce == nullptr) {
    problem(where, std::string(field) + " names no produce");
    return;
  }
  // The produce is checked as an entry of its own; here only what the pickup needs of it.
  if (produce->producing_item_texture.empty() || produce->path.empty())
    problem(where, std::string(field) + " " + in_quotes(produce->resource_path) +
                       " lacks producing_item_texture or path");
}

void CatalogValidator::check(const std::string& where, const ResourcesProduce& d) {
  picture(where, "producing_item_texture", d.producing_item_texture);
  // Feed is never picked up, so it needs no picture for the pickup message.
  picture(where, "path", d.path, d.type != "Feed Resourced");
}

// The hammer is a tool: it has no ON and OFF animations to check and stands on no layer, so it
// stops after its picture.
void CatalogValidator::check(const std::string& where, const PlacingDecoration& d) {
  picture(where, "decotexture", d.decotexture);
  if (d.type == "HammerRemove") return;
  animation_set(where, d.AnimatedSpriteIcon, decoration_animations);
  standing_.push_back({where, d.tile_layer_index});
}

// Without an earlier check_catalog() the item lists are empty and only the loading of the levels
// is tested. An item is compared with each level separately, so it can be reported once for each.
void CatalogValidator::check_levels(std::span<const std::string_view> levels) {
  for (const auto level : levels) {
    const std::string name(level);
    std::string error;
    const auto map = engine::TileMapData::load(assets_dir_, level, &error);
    if (!map) {
      problem(name, "level does not load: " + error);
      continue;
    }
    const auto layers = static_cast<std::int64_t>(map->layers.size());
    const auto& tiles = *map->tile_set;
    // Layers on which mud tiles put plantable tiles.
    std::set<std::int64_t> plantable;
    for (const auto& p : painters_) {
      // Layers count from 0: on a map with 3 layers, 2 is the last valid index and 3 is reported.
      if (p.layer >= layers) {
        problem(p.where,
                "tile_layer_index " + std::to_string(p.layer) + " is not a layer of " + name);
        continue;
      }
      // The catalog holds 64-bit numbers and the tile set takes int. Comparing the narrowed value
      // with the original catches what does not fit: with a 32-bit int, 4294967296 narrows to 0
      // and would otherwise pass as terrain 0.
      const int set = static_cast<int>(p.terrain_set);
      const int terrain = static_cast<int>(p.terrain);
      if (p.terrain_set != set || p.terrain != terrain || !tiles.has_terrain(set, terrain)) {
        problem(p.where, "terrain " + std::to_string(p.terrain) + " of terrain set " +
                             std::to_string(p.terrain_set) + " is not in the tile set of " + name);
        continue;
      }
      // Asks for the tile joined to its terrain on all four sides, which is the one in the middle
      // of a painted area, and lets its property speak for the terrain.
      const int joined_all =
          engine::EdgeTop | engine::EdgeRight | engine::EdgeBottom | engine::EdgeLeft;
      const int tile = tiles.terrain_tile(set, terrain, static_cast<std::uint8_t>(joined_all));
      // A tile without the property counts as not plantable. Tile items other than mud never make
      // a layer plantable here, whatever their tile says.
      if (p.mud && tiles.bool_property(tile, "can_place_plants").value_or(false))
        plantable.insert(p.layer);
    }
    // Runs after the loop over painters_ because any mud item may be the one that makes the layer
    // plantable.
    for (const auto& s : standing_) {
      if (!plantable.contains(s.layer))
        problem(s.where, "no mud tile item makes layer " + std::to_string(s.layer) + " of " + name +
                             " plantable");
    }
  }
}

void CatalogValidator::check_sounds(std::span<const std::string_view> sounds) {
  for (const auto sound : sounds) {
    const std::string where(sound);
    const auto file = engine::resolve_asset_path(assets_dir_, sound);
    // With an error code the file calls report failure through `ec` instead of throwing. A size
    // that cannot be read also ends up under "is empty".
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec)) {
      problem(where, "sound file is missing");
    } else if (std::filesystem::file_size(*file, ec) == 0 || ec) {
      problem(where, "sound file is empty");
    }
  }
}

// Gathers the paths first and loads them afterwards. If listing stops on an error, the pictures
// found up to then are still checked.
void CatalogValidator::check_all_pictures() {
  std::error_code ec;
  std::vector<std::string> pictures;
  for (auto it = std::filesystem::recursive_directory_iterator(assets_dir_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    const auto ext = it->path().extension();
    // Paths are made relative to the assets folder with forward slashes, the form in which asset
    // paths are given to the renderer.
    if (it->is_regular_file(ec) && (ext == ".svg" || ext == ".png"))
      pictures.push_back(it->path().lexically_relative(assets_dir_).generic_string());
  }
  if (ec) problem(assets_dir_.string(), "cannot list the folder: " + ec.message());
  // Directory order is unspecified, so sorting keeps the report the same from run to run.
  std::sort(pictures.begin(), pictures.end());
  for (const auto& p : pictures)
    if (!renderer_.texture(p)) problem(p, "picture does not load");
}

int validate_catalog(const std::filesystem::path& assets_dir, engine::Console& console) {
  const auto renderer = engine::Renderer::create_headless(assets_dir);
  if (!renderer) {
    console.print("Cannot validate: no renderer to load pictures with.");
    return 1;
  }
  // Declared after the renderer and so destroyed before it, as the validator keeps a reference to
  // it.
  CatalogValidator validator(assets_dir, *renderer);
  validator.check_catalog();
  std::vector<std::string_view> levels;
  for (const auto& map : AddFarmSlot::maps) levels.emplace_back(map.level);
  validator.check_levels(levels);
  validator.check_sounds(sounds::all);
  validator.check_all_pictures();
  for (const auto& line : validator.problems()) console.print(line);
  return validator.problems().empty() ? 0 : 1;
}

}  // namespace game
