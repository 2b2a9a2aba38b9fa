#pragma once

#include <cstdint>
#include <vector>

#include "Animals/AnimalAbstract.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

namespace game {

class DeleteAnimalPop;

// The small board an animal carries above its head, hidden at first: its happiness as up to
// five hearts, the pet button (two pettings, then none for 8 hours after the later one) and
// the sell button, which opens the animal's sale panel (DeleteAnimalPop). It draws on a layer
// of its own over the farm, so other animals never cover it. The board and the panel show as
// the animal's open panel says, over its head within the screen, and close it on a press
// elsewhere or when a use mode starts.
class AnimalPopUpBoard final : public engine::CanvasLayer {
 public:
  static constexpr int board_layer = 10;
  static constexpr std::int64_t MAX_PETTING_CLICKS = 2;
  // Seconds.
  static constexpr double COOLDOWN_TIME = 8 * 3600.0;
  static constexpr int MAX_HEART_SIZE = 5;
  static constexpr float heart_width = 17.0f;
  static constexpr engine::Vec2 size{190.0f, 112.0f};
  // Seconds from a confirmed sale until the animal leaves the farm.
  static constexpr double removal_delay = 0.75;
  // The sale price of an animal of `cost` at `happiness`: 0.3 to 1.3 times the cost.
  static double sale_price(double cost, double happiness);

  // `animal` owns the board (it is its child).
  explicit AnimalPopUpBoard(AnimalAbstract& animal);
  // Gives `animal` its board and sale panel, as its children.
  static void attach(AnimalAbstract& animal);

  engine::NodeHandle<AnimalAbstract> animalsabstract;

  // The board's working copy of the petting state; each setter updates the pet button.
  void set_petting_clicks(std::int64_t clicks);
  void set_last_petting_time(double time);
  std::int64_t get_petting_clicks() const { return petting_clicks_; }
  double get_last_petting_time() const { return last_petting_time_; }

  // Cuts the full hearts to happiness / max_happiness of five hearts.
  void update_hearts(double happiness, double max_happiness);
  // The pet button is off exactly while two pettings are less than 8 hours old.
  void update_button_state();

  // The button handlers (pet and sell act on press-down; confirm and decline are the sale
  // panel's Sell and No).
  void pet_pressed();
  void sell_pressed();
  void confirm_sale();
  void decline_sale();

  engine::Button& pet_button() const { return *pet_; }
  engine::Button& sell_button() const { return *sell_; }
  engine::TextureRect& full_hearts() const { return *full_hearts_; }

  // Ties to the level (presses anywhere, the grids' use modes), made again at each entry.
  void ready() override;
  void exit_tree() override;
  // Draws the hearts and ends a cooldown that ran out, also while hidden.
  void process(double dt) override;
  std::string class_name() const override { return "AnimalPopUpBoard"; }

 private:
  double now() const;
  double price() const;
  // Shows what the animal's open panel says; the sale panel is placed as it opens from the board.
  void follow(AnimalAbstract::Panel before);
  // True for a press on the animal, the open board or the sale panel.
  bool is_own_press(engine::Vec2 p) const;

  std::int64_t petting_clicks_ = 0;
  double last_petting_time_ = 0.0;
  engine::Panel* backdrop_;
  engine::TextureRect* empty_hearts_;
  engine::TextureRect* full_hearts_;
  engine::Button* pet_;
  engine::Button* sell_;
  DeleteAnimalPop* sale_panel_ = nullptr;
  // Where the open sale panel stays, on screen.
  engine::Vec2 sale_panel_at_;
  engine::Connection pet_pressed_;
  engine::Connection sell_pressed_;
  engine::Connection followed_;
  std::vector<engine::Connection> level_ties_;
};

}  // namespace game
