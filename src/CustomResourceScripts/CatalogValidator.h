#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CustomResourceScripts/ResourceRegistry.h"
#include "engine/core/Console.h"
#include "engine/render/SpriteFrames.h"

namespace engine {
class Renderer;
}

namespace game {

class PlacingAnimal;
class PlacingDecoration;
class PlacingObjectTiles;
class PlacingPlants;
class ResourcesProduce;

// Checks the item catalog and the assets the game names, collecting one line per problem:
// every entry loads; names are unique within a kind; pictures and animation sets load through
// the game's own rasteriser; seeds have six stages and a harvested crop with a sound weight
// range; animals have "Idle" and "Walking" and two produce; feed is eaten by some animal;
// decorations have "ON" and "OFF"; the removal tools exist; tile items paint terrains of the
// levels' tile set on their layers, and seeds and decorations stand on a layer that mud tiles
// make plantable; every sound file is there.
class CatalogValidator final {
 public:
  // The renderer loads the pictures (headless is enough); it must outlive the validator. `kinds`
  // are the kinds the entries may be of.
  CatalogValidator(std::filesystem::path assets_dir, engine::Renderer& renderer,
                   std::span<const KindRegistration* const> kinds = item_kinds());
  CatalogValidator(const CatalogValidator&) = delete;
  CatalogValidator& operator=(const CatalogValidator&) = delete;

  // Loads every catalog entry and checks it, with the pictures and animation sets it names.
  void check_catalog();
  // Loads each level (an asset path of a Tiled map) and checks the tile items, seeds and
  // decorations found by check_catalog() against its layers and tile set.
  void check_levels(std::span<const std::string_view> levels);
  // Checks that each sound (an asset path) is a non-empty file.
  void check_sounds(std::span<const std::string_view> sounds);
  // Loads every SVG and PNG picture under the assets folder, named or not.
  void check_all_pictures();

  // The problems found so far, in the order found.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  // The checker as a kind's own checks see it, for one entry.
  class EntryCheck;

  void problem(const std::string& where, const std::string& what);
  // Checks a picture field: `required` means empty text is a problem too.
  void picture(const std::string& where, std::string_view field, const std::string& path,
               bool required = true);
  // Checks an animation set holds the named animations and that each frame loads.
  void animation_set(const std::string& where, const std::string& path,
                     std::span<const std::string_view> needed);

  void check(const std::string& where, const PlacingObjectTiles& d);
  void check(const std::string& where, const PlacingPlants& d);
  void check(const std::string& where, const PlacingAnimal& d);
  void check(const std::string& where, const ResourcesProduce& d);
  void check(const std::string& where, const PlacingDecoration& d);
  void check_crop(const std::string& where, const PlacingPlants& crop);
  void check_produce(const std::string& where, std::string_view field,
                     const ResourcesProduce* produce);

  // What check_levels() needs of the catalog.
  struct Painter {
    std::string where;
    std::int64_t layer;
    std::int64_t terrain_set;
    std::int64_t terrain;
    bool mud;
  };
  struct Standing {
    std::string where;
    std::int64_t layer;
  };

  std::filesystem::path assets_dir_;
  engine::Renderer& renderer_;
  // The registry reports faulty entries here; they are collected as problems instead.
  engine::Console registry_console_;
  std::span<const KindRegistration* const> kinds_;
  ResourceRegistry registry_;
  engine::SpriteFramesCache frames_;
  std::vector<Painter> painters_;
  std::vector<Standing> standing_;
  std::vector<std::string> problems_;
};

// `skyacre --validate`: runs every check above over `assets_dir`, prints one line per problem
// on `console`, and returns the exit status: 0 when there is none, 1 otherwise.
int validate_catalog(const std::filesystem::path& assets_dir, engine::Console& console);

}  // namespace game
