#pragma once

#include <array>
#include <memory>

#include "engine/core/BackgroundTask.h"
#include "engine/core/Node.h"
#include "engine/render/PictureStore.h"
#include "engine/render/Sprite.h"

namespace game {

// The first screen: the game's mark pops in while a sprout grows, then the main menu follows.
// Any key event (press or release) or a press of the pointer skips ahead. The menu's pictures are
// made on a worker meanwhile, once the save's key is derived.
class SplashScreen final : public engine::Node {
 public:
  // Seconds the animation runs before the main menu comes by itself.
  static constexpr double length = 2.2;

  SplashScreen();

  void ready() override;
  void process(double dt) override;
  bool unhandled_input(const engine::InputEvent& event) override;
  std::string class_name() const override { return "SplashScreen"; }

 private:
  // Starts making the menu's pictures on a worker.
  void prepare_menu_pictures();
  void go_to_main_menu();

  double elapsed_ = 0.0;
  bool skipped_ = false;
  bool leaving_ = false;
  engine::Sprite* sky_ = nullptr;
  engine::Sprite* logo_ = nullptr;
  engine::Sprite* sprout_ = nullptr;
  engine::Sprite* title_ = nullptr;
  std::array<std::shared_ptr<engine::Texture>, 6> sprout_frames_;
  std::unique_ptr<engine::BackgroundTask<engine::PreparedPictures>> menu_pictures_;
};

}  // namespace game
