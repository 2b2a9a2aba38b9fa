#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Animals/AnimalHandling.h"
#include "Animals/AnimalMood.h"
#include "Animals/AnimalMovement.h"
#include "Animals/AnimalNeeds.h"
#include "Animals/AnimalProduce.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace engine {
class AnimatedSprite;
class Button;
class Timer;
class TouchArea;
}  // namespace engine

namespace game {

class AnimalPopUpBoard;
class AnimalSoundFX;
class AnimalsPlacing;
class DeleteAnimalPop;
class PettingPopUp;
class PlacingAnimal;

// An animal on the farm, a child of the animal placer named by its unique_id. Every animal is a
// member of "AnimalGroup", through which the block placer keeps its distance from the animal's
// position (the node's global position, the middle of its body box).
//
// Its inner life runs every frame on wall-clock time (AnimalNeeds): ageing, production, hunger
// and happiness; the mood emoji is AnimalMood's, the produce button AnimalProduce's. Its body and
// walk are AnimalMovement's, the player's hold on it (carry, tap, drag lock) AnimalHandling's; a
// tap plays its call and opens or closes its pop-up board. It asks the placer to save its record
// at the moments the game names: placement, every release, the first landing, feeding, a
// collection, a petting.
class AnimalAbstract final : public engine::Node {
 public:
  static constexpr const char* group = "AnimalGroup";
  // The boxes of an animal whose subtype has none of its own.
  static constexpr engine::Vec2 template_box{32.0f, 32.0f};
  // Body and tap boxes by subtype, in pixels; none for a subtype outside the table.
  static std::optional<engine::Vec2> box_for(std::string_view subtype);
  static constexpr double petting_amount = 10.0;

  explicit AnimalAbstract(std::string name = "AnimalAbstract");
  ~AnimalAbstract() override;

  // Set by the placer before the animal enters the level; shared with the registry.
  std::shared_ptr<PlacingAnimal> animalstats;
  std::string unique_id;
  AnimalNeeds needs;

 private:
  // Its children, made in this order.
  engine::AnimatedSprite* sprite_;
  engine::AnimatedSprite* emoji_;
  engine::TouchArea* tap_area_;
  AnimalSoundFX* sound_;
  engine::Timer* wander_timer_;
  engine::Timer* emoji_display_timer_;
  engine::Timer* emoji_cooldown_timer_;
  AnimalMovement movement_;
  AnimalHandling handling_;
  AnimalMood mood_;
  AnimalProduce produce_;

 public:
  // The parts' state under the names scripts and tests use.
  engine::Vec2& direction = movement_.direction;
  bool& is_idling = movement_.is_idling;
  bool& final_position_saved = movement_.final_position_saved;
  bool& is_dragging = handling_.is_dragging;
  bool& just_dropped = handling_.just_dropped;

  AnimalMovement& movement() { return movement_; }
  AnimalHandling& handling() { return handling_; }

  // Hunger to 0 and a save (a feed item the animal touches calls it).
  void feed();
  // Happiness + 10, capped, with the number rising over the farm (null outside a level); saves
  // nothing.
  PettingPopUp* pet();
  // The saved copy of the petting state; the board hands its copy back after each petting.
  std::int64_t get_petting_clicks() const { return petting_clicks_; }
  double get_last_petting_time() const { return last_petting_time_; }
  void set_petting_clicks(std::int64_t clicks) { petting_clicks_ = clicks; }
  void set_last_petting_time(double time) { last_petting_time_ = time; }

  // Which of its two panels shows: the pop-up board or the sale panel, never both. The panels
  // themselves are the GUI's (AnimalPopUpBoard::attach), following panel_changed.
  enum class Panel { none, board, sale };
  Panel open_panel() const { return panel_; }
  // Told the panel open before, at each change.
  engine::Signal<Panel> panel_changed;
  // Only the panel, nothing else (a confirmed sale hides the sale panel, a refused one shows it).
  void set_open_panel(Panel panel);

  // Opens the pop-up board (hiding the produce button and the emoji) or closes it.
  void show_pop_up_board_button();
  // Closes the board and the sale panel, if either is open (a tap elsewhere, a use mode).
  void close_pop_up_board();
  // Opens the sale panel over the animal, where it then holds still while the animal walks.
  void show_sale_panel();
  // From the sale panel back to the board (its No).
  void back_to_board();
  // The produce button while produce waits to be collected, else null.
  engine::Button* produce_button() const { return produce_.button(); }
  // The produce button's press: drops a pickup beside the animal and starts the next interval.
  void collect_produce() { produce_.collect(); }

  // Set once a sale is confirmed: the animal then answers no press and the board no button.
  bool is_sold() const { return sold_; }
  void set_sold(bool sold) { sold_ = sold; }
  // Removes the animal from the farm (a sale); a carried animal lets go of the drag lock first.
  void remove_from_farm();
  // Asks the placer to save its record (none outside a level).
  void save();
  AnimalsPlacing* placer() const;

  void choose_new_direction() { movement_.choose_new_direction(); }
  void place_rays() { movement_.place_rays(); }
  // The body and tap boxes, in pixels.
  engine::Vec2 box() const { return movement_.box(); }
  // The picture's size in whole pixels (its current frame); zero without one.
  engine::Vec2 picture_size() const { return movement_.picture_size(); }
  bool on_ground() const { return movement_.on_ground(); }

  // The top middle of its picture as it shows, in level pixels: where its panels and sparks go.
  engine::Vec2 head() const { return global_position() + engine::Vec2{0.0f, picture_top_}; }

  // Its panels, given by the GUI that builds them; there are none on a bare animal.
  void set_panels(AnimalPopUpBoard& board, DeleteAnimalPop& sale_panel);
  AnimalPopUpBoard& pop_up_board() const {
    assert(board_ != nullptr);
    return *board_;
  }
  DeleteAnimalPop& delete_animal_pop() const {
    assert(delete_pop_ != nullptr);
    return *delete_pop_;
  }
  AnimalSoundFX& sound() const { return *sound_; }
  engine::AnimatedSprite& sprite() const { return *sprite_; }
  engine::AnimatedSprite& emoji() const { return *emoji_; }
  engine::TouchArea& tap_area() const { return *tap_area_; }
  engine::Timer& wander_timer() const { return *wander_timer_; }
  engine::Timer& emoji_display_timer() const { return *emoji_display_timer_; }
  engine::Timer& emoji_cooldown_timer() const { return *emoji_cooldown_timer_; }
  bool emoji_may_show() const { return mood_.may_show(); }

  // Creation: frames, boxes, body, rays, wander timer.
  void ready() override;
  // A carried animal leaving the level frees the drag lock.
  void exit_tree() override;
  void process(double dt) override;
  void physics_process(double dt) override;
  // Its tap area, so scripts can tap an animal by its id.
  std::optional<engine::Rect> screen_rect() const override;
  std::string state_text() const override;
  std::string class_name() const override { return "AnimalAbstract"; }

 private:
  double now() const;
  // A few sparks of `color` over its head: it ate, or was petted.
  void react(engine::Color color) const;
  // A short press: its call, and the board opens or closes.
  void tap();

  std::int64_t petting_clicks_ = 0;
  double last_petting_time_ = -28800.0;
  // The top of the picture, relative to the animal.
  float picture_top_ = 0.0f;
  bool sold_ = false;
  Panel panel_ = Panel::none;

  AnimalPopUpBoard* board_ = nullptr;
  DeleteAnimalPop* delete_pop_ = nullptr;
};

}  // namespace game
