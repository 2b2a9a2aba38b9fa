/*
 * Leads a new player through a first round of farming with a text board and a pointing hand. The
 * saved step number is the only progress kept; each frame process() compares it with the state of
 * the farm and inventory through done(), moves past finished steps, and has guide() choose one
 * text and, where possible, one target for the next tap. draw() then paints the hand at that
 * target. Because everything is worked out afresh from what is shown, the player may open menus or
 * act in another order and the advice follows.
 */
#include "GUI/FirstLoopGuide.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "CustomResourceScripts/PlacingPlants.h"
#include "GUI/CancleFunctionContainer.h"
#include "GUI/DurationText.h"
#include "GUI/FloatingButton.h"
#include "GUI/InventoryLayer.h"
#include "GUI/InventorySlot.h"
#include "GUI/OptionBoard.h"
#include "GUI/PlantsInventoryGrid.h"
#include "GUI/SelectionOptionLayer.h"
#include "GUI/SellingPopDialog.h"
#include "GUI/SettingInGame.h"
#include "GUI/ShopCard.h"
#include "GUI/ShopLayer.h"
#include "GUI/Theme.h"
#include "GUI/TilesInventoryGrid.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "Music/IngameSoundFX.h"
#include "OthersFunction/BlockTilesPlacing.h"
#include "OthersFunction/PlantsPlacing.h"
#include "Plants/CropsAbstract.h"
#include "Plants/PlantsAbstract.h"
#include "engine/tilemap/TileMap.h"

namespace game {
namespace {

constexpr float board_w = 600.0f;
constexpr float board_h = 96.0f;
// The board ends at 1318 + 96 = 1414, just inside a screen 1424 high.
constexpr float board_bottom_y = 1318.0f;
// Ten units below the top bar, which ends at 18 + 88 = 106.
constexpr float board_top_y = 116.0f;
// A target lower than this puts the board at the top, clear of it.
constexpr float low_target_y = 1150.0f;
constexpr float hand_size = 96.0f;
// Both the inventory's and the shop's tabs are addressed with these two indices, so the two menus
// must keep the same order for them.
constexpr int tiles_tab = 0;
constexpr int plants_tab = 1;
// These must match the names the shop looks its cards up by; when no card is found, the guide
// shows its text without a hand.
constexpr const char* mud_card = "MudTilesCard";
constexpr const char* seed_card = "LettuceSeedCard";

// What a step uses of the inventory.
struct Need {
  int tab;
  // A plain function pointer, so only functions or lambdas without captures fit here.
  bool (*fits)(const ItemDefinition&);
};
bool is_mud(const ItemDefinition& item) { return item.type == "Mud Tiles"; }
bool is_seed(const ItemDefinition& item) {
  return item.type == "Vegetables" || item.type == "Fruits" || item.type == "Flowers";
}

// The visible part of a node in frame coordinates, or nothing when the node is null, hidden,
// without a rectangle or clipped away entirely. The hand therefore never points at a button
// scrolled out of view.
std::optional<engine::Rect> shown_rect(const engine::Node* node) {
  if (node == nullptr || !node->is_visible_in_tree()) return std::nullopt;
  std::optional<engine::Rect> r = node->screen_rect();
  if (!r) return std::nullopt;
  if (const auto clip = node->clip_in_tree()) r = r->intersection(*clip);
  // What stands on the farm shows through the camera.
  r = node->to_frame(*r);
  if (r->empty()) return std::nullopt;
  return r;
}

// The first slot with a fitting item in stock. Slots whose quantity has dropped to zero are passed
// over, so a used-up seed does not count as owned.
const InventorySlot* slot_holding(const InventoryGrid& grid, const Need& need) {
  for (const InventorySlot* slot : grid.slots())
    if (slot->stats() && slot->stats()->quantity > 0 && need.fits(*slot->stats())) return slot;
  return nullptr;
}

}  // namespace

FirstLoopGuide::FirstLoopGuide() : engine::CanvasLayer(node_name, 30) {
  board_ = &add<engine::Panel>(
      "GuideBoard", engine::Rect{(640.0f - board_w) * 0.5f, board_bottom_y, board_w, board_h},
      theme::cream, 22.0f);
  board_->set_border(theme::wood_dark, 4.0f);
  board_->set_mouse_filter(engine::Control::MouseFilter::Ignore);
  skip_ = &board_->add<engine::Button>("GuideSkipButton", "Skip",
                                       engine::Rect{14.0f, 16.0f, 100.0f, 64.0f});
  skip_->set_style(theme::wood_button(24));
  text_ = &board_->add<engine::Label>("GuideText", "",
                                      engine::Rect{126.0f, 8.0f, board_w - 144.0f, board_h - 16.0f},
                                      24, theme::text_dark);
  text_->set_bold(true);
  text_->set_vcenter(true);
  text_->set_autowrap(true);
  text_->set_mouse_filter(engine::Control::MouseFilter::Ignore);
  skip_tie_ = skip_->pressed.connect([this] { skip(); });
  hide();
}

FarmLevelContext& FirstLoopGuide::parts() const { return map_level::of(*this); }

void FirstLoopGuide::ready() {
  hand_ = Game::of(*this).renderer().texture_sized("UI/Icons/Hand.svg", static_cast<int>(hand_size),
                                                   static_cast<int>(hand_size));
}

// The saved number is range-checked before the cast, so a value outside 0 to step_count - 1 means
// no guide instead of an invalid Step.
std::optional<FirstLoopGuide::Step> FirstLoopGuide::step() const {
  Game& game = Game::of(*this);
  const int s = game.setting_confiq_global().guide_step();
  if (!game.guide_allowed() || s < 0 || s >= step_count) return std::nullopt;
  return static_cast<Step>(s);
}

// Anything from step_count upwards is saved as guide_off. Skipping the last step passes exactly
// step_count and so ends the guide.
void FirstLoopGuide::advance_to(int step) {
  Game::of(*this).setting_confiq_global().set_guide_step(
      step >= step_count ? SettingConfiqGlobal::guide_off : step);
}

// Moves on by one step only; the next process() may then pass further steps that are already done.
void FirstLoopGuide::skip() {
  parts().sound_fx().Play_Button_Pressed2();
  if (const auto s = step()) advance_to(static_cast<int>(*s) + 1);
}

// Judges a step by the present state, not by remembered actions, so work done early or out of
// order counts. The answer can turn false again, for instance when a plant dies, but process()
// only ever moves the saved step forward.
bool FirstLoopGuide::done(Step step) const {
  FarmLevelContext& level = parts();
  const engine::TileMap& map = level.tile_map();
  const PlantsPlacing& plants = level.plants_placing();
  bool mud_on_farm = false;
  for (const CellPos& c : level.block_tiles_placing().occupied_cells)
    mud_on_farm = mud_on_farm || map.tile_bool(1, {c.x, c.y}, "can_place_plants");
  bool plant = false;
  bool watered = false;
  bool crop = false;
  for (const auto& child : plants.children()) {
    // Harvested and dead plants stay out of both flags, since they can neither be watered nor
    // ripen.
    if (const auto* p = dynamic_cast<const PlantsAbstract*>(child.get());
        p != nullptr && !p->is_harvested() && !p->is_dead) {
      plant = true;
      watered = watered || p->hydration > PlantsAbstract::thirst_level;
    }
    // Crops are children of the same node as the plants but are counted apart: a crop shows that
    // planting, watering and harvesting have happened, even with no plant left.
    crop = crop || dynamic_cast<const CropsAbstract*>(child.get()) != nullptr;
  }
  switch (step) {
    case Step::Stock:
      // Each half accepts the item either in stock or already put to use, so a player who has laid
      // the mud and still holds a seed needs to buy nothing.
      return (mud_on_farm || slot_holding(level.tiles_grid(), {tiles_tab, is_mud})) &&
             (plant || slot_holding(level.plants_grid(), {plants_tab, is_seed}));
    case Step::LayMud:
      return mud_on_farm;
    case Step::Plant:
      return plant || crop;
    case Step::Water:
      return watered || crop;
    case Step::Harvest:
      return crop;
    case Step::Collect:
      // This also holds before anything was harvested, so it tells something only once the earlier
      // steps have been passed.
      return !crop;
    // No state of the farm completes the closing message; process() ends it by time.
    case Step::WellDone:
    case Step::count:
      break;
  }
  return false;
}

void FirstLoopGuide::process(double dt) {
  // Cleared every frame, so a step that only has text leaves no hand from the frame before.
  target_.reset();
  std::optional<Step> s = step();
  FarmLevelContext& level = parts();
  // A level built for its interface alone has no farm to guide on.
  const bool aside = !s.has_value() || !level.tile_map || !level.plants_placing ||
                     level.settings_layer().visible() || level.selling_dialog().visible();
  // Returning here also stops both timers below, so the closing message does not run out behind
  // the settings or the selling dialog.
  if (aside) {
    hide();
    return;
  }
  // Several finished steps are passed in one frame. The loop stops at WellDone, which has to stay
  // up for its time, and the setting is written only when the number has changed.
  int n = static_cast<int>(*s);
  while (n < static_cast<int>(Step::WellDone) && done(static_cast<Step>(n))) ++n;
  if (n != static_cast<int>(*s)) {
    advance_to(n);
    s = static_cast<Step>(n);
  }
  if (*s == Step::WellDone) {
    well_done_for_ += dt;
    if (well_done_for_ >= well_done_seconds) {
      advance_to(step_count);
      hide();
      return;
    }
  }
  shown_for_ += dt;
  guide(*s);
  // Without a target the board stays at the bottom. A target at y = 1200 is past the 1150 limit
  // and sends the board to the top.
  const bool low = target_ && target_->y > low_target_y;
  board_->set_position({board_->position().x, low ? board_top_y : board_bottom_y});
  show();
}

void FirstLoopGuide::say(std::string text) { text_->set_text(std::move(text)); }

// The text changes in any case, but the target is set only when the node can be seen; callers may
// therefore pass null to show text alone.
void FirstLoopGuide::point(const engine::Node* node, std::string text) {
  say(std::move(text));
  if (const auto r = shown_rect(node)) target_ = r->center();
}

// The map converts the position to the frame each time, so the hand stays on its cell while the
// camera moves.
void FirstLoopGuide::point_at_world(engine::Vec2 at, std::string text) {
  say(std::move(text));
  target_ = parts().tile_map().to_frame(at);
}

// Chooses the advice for one step from the menus open at this moment. Each path asks for a single
// tap; once the player has made it, a later frame finds the new state and asks for the next one,
// so no position within a step needs to be stored.
void FirstLoopGuide::guide(Step step) {
  FarmLevelContext& level = parts();
  InventoryLayer& inventory = level.inventory_layer();
  ShopLayer& shop = level.shop_layer();
  // The layer can be visible with its panels put away, and then there is no page to close or tab
  // to choose.
  const bool inventory_open = inventory.visible() && inventory.panels_shown();
  const auto grid_in_use = [&]() -> InventoryGrid* {
    for (InventoryGrid* g : inventory.grids())
      if (g->use_mode_active) return g;
    return nullptr;
  };
  // Back to the farm from whatever menu shows; false when it already shows.
  const auto to_farm = [&]() {
    if (inventory_open) {
      // The cast gives null for a page that is not an inventory grid, and the advice then appears
      // without a hand.
      auto* grid =
          dynamic_cast<InventoryGrid*>(&inventory.tabs().page(inventory.tabs().current_tab()));
      point(grid != nullptr ? &grid->close_button() : nullptr, "Close the inventory");
    } else if (shop.visible()) {
      point(&shop.close_button(), "Close the shop");
    } else if (level.selection_layer().visible()) {
      point(&level.option_board().close_button(), "Close the menu");
    } else {
      return false;
    }
    return true;
  };
  // Into a use mode of `need`'s item, then onto the farm at `at`.
  const auto use = [&](const Need& need, InventoryGrid& grid, std::optional<engine::Vec2> at,
                       const char* name, std::string on_farm) {
    // The order of the tests below matters. The right item in use leads to the farm; any other use
    // mode must be stopped first; only then do the open menus count, from the inventory to the
    // floating button when nothing is open.
    InventoryGrid* used = grid_in_use();
    // The slot is used without a check, so the grid's current index must be a valid index into its
    // slots.
    const InventorySlot* current =
        grid.slots()[static_cast<std::size_t>(grid.current_inventory_index())];
    const bool current_fits = current->stats() && need.fits(*current->stats());
    if (used == &grid && current_fits) {
      if (at)
        point_at_world(*at, std::move(on_farm));
      else
        say(std::move(on_farm));
    } else if (used != nullptr) {
      point(&level.cancel_control(), "Tap here to stop, then pick the " + std::string(name));
    } else if (inventory_open) {
      // Three taps in turn: the right tab, then a slot with a fitting item, then Use. If no slot
      // fits any more, only the text remains.
      if (inventory.tabs().current_tab() != need.tab)
        point(&inventory.tabs().tab_button(need.tab), "Open this tab");
      else if (!current_fits)
        point(slot_holding(grid, need), "Pick the " + std::string(name));
      else
        point(&grid.use_button(), "Tap Use, then the farm");
    } else if (shop.visible()) {
      point(&shop.close_button(), "Close the shop");
    } else if (level.selection_layer().visible()) {
      point(&level.option_board().inventory_button(), "Open the inventory");
    } else {
      point(&level.floating_button(), "Tap here for your menu");
    }
  };

  const engine::TileMap& map = level.tile_map();
  BlockTilesPlacing& blocks = level.block_tiles_placing();
  PlantsPlacing& plants = level.plants_placing();
  std::vector<PlantsAbstract*> growing;
  const CropsAbstract* crop = nullptr;
  for (const auto& child : plants.children()) {
    if (auto* p = dynamic_cast<PlantsAbstract*>(child.get());
        p != nullptr && !p->is_harvested() && !p->is_dead)
      growing.push_back(p);
    if (const auto* c = dynamic_cast<const CropsAbstract*>(child.get())) crop = c;
  }
  const auto holds = [](const std::vector<CellPos>& cells, const CellPos& c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
  };
  // Seeds go on mud: a painted cell whose tile takes them and that carries no plant yet.
  std::optional<engine::Vec2> free_mud;
  for (const CellPos& c : blocks.occupied_cells)
    if (!free_mud && map.tile_bool(1, {c.x, c.y}, "can_place_plants") &&
        !holds(plants.occupied_cells, c))
      free_mud = map.cell_center({c.x, c.y});
  // Changes the local copy only. If the last plant dies before harvest, the player is told to
  // plant again while the saved step stays, and the former advice returns once something grows.
  if ((step == Step::Water || step == Step::Harvest) && growing.empty()) step = Step::Plant;

  switch (step) {
    case Step::Stock: {
      const bool mud = slot_holding(level.tiles_grid(), {tiles_tab, is_mud}) != nullptr;
      if (grid_in_use() != nullptr) {
        point(&level.cancel_control(), "Tap here to stop");
      } else if (shop.visible()) {
        // Mud comes before seeds: with no mud in the inventory the hand goes to the tiles tab and
        // its card, and with mud there to the plants tab and the seed card.
        const int tab = mud ? plants_tab : tiles_tab;
        ShopCard* card = shop.card(mud ? seed_card : mud_card);
        if (shop.tabs().current_tab() != tab)
          point(&shop.tabs().tab_button(tab), mud ? "Now the seeds" : "Mud tiles are here");
        else
          point(card != nullptr ? &card->buy_button() : nullptr,
                mud ? "Lettuce grows quickest: buy a seed" : "Seeds grow on mud tiles: buy one");
      } else if (inventory_open) {
        // The result can be ignored, because an open inventory makes to_farm() point at its close
        // button.
        to_farm();
      } else if (level.selection_layer().visible()) {
        point(&level.option_board().shop_button(), "Open the shop");
      } else {
        point(&level.floating_button(), "Tap here for your menu");
      }
      break;
    }
    case Step::LayMud: {
      // Just over the farm's own ground, near the middle, on a free cell.
      std::optional<engine::Vec2> at;
      // World x 320 is half of the 640 wide screen.
      const int middle = map.cell_at({320.0f, 0.0f}).x;
      // Searches outwards from the middle column and stops at the first fit: for middle 10 the
      // order is 10, 11, 9, 12, 8 and so on, up to seven columns to each side.
      for (int d = 0; d < 8 && !at; ++d)
        for (const int x : {middle + d, middle - d}) {
          // Finds the smallest y among the column's ground cells, as y grows downwards. It stays
          // -1 for a column without ground, and the test for top > 0 rejects that as well as
          // ground in row 0, which has no cell above it.
          int top = -1;
          for (const CellPos& c : blocks.environment_cells)
            if (c.x == x && (top < 0 || c.y < top)) top = c.y;
          const CellPos above{x, top - 1};
          if (!at && top > 0 && !holds(blocks.occupied_cells, above))
            at = map.cell_center({above.x, above.y});
        }
      use({tiles_tab, is_mud}, level.tiles_grid(), at, "mud tiles", "Tap just above the ground");
      break;
    }
    case Step::Plant:
      use({plants_tab, is_seed}, level.plants_grid(), free_mud, "seed", "Tap the mud to plant");
      break;
    case Step::Water: {
      // True means that a menu covers the farm and the hand already points at its close button, so
      // the plant's advice has to wait.
      if (to_farm()) break;
      const PlantsAbstract* thirsty = nullptr;
      // A plant has a watering button only while it wants water; if several do, the last one found
      // is taken.
      for (const PlantsAbstract* p : growing)
        if (p->watering_button() != nullptr) thirsty = p;
      if (thirsty != nullptr)
        point(thirsty->watering_button(), "Thirsty! Tap the drop to water it");
      else
        say("Water your plant when it shows a drop");
      break;
    }
    case Step::Harvest: {
      if (to_farm()) break;
      const PlantsAbstract* ripe = nullptr;
      // Zero stands for no estimate yet, so the first plant's time is taken as it is and later
      // ones can only lower it.
      double left = 0.0;
      for (const PlantsAbstract* p : growing) {
        if (p->harvest_button() != nullptr) ripe = p;
        if (!p->statsplants) continue;
        const auto times = PlantsAbstract::stage_times(*p->statsplants);
        const auto stage = static_cast<std::size_t>(p->current_stage);
        // Adds the stage lengths from the current stage up to, but not including, the last, then
        // takes off the seconds since planting_time. With lengths 60, 120, 180 and 0 at stage 1
        // and 100 s gone, that is 120 + 180 - 100 = 200 s, shown as "3 min". The stage must be a
        // valid index, or the range would start past its end.
        const double to_go = std::accumulate(times.begin() + static_cast<std::ptrdiff_t>(stage),
                                             times.end() - 1, 0.0) -
                             (Game::of(*this).clock().unix_time() - p->planting_time);
        left = left == 0.0 ? to_go : std::min(left, to_go);
      }
      // The text never promises less than a minute: an overdue plant or a missing estimate also
      // reads "1 min".
      if (ripe != nullptr)
        point(ripe->harvest_button(), "Ripe! Tap the basket to harvest");
      else
        say("It grows by the clock, also while you are away: ripe in about " +
            duration_text(std::max(left, 60.0)));
      break;
    }
    case Step::Collect:
      if (to_farm()) break;
      point(crop, "Tap the crop to put it in your inventory");
      break;
    case Step::WellDone:
      say("Well done! Sell crops in the inventory and buy more seeds in the shop");
      break;
    case Step::count:
      break;
  }
}

// A short description such as "step 2, pointing at 320 1200"; -1 means that no step is active, and
// the second part is left out without a target.
std::string FirstLoopGuide::state_text() const {
  const auto s = step();
  std::string out = "step " + std::to_string(s ? static_cast<int>(*s) : -1);
  if (target_)
    out += ", pointing at " + std::to_string(static_cast<int>(std::lround(target_->x))) + " " +
           std::to_string(static_cast<int>(std::lround(target_->y)));
  return out;
}

void FirstLoopGuide::draw(engine::Renderer& renderer) {
  // Without a target or a loaded picture there is nothing to draw.
  if (!target_ || !hand_) return;
  // The finger's tip bobs towards the target.
  const float bob = 8.0f * (0.5f + 0.5f * static_cast<float>(std::sin(shown_for_ * 6.0)));
  // The bob runs between 0 and 8 about once a second, since 2 pi / 6 is roughly 1.05 s. Added to
  // both axes, it slides the hand diagonally down from the target and back onto it.
  const engine::Vec2 tip = *target_ + engine::Vec2{bob, bob};
  // Shifting by 4 puts the point 4 units in from the picture's upper left corner, taken as the
  // fingertip, onto `tip`.
  renderer.draw_texture(*hand_, {tip.x - 4.0f, tip.y - 4.0f, hand_size, hand_size});
}

}  // namespace game
