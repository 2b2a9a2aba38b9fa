#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CustomResourceScripts/ResourceRegistry.h"
#include "engine/core/Console.h"
#include "engine/core/Geometry.h"
#include "engine/render/SpriteFrames.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace game {

// One picture of the whole item catalog, so the art can be judged at a glance: every entry's
// name with its icon, inventory picture, growth stages, pickup and button pictures and the frames
// of each animation, grouped by kind. World pictures are shown at their size on the farm (as far
// as the frame allows), icons all at one size; a picture that does not load shows as a red box.
class CatalogSheet final {
 public:
  // One row of pictures under a caption ("icon", "stages", "Walking", ...).
  struct Group {
    std::string caption;
    std::vector<std::string> pictures;
    // Icons are drawn at one size; the others at their own size.
    bool icons = false;
  };
  struct Card {
    std::string title;
    std::vector<Group> groups;
  };
  struct Section {
    std::string title;
    std::vector<Card> cards;
  };

  // The renderer must outlive the sheet and have its fonts set.
  CatalogSheet(std::filesystem::path assets_dir, engine::Renderer& renderer);
  CatalogSheet(const CatalogSheet&) = delete;
  CatalogSheet& operator=(const CatalogSheet&) = delete;

  // The catalog's entries, grouped for drawing; entries that do not load are left out.
  const std::vector<Section>& sections() const { return sections_; }
  // Draws the sheet over the whole frame, shrinking it as far as needed to fit.
  void draw();

 private:
  // A picture at its drawn size; no texture when it does not load.
  struct Shot {
    std::shared_ptr<engine::Texture> texture;
    float w = 0.0f;
    float h = 0.0f;
  };
  // A card measured at one scale: its pictures by group, the groups' widths and its size.
  struct CardShape {
    std::vector<std::vector<Shot>> shots;
    std::vector<float> group_w;
    float pictures_h = 0.0f;
    float title_h = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
  };

  void collect();
  // Lays the sheet out at `scale`, drawing it when `paint_it` is set; returns its height.
  float layout(float scale, bool paint_it);
  Shot shot(const std::string& path, bool icon, float scale);
  CardShape measure(const Card& card, float scale);
  // Draws a measured card with its top-left corner at `at`.
  void paint(const Card& card, const CardShape& shape, engine::Vec2 at, float scale);

  engine::Renderer& renderer_;
  engine::Console registry_console_;
  ResourceRegistry registry_;
  engine::SpriteFramesCache frames_;
  std::vector<Section> sections_;
  int entries_ = 0;
};

// `skyacre --catalog-sheet FILE.png`: draws the sheet and writes it as PNG. Returns the exit
// status: 0 when written, 1 when the file cannot be written.
int draw_catalog_sheet(const std::filesystem::path& assets_dir,
                       const std::filesystem::path& png_path, engine::Renderer& renderer);

}  // namespace game
