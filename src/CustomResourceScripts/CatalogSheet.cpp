/*
 * Gathers the item catalog into titled sections of cards and paints them onto one frame. The
 * constructor turns each definition that loads into a card of captioned rows holding picture
 * paths; the renderer is first asked for the pictures in draw(). draw() runs the layout without
 * painting until it finds a scale, then once more to paint. In each pass measure() sizes a card
 * through shot(), and paint() reuses the result, so those two must agree on spacing and on the
 * order of groups.
 */
#include "CustomResourceScripts/CatalogSheet.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <utility>

#include "CustomResourceScripts/ItemVisitor.h"
#include "CustomResourceScripts/PlacingAnimal.h"
#include "CustomResourceScripts/PlacingDecoration.h"
#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "CustomResourceScripts/PlacingPlants.h"
#include "CustomResourceScripts/ResourcesProduce.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

using Group = CatalogSheet::Group;
using Card = CatalogSheet::Card;

// The order here is the order of the sections on the sheet and must match the titles below; Count
// sizes both lists.
enum SectionIndex { Seeds, Crops, Animals, Produce, Decorations, Tools, Count };
constexpr const char* section_titles[Count] = {
    "Seeds", "Harvested crops", "Animals", "Produce and feed", "Decorations", "Tiles and tools"};

// Sizes at scale 1, in frame units.
constexpr float margin = 8.0f;
constexpr float icon_size = 36.0f;
// Stands in for the size of a picture that does not load, in icon rows as well.
constexpr float missing_size = 24.0f;
constexpr float pad = 4.0f;
constexpr float picture_gap = 2.0f;
constexpr float group_gap = 7.0f;
constexpr float card_gap = 5.0f;
constexpr int title_points = 16;
constexpr int section_points = 13;
constexpr int card_points = 10;
constexpr int caption_points = 8;

const engine::Color background{216, 241, 255, 255};
const engine::Color card_colour{255, 255, 255, 235};
const engine::Color card_edge{190, 214, 230, 255};
const engine::Color ink{59, 42, 32, 255};
const engine::Color faint_ink{120, 104, 92, 255};
const engine::Color missing{228, 87, 75, 255};

// The icon and, when it is another picture, the inventory slot's.
Group icon_group(const std::string& icon, const std::string& slot) {
  Group g{"icon", {icon}, true};
  if (!slot.empty() && slot != icon) {
    g.caption = "icon, slot";
    g.pictures.push_back(slot);
  }
  return g;
}

Group world_group(std::string caption, std::vector<std::string> pictures) {
  return Group{std::move(caption), std::move(pictures), false};
}

// Text never goes below 7 points, so on a small sheet it stops shrinking while pictures and gaps
// go on: a caption of 8 at scale 0.5 would be 4 but stays at 7.
int points(int size, float scale) {
  return std::max(7, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

}  // namespace

CatalogSheet::CatalogSheet(std::filesystem::path assets_dir, engine::Renderer& renderer)
    : renderer_(renderer),
      registry_console_(nullptr),
      registry_(assets_dir, registry_console_),
      frames_(assets_dir) {
  // The registry was handed this console while being constructed, so the console has to stay
  // declared before it in the class. collect() comes last because it loads through both the
  // registry and the frames cache.
  registry_console_.set_capture(true);
  collect();
}

void CatalogSheet::collect() {
  // Until the empty sections are erased at the end, a section's index equals its SectionIndex
  // value, and the cards are filed by it.
  sections_.assign(Count, Section{});
  for (int i = 0; i < Count; ++i) sections_[i].title = section_titles[i];

  // Adds one row per animation, captioned with its name. An empty path is not looked up and ends
  // like a set that cannot be loaded.
  auto animations = [this](Card& card, const std::string& set_path) {
    const auto set = set_path.empty() ? nullptr : frames_.get(set_path);
    if (!set) {
      // Shown as a picture that does not load: the sheet marks it red.
      card.groups.push_back(world_group("no animation set", {set_path}));
      return;
    }
    for (const auto& anim : set->animations())
      card.groups.push_back(world_group(anim.name, anim.frames));
  };

  for (const auto& path : registry_.catalog_paths()) {
    const auto d = registry_.load(path);
    if (!d) continue;
    // Counted after the load check, so the number in the sheet's title matches the cards shown.
    ++entries_;
    Card card{d->name, {}};
    // Tools is also where a card stays when no visit picks another section, as with the slasher,
    // the hammer and kinds without a visit.
    SectionIndex section = Tools;
    visit_item(
        *d,
        [&](const PlacingObjectTiles& t) {
          card.groups.push_back(icon_group(t.icon, t.tilestexture));
          section = Tools;
        },
        [&](const PlacingPlants& p) {
          card.groups.push_back(icon_group(p.icon, p.planttexture));
          // Plants split three ways by type: harvested crops, the slasher, which gets nothing
          // beyond its icon row, and everything else, taken as a seed with six growth stages.
          if (p.type == "HarvestCrops") {
            section = Crops;
            card.groups.push_back(world_group("pickup", {p.harvested_item_texture}));
            if (p.path != p.icon) card.groups.push_back(world_group("message", {p.path}));
          } else if (p.type != "Plant Slasher") {
            section = Seeds;
            card.groups.push_back(world_group(
                "stages", {p.sprout_texture, p.semi_sprout_texture, p.leaf_sprout_texture,
                           p.small_plant_texture, p.medium_plant_texture, p.mature_plant_texture}));
            card.groups.push_back(world_group("button", {p.harvested_item_texture}));
          }
        },
        [&](const PlacingAnimal& a) {
          section = Animals;
          card.groups.push_back(icon_group(a.icon, a.animaltexture));
          animations(card, a.AnimatedSpriteIcon);
          card.groups.push_back(world_group("button", {a.producing_item_texture}));
        },
        [&](const ResourcesProduce& r) {
          section = Produce;
          const bool feed = r.type == "Feed Resourced";
          card.groups.push_back(icon_group(r.icon, ""));
          card.groups.push_back(
              world_group(feed ? "slot, placed" : "slot, pickup", {r.producing_item_texture}));
          // An empty path leaves this row out, whereas for a harvested crop an empty path that
          // differs from the icon gets a row and shows as missing.
          if (!r.path.empty() && r.path != r.icon)
            card.groups.push_back(world_group("message", {r.path}));
        },
        [&](const PlacingDecoration& c) {
          card.groups.push_back(icon_group(c.icon, c.decotexture));
          if (c.type != "HammerRemove") {
            section = Decorations;
            animations(card, c.AnimatedSpriteIcon);
          }
        });
    // A kind the sheet has no visit for shows its icon and its slot's picture.
    if (card.groups.empty()) card.groups.push_back(icon_group(d->icon, d->slot_texture()));
    sections_[section].cards.push_back(std::move(card));
  }
  // Sections shift down here, so from now on they must not be indexed by SectionIndex.
  std::erase_if(sections_, [](const Section& s) { return s.cards.empty(); });
}

// The natural texture is fetched first, both to learn whether the picture loads and to know its
// own size.
CatalogSheet::Shot CatalogSheet::shot(const std::string& path, bool icon, float scale) {
  Shot s;
  const auto natural = path.empty() ? nullptr : renderer_.texture(path);
  if (!natural) {
    s.w = s.h = missing_size * scale;
    return s;
  }
  // At scale 0.5 a 64 by 32 world picture takes 32 by 16, while an icon takes 18 by 18 whatever
  // its proportions.
  s.w = (icon ? icon_size : static_cast<float>(natural->width())) * scale;
  s.h = (icon ? icon_size : static_cast<float>(natural->height())) * scale;
  // Rasterised at the drawn size, so a shrunk sheet stays crisp.
  s.texture = renderer_.texture_sized(path, std::max(1, static_cast<int>(std::lround(s.w))),
                                      std::max(1, static_cast<int>(std::lround(s.h))));
  // If no texture can be made at the drawn size, the natural one is used and stretched to the same
  // w and h.
  if (!s.texture) s.texture = natural;
  return s;
}

CatalogSheet::CardShape CatalogSheet::measure(const Card& card, float scale) {
  const auto px = [scale](float v) { return v * scale; };
  const int card_pt = points(card_points, scale);
  const int caption_pt = points(caption_points, scale);
  CardShape shape;
  float content_w = 0.0f;
  for (const auto& g : card.groups) {
    // Each group gets a row, even one without pictures, because paint() pairs shots and group_w
    // with the card's groups by index.
    auto& row = shape.shots.emplace_back();
    float w = 0.0f;
    for (const auto& p : g.pictures) {
      row.push_back(shot(p, g.icons, scale));
      w += row.back().w + (row.size() > 1 ? px(picture_gap) : 0.0f);
      shape.pictures_h = std::max(shape.pictures_h, row.back().h);
    }
    // A caption wider than its pictures widens the group, so that it does not run into the next
    // one.
    w = std::max(w, renderer_.measure_text(g.caption, caption_pt).x);
    shape.group_w.push_back(w);
    // The gap is added only before the second group onward: widths of 40 and 30 at scale 1 make 40
    // + 30 + 7 = 77, and the padding brings the card to 85 if its title is narrower.
    content_w += w + (shape.group_w.size() > 1 ? px(group_gap) : 0.0f);
  }
  // Measured on a fixed sample, so the line height does not depend on the letters in a caption, or
  // on its being empty.
  const float caption_h = renderer_.measure_text("Ag", caption_pt).y;
  shape.title_h = renderer_.measure_text("Ag", card_pt, true).y;
  shape.w = std::max(content_w, renderer_.measure_text(card.title, card_pt, true).x) + 2 * px(pad);
  // From top to bottom: padding, title, a gap of 2, the tallest picture, the caption, padding.
  // paint() adds up the same terms to find its baseline, so a change here has to be made there
  // too.
  shape.h = 2 * px(pad) + shape.title_h + px(2.0f) + shape.pictures_h + caption_h;
  return shape;
}

void CatalogSheet::paint(const Card& card, const CardShape& shape, engine::Vec2 at, float scale) {
  const auto px = [scale](float v) { return v * scale; };
  const engine::Rect box{at.x, at.y, shape.w, shape.h};
  renderer_.fill_rounded_rect(box, px(5.0f), card_colour);
  renderer_.draw_rect(box, card_edge, 1.0f);
  renderer_.draw_text(card.title, {at.x + px(pad), at.y + px(pad)}, points(card_points, scale), ink,
                      true);
  // The bottom edge of the pictures and the top of the captions. With a tallest picture of 40, one
  // of 30 starts 10 lower than it.
  const float base = at.y + px(pad) + shape.title_h + px(2.0f) + shape.pictures_h;
  float gx = at.x + px(pad);
  for (std::size_t i = 0; i < card.groups.size(); ++i) {
    float sx = gx;
    for (const auto& s : shape.shots[i]) {
      // Pictures stand on one line, as plants and animals stand on the ground.
      const engine::Rect dst{sx, base - s.h, s.w, s.h};
      if (s.texture) {
        renderer_.draw_texture(*s.texture, dst);
      } else {
        renderer_.draw_rect(dst, missing, 2.0f);
        renderer_.draw_line({dst.x, dst.y}, {dst.x + dst.w, dst.y + dst.h}, missing, 2.0f);
      }
      // This also adds a gap after the last picture, which does no harm: the next group starts
      // from gx and the measured width, not from sx.
      sx += s.w + px(picture_gap);
    }
    renderer_.draw_text(card.groups[i].caption, {gx, base}, points(caption_points, scale),
                        faint_ink);
    gx += shape.group_w[i] + px(group_gap);
  }
}

// Both passes must advance x and y alike, so only the drawing calls may depend on `paint_it`;
// otherwise the height used to choose the scale would not be that of the painted sheet.
float CatalogSheet::layout(float scale, bool paint_it) {
  const float width = static_cast<float>(engine::Renderer::logical_width);
  const auto px = [scale](float v) { return v * scale; };
  const int title_pt = points(title_points, scale);
  const int section_pt = points(section_points, scale);

  float y = px(margin);
  const std::string title = "Skyacre item catalog: " + std::to_string(entries_) + " entries";
  if (paint_it) renderer_.draw_text(title, {px(margin), y}, title_pt, ink, true);
  y += renderer_.measure_text(title, title_pt, true).y + px(4.0f);

  for (const auto& section : sections_) {
    if (paint_it) renderer_.draw_text(section.title, {px(margin), y}, section_pt, ink, true);
    y += renderer_.measure_text(section.title, section_pt, true).y + px(2.0f);
    float x = px(margin);
    float line_h = 0.0f;
    for (const auto& card : section.cards) {
      const CardShape shape = measure(card, scale);
      // Cards flow left to right and wrap at the frame's edge.
      if (x > px(margin) && x + shape.w > width - px(margin)) {
        // Reached only when the line already holds a card, so a card wider than the frame is put
        // on a line of its own without an empty line above it.
        x = px(margin);
        y += line_h + px(card_gap);
        line_h = 0.0f;
      }
      if (paint_it) paint(card, shape, {x, y}, scale);
      x += shape.w + px(card_gap);
      line_h = std::max(line_h, shape.h);
    }
    // Wrapping adds the height of finished lines only, so the section's last line is added here.
    y += line_h + px(8.0f);
  }
  return y;
}

void CatalogSheet::draw() {
  const float height = static_cast<float>(engine::Renderer::logical_height);
  // The scale falls in steps of 0.05 until the measured height fits the frame; the search ends
  // near 0.3 whether or not it does.
  float scale = 1.0f;
  while (scale > 0.3f && layout(scale, false) > height) scale -= 0.05f;
  renderer_.clear(background);
  layout(scale, true);
}

int draw_catalog_sheet(const std::filesystem::path& assets_dir,
                       const std::filesystem::path& png_path, engine::Renderer& renderer) {
  CatalogSheet sheet(assets_dir, renderer);
  sheet.draw();
  // Only a failed write changes the exit status; entries or pictures that did not load still give
  // 0.
  if (!renderer.save_png(png_path)) {
    std::cerr << "Cannot write the catalog sheet to " << png_path.string() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace game
