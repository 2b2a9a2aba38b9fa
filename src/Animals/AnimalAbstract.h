#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Animals/AnimalNeeds.h"
#include "Animals/AnimalRays.h"
#include "engine/core/Node.h"
#include "engine/physics/Body.h"

namespace engine {
class AnimatedSprite;
class PhysicsWorld;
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
// Its inner life runs every frame on wall-clock time: ageing, production, hunger and happiness,
// the mood emoji. Its body is a dynamic box of fixed rotation that falls under its own gravity,
// walks and idles by a wander timer and turns at walls and ledges (two ray casts). A press on
// its tap area carries it (one animal at a time); a short one is a tap that plays its call and
// opens or closes its pop-up board. It asks the placer to save its record at the moments the
// game names: placement, every release, the first landing, feeding, a collection, a petting.
class AnimalAbstract final : public engine::Node {
 public:
  static constexpr const char* group = "AnimalGroup";
  // The boxes of an animal whose subtype has none of its own.
  static constexpr engine::Vec2 template_box{32.0f, 32.0f};
  // Body and tap boxes by subtype, in pixels; none for a subtype outside the table.
  static std::optional<engine::Vec2> box_for(std::string_view subtype);
  // Asset path of the mood emoji's animation set ("Hungry", "Happy", "Unhappy").
  static constexpr const char* emoji_frames = "GUI/Assets/MoodEmoji.anim.json";
  static constexpr float produce_button_size = 32.0f;
  static constexpr double petting_amount = 10.0;
  // How far a drop moves an animal out of what it overlaps, in pixels.
  static constexpr float drop_push = 5.0f;
  // The smallest tap area, in pixels: a small animal is still met by a fingertip.
  static constexpr engine::Vec2 min_tap_box{48.0f, 48.0f};

  explicit AnimalAbstract(std::string name = "AnimalAbstract");
  ~AnimalAbstract() override;

  // Set by the placer before the animal enters the level; shared with the registry.
  std::shared_ptr<PlacingAnimal> animalstats;
  std::string unique_id;
  AnimalNeeds needs;
  // Seconds.
  double emoji_display_time = 2.0;
  double emoji_cooldown_time = 60.0;

  // Movement: pixels per second for a direction of 1, pixels per second squared.
  double speed = 50.0;
  double gravity = 500.0;
  // Only x is used: -1 left, 1 right, 2 right at double speed, 0 standing.
  engine::Vec2 direction;
  static constexpr double WANDER_TIME_MIN = 2.0;
  static constexpr double WANDER_TIME_MAX = 5.0;
  static constexpr double IDLE_TIME_MIN = 1.0;
  static constexpr double IDLE_TIME_MAX = 3.0;
  bool is_idling = false;
  // A press shorter than this (seconds) is a tap.
  double drag_threshold = 0.5;
  // Seconds on the game's tick counter at the last press.
  double drag_start_time = 0.0;
  bool is_dragging = false;
  engine::Vec2 drag_offset;
  bool just_dropped = false;
  bool has_landed = false;
  bool final_position_saved = false;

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

  // Opens the pop-up board (hiding the produce button and the emoji) or closes it.
  void show_pop_up_board_button();
  // Closes the board and the sale panel, if either is open (a tap elsewhere, a use mode).
  void close_pop_up_board();
  // Opens the sale panel over the animal, where it then holds still while the animal walks.
  void show_sale_panel();
  // The produce button while produce waits to be collected, else null.
  engine::Button* produce_button() const { return produce_button_; }
  // The produce button's press: drops a pickup beside the animal and starts the next interval.
  void collect_produce();

  // Set once a sale is confirmed: the animal then answers no press and the board no button.
  bool is_sold() const { return sold_; }
  void set_sold(bool sold) { sold_ = sold; }
  // Removes the animal from the farm (a sale); a carried animal lets go of the drag lock first.
  void remove_from_farm();

  // Picks -1, 1 or 2 (one third each) and places the rays.
  void choose_new_direction();
  // Puts the wall, foot and ground rays on the side the animal faces, by its picture's size;
  // done at creation, after each choice of direction, each turn and each drop.
  void place_rays();
  // `p` moved so that the body stays wholly inside the level's border.
  engine::Vec2 held_inside(engine::Vec2 p) const;
  // The body and tap boxes, in pixels.
  engine::Vec2 box() const { return box_; }
  // The picture's size in whole pixels (its current frame); zero without one.
  engine::Vec2 picture_size() const;
  bool on_ground() const { return body_.on_ground(); }
  // True while a use mode that blocks animals is on (tiles, plants, resources, animals).
  bool input_blocked() const;

  AnimalPopUpBoard& pop_up_board() const { return *board_; }
  DeleteAnimalPop& delete_animal_pop() const { return *delete_pop_; }
  AnimalSoundFX& sound() const { return *sound_; }
  engine::AnimatedSprite& sprite() const { return *sprite_; }
  engine::AnimatedSprite& emoji() const { return *emoji_; }
  engine::TouchArea& tap_area() const { return *tap_area_; }
  engine::Timer& wander_timer() const { return *wander_timer_; }
  engine::Timer& emoji_display_timer() const { return *emoji_display_timer_; }
  engine::Timer& emoji_cooldown_timer() const { return *emoji_cooldown_timer_; }
  bool emoji_may_show() const { return emoji_may_show_; }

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
  AnimalsPlacing* placer() const;
  double now() const;
  void save();
  void sync_from_body();
  void move_to(engine::Vec2 p);
  void restart_wander(double min, double max);
  void wander_timeout();
  // A few sparks of `color` over its head: it ate, or was petted.
  void react(engine::Color color) const;
  // Puts a panel of `size` (frame units) over the picture as it shows, within the screen.
  void keep_on_screen(engine::Node& panel, engine::Vec2 size) const;
  // Out of the solid cells it stands in, onto the surface above.
  void lift_out_of_ground();
  // True for a press on the animal, its open board or its sale panel.
  bool is_own_press(engine::Vec2 p) const;
  void show_produce_button();
  void update_emoji();
  void emoji_display_ended();
  bool on_pointer(const engine::PointerEvent& p);
  void press(engine::Vec2 at);
  // Ends a carry and frees the drag lock if this animal holds it.
  void let_go();
  void drop();
  void tap();

  std::int64_t petting_clicks_ = 0;
  double last_petting_time_ = -28800.0;
  engine::Vec2 box_ = template_box;
  // The top of the picture, relative to the animal.
  float picture_top_ = 0.0f;
  engine::Body body_;
  // The speed the animal means to move at; held apart from the body's while it idles.
  engine::Vec2 velocity_;
  bool moved_last_step_ = false;
  // Where the last walking step started.
  float step_from_x_ = 0.0f;
  AnimalRays rays_;
  std::int64_t drag_start_ms_ = 0;
  bool holds_press_ = false;
  bool emoji_may_show_ = true;
  bool sold_ = false;
  // Where the open sale panel stays, on screen.
  engine::Vec2 sale_panel_at_;

  engine::AnimatedSprite* sprite_;
  engine::AnimatedSprite* emoji_;
  engine::TouchArea* tap_area_;
  AnimalSoundFX* sound_;
  engine::Timer* wander_timer_;
  engine::Timer* emoji_display_timer_;
  engine::Timer* emoji_cooldown_timer_;
  AnimalPopUpBoard* board_;
  DeleteAnimalPop* delete_pop_;
  engine::Button* produce_button_ = nullptr;
  std::vector<engine::Connection> connections_;
  // Ties to the level (presses anywhere, the grids' use modes), made again at each entry.
  std::vector<engine::Connection> level_ties_;
  engine::Connection produce_pressed_;
};

}  // namespace game
