#pragma once

#include "engine/core/Node.h"
#include "engine/ui/Label.h"

namespace game {

// The number a petting adds ("10.00"), rising from the animal and fading; it plays its
// animation "PopUpPlay" once and then frees itself. Placed in the farm level, not in the animal,
// so that it stays where the petting happened, and on a layer over the animal boards, so the
// open board never hides it.
class PettingPopUp final : public engine::CanvasLayer {
 public:
  static constexpr double duration = 1.2;  // seconds
  static constexpr float rise = 48.0f;     // pixels over the whole animation
  static constexpr engine::Vec2 box{120.0f, 30.0f};
  // Over the animal boards' layer (AnimalPopUpBoard::board_layer, which checks it).
  static constexpr int layer = 11;

  // Its box's top-left corner is its position; place_over centres it over a point.
  explicit PettingPopUp(double amount);
  void place_over(engine::Vec2 point) {
    set_global_position(point - engine::Vec2{box.x * 0.5f, box.y});
  }

  // The animation's name; the only one it has.
  static constexpr const char* animation = "PopUpPlay";
  double elapsed() const { return elapsed_; }
  engine::Label& number() const { return *number_; }

  void process(double dt) override;
  std::string class_name() const override { return "PettingPopUp"; }

 private:
  double elapsed_ = 0.0;
  engine::Label* number_;
};

}  // namespace game
