#pragma once

#include "engine/core/Signal.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class AnimalAbstract;

// What an animal gives: the produce button over its head while produce waits to be collected,
// and its press, which drops a pickup beside the animal and starts the next interval.
class AnimalProduce {
 public:
  static constexpr float button_size = 32.0f;

  explicit AnimalProduce(AnimalAbstract& animal);

  // The button while produce waits, else null.
  engine::Button* button() const { return button_; }
  // Shows or hides the button, if there is one.
  void show(bool shown);
  // Produce is ready: the button, made now if it is not yet, shows unless a panel covers it.
  void ready(bool covered);
  // A refused write takes the collection back whole: no pickup, the button still up, the
  // production time as it was.
  void collect();

 private:
  void make_button();

  AnimalAbstract& animal_;
  engine::Button* button_ = nullptr;
  engine::Connection pressed_;
};

}  // namespace game
