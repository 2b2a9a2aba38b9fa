/*
 * Builds the farm level's shop: a board with the wallet balance, a close button and one scrolling
 * tab for each registered kind. The constructor lays out empty pages, ready() adds textures and
 * ties the balance label to the wallet, and the cards come later, from the first process() that
 * finds the shop visible or from an earlier card() call. Both paths go through add_cards(), whose
 * flag keeps the cards from being built twice. Tabs, grids and kinds share one index, so their
 * order has to agree.
 */
#include "GUI/ShopLayer.h"

#include <memory>

#include "CustomResourceScripts/ResourceRegistry.h"
#include "GUI/ItemShopCard.h"
#include "GUI/MenuShade.h"
#include "GUI/SelectionOptionLayer.h"
#include "GUI/ShopCard.h"
#include "GUI/Theme.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/KindRegistration.h"
#include "Music/IngameSoundFX.h"
#include "OthersFunction/InGameCoinWallet.h"
#include "engine/core/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextureRect.h"

namespace game {
namespace {

constexpr engine::Rect tabs_rect{28, 236, 584, 1050};
constexpr float tab_bar_height = 100.0f;

// The card's node name from its item, or, when the entry did not load, from its file name.
std::string name_for(const std::shared_ptr<ItemDefinition>& item, std::string_view path) {
  // The file name is cut after the last slash and before its last dot, so a path ending in
  // "/MudTiles.x" gives "MudTilesCard". A path with no slash or no dot is used whole from that
  // side.
  if (item) return ShopCard::card_name(item->name);
  const auto slash = path.rfind('/');
  std::string_view stem = path.substr(slash == std::string_view::npos ? 0 : slash + 1);
  if (const auto dot = stem.rfind('.'); dot != std::string_view::npos) stem = stem.substr(0, dot);
  return ShopCard::card_name(std::string(stem));
}

// Flattens the kinds' own offer lists, keeping the kinds' order and, within a kind, the order of
// its offers.
std::vector<ShopLayer::Offer> all_offers() {
  std::vector<ShopLayer::Offer> out;
  for (const KindRegistration* kind : item_kinds())
    for (const KindRegistration::Offer& offer : kind->offers)
      out.push_back({kind->kind, offer.path, offer.quantity});
  return out;
}

}  // namespace

const std::vector<ShopLayer::Offer> ShopLayer::offers = all_offers();

ShopLayer::ShopLayer() : CanvasLayer("ShopLayer", 16) {
  add<MenuShade>("ShopShade");
  board_ = &add<engine::Panel>("ShopBoard", engine::Rect{10, 110, 620, 1200});
  auto& title =
      add<engine::Label>("ShopTitle", "Shop", engine::Rect{60, 140, 220, 70}, 50, theme::text_dark);
  title.set_bold(true);
  title.set_vcenter(true);

  auto& wallet =
      add<engine::Panel>("ShopWallet", engine::Rect{284, 142, 250, 66}, theme::cream, 20.0f);
  wallet.set_border(theme::wood_dark, 4.0f);
  coin_icon_ =
      &wallet.add<engine::TextureRect>("ShopCoinIcon", nullptr, engine::Rect{10, 8, 50, 50});
  coin_label_ = &wallet.add<engine::Label>("ShopCoinLabel", "", engine::Rect{66, 6, 176, 54}, 30,
                                           theme::text_dark);
  coin_label_->set_bold(true);
  coin_label_->set_vcenter(true);

  close_ = &add<engine::Button>("CloseButton", "", engine::Rect{548, 143, 64, 64});
  close_tie_ = close_->pressed.connect([this] { _on_close_button_pressed(); });

  tabs_ = &add<engine::TabContainer>("ShopTabs", tabs_rect, tab_bar_height);
  // What the tab bar and a gap of 10 leave of the container: 1050 - 100 - 10 = 940. The page is
  // then placed at y 110, below that same gap, so a change to the gap has to be made in both
  // places.
  const float page_height = tabs_rect.h - tab_bar_height - 10.0f;
  for (const KindRegistration* kind : item_kinds()) {
    auto page = std::make_unique<engine::ScrollContainer>(
        std::string(kind->shop_page), engine::Rect{0, 0, tabs_rect.w, page_height});
    // Pushed in the order of item_kinds(), because add_card() finds a kind's grid by index.
    grids_.push_back(&page->add<engine::GridContainer>(std::string(kind->shop_page) + "Grid", 3,
                                                       engine::Vec2{22, 16}));
    engine::Control& added =
        tabs_->add_tab(std::string(kind->shop_tab), "", nullptr, std::move(page));
    added.set_position({0, tab_bar_height + 10.0f});
  }
  tab_tie_ = tabs_->tab_pressed.connect(
      [this](int) { map_level::of(*this).sound_fx().Play_Button_Pressed2(); });
  set_process_unhandled_input(true);
  hide();
}

void ShopLayer::ready() {
  Game& game = Game::of(*this);
  engine::Renderer& r = game.renderer();
  board_->set_texture(r.texture("UI/Panels/Board.svg"));
  coin_icon_->set_texture(r.texture("UI/Icons/Coin.svg"));
  close_->set_textures(r.texture("GUI/Assets/Close.svg"));
  // Tab i was added for kind i in the constructor, so the same index picks its icon.
  for (int i = 0; i < tabs_->tab_count(); ++i) {
    engine::Button& b = tabs_->tab_button(i);
    b.set_style(theme::wood_button(24));
    b.set_icon(r.texture(std::string(item_kinds()[static_cast<std::size_t>(i)]->tab_icon)));
  }
  // Its cards wait for the shop to open: the farm's first frame has enough to do.
  set_process(!cards_added_);
  map_level::of(*this).wallet().add_label(*coin_label_);
}

// While the shop is hidden this returns with processing still on, so it checks again next frame.
// Once the cards exist it switches itself off.
void ShopLayer::process(double /*dt*/) {
  if (!visible()) return;
  add_cards();
  set_process(false);
}

void ShopLayer::add_cards() {
  if (cards_added_) return;
  for (const Offer& offer : offers) add_card(offer);
  cards_added_ = true;
}

// The kind's enum value indexes both grids_ and item_kinds(), so the registrations must stand in
// enum order. An entry that is refused still gets a card, with a null item and a name taken from
// its path. Kinds without a make_card function of their own get an ItemShopCard.
void ShopLayer::add_card(const Offer& offer) {
  const auto index = static_cast<std::size_t>(offer.kind);
  std::shared_ptr<ItemDefinition> item = Game::of(*this).registry().load(offer.path);
  // An entry of another kind sells nothing here, as one that did not load.
  if (item && item->inventory_kind() != offer.kind) item = nullptr;
  std::string name = name_for(item, offer.path);
  const KindRegistration& kind = *item_kinds()[index];
  if (kind.make_card != nullptr)
    grids_[index]->add_child(kind.make_card(std::move(name), std::move(item), offer.quantity));
  else
    grids_[index]->add<ItemShopCard>(std::move(name), std::move(item), offer.quantity);
}

// Searches the grids in tab order, so if two kinds had a card of the same name, the earlier tab's
// card would be returned.
ShopCard* ShopLayer::card(std::string_view name) {
  add_cards();
  for (const engine::Control* grid : grids_)
    if (auto* c = dynamic_cast<ShopCard*>(grid->child(name))) return c;
  return nullptr;
}

bool ShopLayer::unhandled_input(const engine::InputEvent& event) {
  if (!visible() || !event.is_key_down("Escape")) return false;
  _on_close_button_pressed();
  return true;
}

void ShopLayer::_on_close_button_pressed() {
  FarmLevelContext& parts = map_level::of(*this);
  parts.sound_fx().Play_Button_Pressed2();
  parts.selection_layer().show_option_board();
  hide();
}

}  // namespace game
