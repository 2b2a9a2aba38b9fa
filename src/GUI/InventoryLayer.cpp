/*
 * Builds the inventory board: a shade, a coin display, a tabbed panel with one grid for each
 * registered kind, a tips board, the cancel control and the selling dialog. The constructor
 * creates the nodes and ties them together; ready() adds what needs the game around it, the
 * textures and the wallet. Each grid's use mode signal is passed on as the layer's own, so a
 * listener needs only one connection. During use mode the panels are hidden while the layer stays
 * visible.
 */
#include "GUI/InventoryLayer.h"

#include <algorithm>

#include "GUI/AnimalsInventoryGrid.h"
#include "GUI/CancleFunctionContainer.h"
#include "GUI/DecorationsInventoryGrid.h"
#include "GUI/ItemInfoTipsBoard.h"
#include "GUI/MenuShade.h"
#include "GUI/PlantsInventoryGrid.h"
#include "GUI/ResourcesInventoryGrid.h"
#include "GUI/SellingPopDialog.h"
#include "GUI/Theme.h"
#include "GUI/TilesInventoryGrid.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/KindRegistration.h"
#include "Music/IngameSoundFX.h"
#include "OthersFunction/InGameCoinWallet.h"

namespace game {
namespace {

constexpr float panel_x = 20.0f;
constexpr float panel_y = 170.0f;
constexpr float panel_w = 600.0f;
constexpr float panel_h = 800.0f;

}  // namespace

InventoryLayer::InventoryLayer() : CanvasLayer("InventoryLayer", 15) {
  backdrop_ = &add<MenuShade>("InventoryBackdrop");

  wallet_ = &add<engine::Panel>("InventoryWallet", engine::Rect{panel_x, 70.0f, 300.0f, 80.0f},
                                theme::cream, 22.0f);
  wallet_->set_border(theme::wood_dark, 4.0f);
  coin_icon_ = &wallet_->add<engine::TextureRect>("InventoryCoinIcon", nullptr,
                                                  engine::Rect{14.0f, 12.0f, 56.0f, 56.0f});
  coin_label_ = &wallet_->add<engine::Label>(
      "InventoryCoinLabel", "", engine::Rect{80.0f, 10.0f, 200.0f, 60.0f}, 32, theme::text_dark);
  coin_label_->set_bold(true);
  coin_label_->set_vcenter(true);

  panel_ = &add<engine::Panel>("InventoryPanel", engine::Rect{panel_x, panel_y, panel_w, panel_h},
                               theme::cream, 28.0f);
  panel_->set_border(theme::wood_dark, 5.0f);
  tabs_ = &panel_->add<engine::TabContainer>(
      "InventoryTabs", engine::Rect{18.0f, 18.0f, panel_w - 36.0f, panel_h - 36.0f}, 104.0f);
  // Tabs and grids_ follow the order of item_kinds(), and ready() relies on it when it picks icons
  // by tab index. The cast holds because the page handed to add_tab is an InventoryGrid.
  for (const KindRegistration* kind : item_kinds()) {
    auto& grid = static_cast<InventoryGrid&>(tabs_->add_tab(std::string(kind->tab_button),
                                                            std::string(kind->tab_title), nullptr,
                                                            InventoryGrid::of_kind(*kind)));
    grids_.push_back(&grid);
    grid_ties_.push_back(grid.use_mode_started.connect([this] { use_mode_started.emit(); }));
  }
  tab_pressed_ = tabs_->tab_pressed.connect(
      [this](int) { map_level::of(*this).sound_fx().Play_Button_Pressed2(); });
  // The tips told of a slot of the tab left.
  tab_changed_ = tabs_->tab_changed.connect([this](int) { tips_board_->clear(); });

  // Centred on a width of 640 and placed 18 units below the panel, at 170 + 800 + 18 = 988.
  tips_board_ = &add<ItemInfoTipsBoard>(
      engine::Vec2{(640.0f - ItemInfoTipsBoard::board_size.x) * 0.5f, panel_y + panel_h + 18.0f});
  cancel_control_ = &add<CancleFunctionContainer>();
  selling_dialog_ = &add<SellingPopDialog>();
  set_process_unhandled_input(true);
  hide();
  // Its board is large and translucent: the first opening would pay for its faces and blending.
  set_prepared_while_hidden(true);
}

// Escape closes the board the way the current grid's Close button does, sound included. It is left
// unhandled while the panel is hidden, as in use mode, or while the selling dialog is open.
bool InventoryLayer::unhandled_input(const engine::InputEvent& event) {
  if (!visible() || !event.is_key_down("Escape")) return false;
  if (!panel_->visible() || selling_dialog_->visible()) return false;
  auto* grid = dynamic_cast<InventoryGrid*>(&tabs_->page(tabs_->current_tab()));
  if (grid == nullptr) return false;
  grid->close_pressed();
  return true;
}

void InventoryLayer::ready() {
  auto& r = Game::of(*this).renderer();
  for (int i = 0; i < tabs_->tab_count(); ++i) {
    engine::Button& b = tabs_->tab_button(i);
    // The title given at creation makes way for the kind's icon.
    b.set_text({});
    b.set_style(theme::wood_button(24));
    b.set_icon(r.texture(std::string(item_kinds()[static_cast<std::size_t>(i)]->tab_icon)));
  }
  // A picture draws far faster than a large rounded shape on the software renderer, and one of
  // the panel's own size is copied 1:1 rather than scaled each frame.
  panel_->set_texture(r.texture("UI/Panels/BoardTall.svg"));
  coin_icon_->set_texture(r.texture("UI/Icons/Coin.svg"));
  InGameCoinWallet& wallet = map_level::of(*this).wallet();
  wallet.add_label(*coin_label_);
  // The label was created empty, so it is filled now rather than at the next change of coins.
  wallet.update_coin_label();
}

bool InventoryLayer::panels_shown() const { return panel_->visible(); }

// Switches the board's parts and not the layer: the cancel control is a child of the layer and
// would vanish with it. The selling dialog is not touched.
void InventoryLayer::show_panels(bool on) {
  backdrop_->set_visible(on);
  wallet_->set_visible(on);
  panel_->set_visible(on);
  if (on)
    tips_board_->show_tips_board();
  else
    tips_board_->hide_tips_board();
}

// The cast in this and the next four getters is unchecked. It holds only while the kind's
// registration makes the matching derived grid; a kind served by a plain InventoryGrid must not be
// fetched this way.
TilesInventoryGrid& InventoryLayer::tiles_grid() const {
  return static_cast<TilesInventoryGrid&>(grid(ItemKind::tiles));
}
PlantsInventoryGrid& InventoryLayer::plants_grid() const {
  return static_cast<PlantsInventoryGrid&>(grid(ItemKind::plants));
}
AnimalsInventoryGrid& InventoryLayer::animals_grid() const {
  return static_cast<AnimalsInventoryGrid&>(grid(ItemKind::animals));
}
ResourcesInventoryGrid& InventoryLayer::resources_grid() const {
  return static_cast<ResourcesInventoryGrid&>(grid(ItemKind::resources));
}
DecorationsInventoryGrid& InventoryLayer::decorations_grid() const {
  return static_cast<DecorationsInventoryGrid&>(grid(ItemKind::decorations));
}

// True as soon as one grid has use mode on, whatever its kind.
bool InventoryLayer::use_mode_holds_animals() const {
  return std::any_of(grids_.begin(), grids_.end(),
                     [](const InventoryGrid* g) { return g->use_mode_active; });
}

}  // namespace game
