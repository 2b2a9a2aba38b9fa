/*
 * Shows an animal's hearts with pet and sell buttons, and carries out both actions. The animal
 * owns the state of which panel is open; the board and the sale panel follow it through
 * panel_changed instead of opening themselves. attach must build the pair, since the board uses
 * its sale panel without a null test. The board works on its own copy of the petting count and
 * time, taken from the animal in follow and written back when petted. Petting and selling each run
 * in a file transaction, whose refusal handlers restore the earlier state.
 */
#include "GUI/AnimalPopUpBoard.h"

#include <algorithm>

#include "Animals/AnimalAbstract.h"
#include "Animals/PettingPopUp.h"
#include "CustomResourceScripts/PlacingAnimal.h"
#include "GUI/DeleteAnimalPop.h"
#include "GUI/InventoryLayer.h"
#include "GUI/Theme.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/FileTransaction.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "Music/AnimalSoundFX.h"
#include "OthersFunction/AnimalsPlacing.h"
#include "OthersFunction/InGameCoinWallet.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TouchArea.h"

namespace game {
namespace {

constexpr float hearts_width = AnimalPopUpBoard::MAX_HEART_SIZE * AnimalPopUpBoard::heart_width;
constexpr float hearts_height = 17.0f;
constexpr engine::Vec2 hearts_at{(AnimalPopUpBoard::size.x - hearts_width) * 0.5f, 20.0f};
constexpr float button_side = 56.0f;
constexpr float buttons_y = 44.0f;
// The number a petting adds rises over the open board.
static_assert(PettingPopUp::layer > AnimalPopUpBoard::board_layer);

// Puts a panel of `size` (frame units) over the animal's picture as it shows (through the farm's
// camera), but never past the screen's sides.
void keep_on_screen(const AnimalAbstract& animal, engine::Node& panel, engine::Vec2 size) {
  constexpr float margin = 4.0f;
  // The panel is centred on the head with its lower edge there, then pushed sideways if needed:
  // with a width of 100 and the head at x 30, the left edge would be -20 and becomes 4. The panel
  // must fit between the two margins, as std::clamp needs a lower bound no greater than the upper.
  const engine::Vec2 head = animal.to_frame(animal.head());
  const float x = std::clamp(head.x - size.x * 0.5f, margin,
                             static_cast<float>(engine::Renderer::logical_width) - size.x - margin);
  panel.set_global_position({x, head.y - size.y});
}

}  // namespace

double AnimalPopUpBoard::sale_price(double cost, double happiness) {
  // Happiness counts as a percentage on top of a fixed 0.3: a cost of 200 brings 60 at happiness
  // 0, 160 at 50 and 260 at 100.
  return cost * (happiness / 100.0 + 0.3);
}

void AnimalPopUpBoard::attach(AnimalAbstract& animal) {
  auto& board = animal.add<AnimalPopUpBoard>(animal);
  // Set before the animal learns of its panels: the constructor has already connected follow,
  // which uses sale_panel_ when the open panel changes.
  board.sale_panel_ = &animal.add<DeleteAnimalPop>();
  animal.set_panels(board, *board.sale_panel_);
}

AnimalPopUpBoard::AnimalPopUpBoard(AnimalAbstract& animal)
    : CanvasLayer("AnimalPopUpBoard", board_layer), animalsabstract(&animal) {
  backdrop_ = &add<engine::Panel>("Backdrop", engine::Rect{0.0f, 0.0f, size.x, size.y});
  empty_hearts_ = &add<engine::TextureRect>(
      "EmptyHearts", nullptr, engine::Rect{hearts_at.x, hearts_at.y, hearts_width, hearts_height},
      engine::TextureRect::Stretch::Scale);
  full_hearts_ = &add<engine::TextureRect>(
      "FullHearts", nullptr, engine::Rect{hearts_at.x, hearts_at.y, hearts_width, hearts_height},
      engine::TextureRect::Stretch::Scale);
  // Equal gaps left, between and right. A board 172 wide would give (172 - 112) / 3 = 20, so pet
  // starts at 20 and sell at 96.
  const float gap = (size.x - 2.0f * button_side) / 3.0f;
  pet_ =
      &add<engine::Button>("PetButton", "", engine::Rect{gap, buttons_y, button_side, button_side});
  sell_ = &add<engine::Button>(
      "SellButton", "",
      engine::Rect{2.0f * gap + button_side, buttons_y, button_side, button_side});
  pet_pressed_ = pet_->pressed.connect([this] { pet_pressed(); });
  sell_pressed_ = sell_->pressed.connect([this] { sell_pressed(); });
  followed_ =
      animal.panel_changed.connect([this](AnimalAbstract::Panel before) { follow(before); });
  hide();
}

void AnimalPopUpBoard::ready() {
  Game& game = Game::of(*this);
  engine::Renderer& r = game.renderer();
  backdrop_->set_texture(r.texture("GUI/Assets/AnimalBoard.svg"));
  empty_hearts_->set_texture(r.texture("GUI/Assets/HeartsEmpty.svg"));
  full_hearts_->set_texture(r.texture("GUI/Assets/HeartsFull.svg"));
  pet_->set_textures(r.texture("GUI/Assets/Pet.svg"));
  sell_->set_textures(r.texture("GUI/Assets/Sell.svg"));
  // The working copy starts with the board's creation.
  last_petting_time_ = game.clock().unix_time();
  update_button_state();

  // Dropped first so that a second ready() leaves one connection per signal, not two.
  level_ties_.clear();
  const auto close = [this] {
    if (AnimalAbstract* animal = animalsabstract.get()) animal->close_pop_up_board();
  };
  // Presses on the board, the sale panel or the animal are spared, or a touch on a button would
  // close the board under it.
  level_ties_.push_back(tree()->pointer_pressed.connect([this, close](engine::Vec2 p) {
    if (!is_own_press(p)) close();
  }));
  const FarmLevelContext* level = map_level::find_context(*this);
  if (level != nullptr && level->inventory_layer)
    level_ties_.push_back(level->inventory_layer().use_mode_started.connect(close));
}

void AnimalPopUpBoard::exit_tree() { level_ties_.clear(); }

void AnimalPopUpBoard::follow(AnimalAbstract::Panel before) {
  using Panel = AnimalAbstract::Panel;
  AnimalAbstract* animal = animalsabstract.get();
  if (animal == nullptr) return;
  const Panel open = animal->open_panel();
  set_visible(open == Panel::board);
  sale_panel_->set_visible(open == Panel::sale);
  set_petting_clicks(animal->get_petting_clicks());
  set_last_petting_time(animal->get_last_petting_time());
  if (open == Panel::board) keep_on_screen(*animal, *this, size);
  // Placed once: a panel riding on the walking animal would slide under the finger.
  if (open == Panel::sale && before == Panel::board) {
    keep_on_screen(*animal, *sale_panel_, DeleteAnimalPop::size);
    sale_panel_at_ = sale_panel_->global_position();
  }
}

bool AnimalPopUpBoard::is_own_press(engine::Vec2 p) const {
  const AnimalAbstract* animal = animalsabstract.get();
  if (animal == nullptr) return false;
  // A hidden panel covers nothing, though it still has a position. Panels are compared in frame
  // units; the tap area lies in the farm's, hence from_frame below.
  const auto covers = [p](const engine::Node& panel, engine::Vec2 size) {
    const engine::Vec2 at = panel.global_position();
    return panel.visible() && engine::Rect{at.x, at.y, size.x, size.y}.contains(p);
  };
  return animal->tap_area().rect().contains(animal->from_frame(p)) || covers(*this, size) ||
         covers(*sale_panel_, DeleteAnimalPop::size);
}

double AnimalPopUpBoard::now() const { return Game::of(*this).clock().unix_time(); }

void AnimalPopUpBoard::set_petting_clicks(std::int64_t clicks) {
  petting_clicks_ = clicks;
  update_button_state();
}

void AnimalPopUpBoard::set_last_petting_time(double time) {
  last_petting_time_ = time;
  update_button_state();
}

void AnimalPopUpBoard::update_hearts(double happiness, double max_happiness) {
  if (happiness <= 0.0 || max_happiness <= 0.0) {
    full_hearts_->set_size({0.0f, hearts_height});
    full_hearts_->hide();
    return;
  }
  // Capped at 1 so surplus happiness cannot stretch the row past the empty hearts.
  const double share = std::min(1.0, happiness / max_happiness);
  const float width = static_cast<float>(share * MAX_HEART_SIZE * heart_width);
  full_hearts_->show();
  full_hearts_->set_size({width, hearts_height});
  // The source region shrinks with the width, so hearts are cut off and not squeezed: 50 of 100
  // shows the left half of the picture at half the width.
  if (const auto& t = full_hearts_->texture())
    full_hearts_->set_region(
        engine::Rect{0.0f, 0.0f, static_cast<float>(t->width()) * static_cast<float>(share),
                     static_cast<float>(t->height())});
}

void AnimalPopUpBoard::update_button_state() {
  if (petting_clicks_ >= MAX_PETTING_CLICKS) {
    // now() needs the Game, which is reached through the tree; outside it a full count leaves the
    // button disabled.
    if (is_inside_tree() && now() - last_petting_time_ >= COOLDOWN_TIME) {
      petting_clicks_ = 0;
      pet_->set_disabled(false);
    } else {
      pet_->set_disabled(true);
    }
    return;
  }
  pet_->set_disabled(false);
}

void AnimalPopUpBoard::process(double /*dt*/) {
  AnimalAbstract* animal = animalsabstract.get();
  if (animal == nullptr) {
    set_process(false);
    return;
  }
  // The board follows the walking animal each frame, while the sale panel is put back at the spot
  // recorded when it opened, undoing the animal's movement.
  if (visible()) keep_on_screen(*animal, *this, size);
  if (sale_panel_->visible()) sale_panel_->set_global_position(sale_panel_at_);
  update_hearts(animal->needs.happiness, AnimalNeeds::MAX_HAPPINESS);
  // Lets the button come back by itself once the cooldown ends, without waiting for a press. The
  // animal's own count is not touched here; pet_pressed writes it at the next petting.
  if (petting_clicks_ >= MAX_PETTING_CLICKS && now() - last_petting_time_ >= COOLDOWN_TIME) {
    petting_clicks_ = 0;
    update_button_state();
  }
}

void AnimalPopUpBoard::pet_pressed() {
  AnimalAbstract* animal = animalsabstract.get();
  if (animal == nullptr || animal->is_sold()) return;
  animal->sound().Petting_Sound_Pressed();
  Game& game = Game::of(*this);
  if (petting_clicks_ >= MAX_PETTING_CLICKS) {
    if (now() - last_petting_time_ < COOLDOWN_TIME) {
      game.console().print("You need to wait before petting again.");
      return;
    }
    petting_clicks_ = 0;
  }
  // Refused by the disk, the petting is taken back whole: happiness, both copies of the count,
  // the number over the animal.
  FileTransaction transaction(game);
  // Captured by value before the petting is counted, so the handler holds the old figures. The
  // animal is held by handle because it may be gone when the handler runs.
  transaction.on_refused([this, handle = engine::NodeHandle<AnimalAbstract>(animal),
                          happiness = animal->needs.happiness, clicks = petting_clicks_,
                          time = last_petting_time_] {
    set_petting_clicks(clicks);
    set_last_petting_time(time);
    if (AnimalAbstract* a = handle.get()) {
      a->needs.happiness = happiness;
      a->set_petting_clicks(clicks);
      a->set_last_petting_time(time);
    }
  });
  petting_clicks_ += 1;
  last_petting_time_ = now();
  update_button_state();
  // The number's node exists from here on, so its undo step is a second handler.
  engine::NodeHandle<PettingPopUp> number(animal->pet());
  transaction.on_refused([number] {
    if (PettingPopUp* n = number.get()) n->queue_free();
  });
  // Copied to the animal before the save, which is given the animal and not the board. Without an
  // animals placer the petting stays in memory.
  animal->set_petting_clicks(petting_clicks_);
  animal->set_last_petting_time(last_petting_time_);
  if (FarmLevelContext* level = map_level::find_context(*this); level && level->animals_placing)
    level->animals_placing().save_animal_data(animal);
  transaction.commit();
}

double AnimalPopUpBoard::price() const {
  const AnimalAbstract* animal = animalsabstract.get();
  if (animal == nullptr || !animal->animalstats) return 0.0;
  return sale_price(static_cast<double>(animal->animalstats->cost), animal->needs.happiness);
}

void AnimalPopUpBoard::sell_pressed() {
  AnimalAbstract* animal = animalsabstract.get();
  if (animal == nullptr || animal->is_sold()) return;
  animal->sound().Button_Sound_Pressed();
  animal->show_sale_panel();
  sale_panel_->update_price_sold(price());
  sale_panel_->connect_sell_confirmation([this] { confirm_sale(); }, [this] { decline_sale(); });
}

void AnimalPopUpBoard::confirm_sale() {
  AnimalAbstract* animal = animalsabstract.get();
  // Sold at most once: the coins are paid by the first confirmation alone.
  if (animal == nullptr || animal->is_sold()) return;
  animal->sound().Selling_Sound_Pressed();
  animal->set_open_panel(AnimalAbstract::Panel::none);
  const double paid = price();
  Game& game = Game::of(*this);
  const FarmLevelContext* level = map_level::find_context(*this);
  engine::NodeHandle<AnimalAbstract> sold(animal);
  // The coins and the record's removal reach the save together or not at all; refused, the
  // animal is still for sale.
  FileTransaction transaction(game);
  // The wallet joins before the coins are added, so that a refusal can take them back.
  if (level != nullptr && level->wallet) level->wallet().keep_in(transaction);
  transaction.on_refused([sold] {
    if (AnimalAbstract* a = sold.get()) {
      a->set_sold(false);
      a->set_open_panel(AnimalAbstract::Panel::sale);
    }
  });
  // Marked now, though the animal leaves the farm later: during the delay this flag turns away
  // further petting, selling and confirming.
  animal->set_sold(true);
  if (level != nullptr && level->wallet) level->wallet().add_coins(paid);
  game.saveloadmanager().remove_animal_data(game.get_global().farm_id, animal->unique_id);
  if (!transaction.commit()) return;
  // The callback captures the handle and the game but not the board, which is a child of the
  // animal and may be gone by then. The save comes after the removal, and runs even if the animal
  // has already left.
  tree()->after(removal_delay, [sold, &game] {
    if (AnimalAbstract* a = sold.get()) a->remove_from_farm();
    game.saveloadmanager().save_game();
  });
}

void AnimalPopUpBoard::decline_sale() {
  AnimalAbstract* animal = animalsabstract.get();
  if (animal == nullptr || animal->is_sold()) return;
  animal->sound().No_Selling_Sound_Pressed();
  // Declining changes no coins and no records, so no transaction is needed.
  animal->back_to_board();
}

}  // namespace game
