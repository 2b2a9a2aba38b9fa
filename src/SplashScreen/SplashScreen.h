#pragma once

#include <array>
#include <memory>
#include <vector>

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
  // Frames before that mark from which the menu is held and its first draw prepared, a part a
  // frame, so that the frame it shows in only switches.
  static constexpr int menu_draw_parts = 3;
  // What it shows: the sky, the mark, the sprout's frames and the title.
  static constexpr const char* sky_picture = "UI/Menu/Sky.svg";
  static constexpr const char* logo_picture = "UI/Splash/Logo.svg";
  static constexpr std::array<const char*, 6> sprout_pictures = {
      "UI/Splash/Sprout0.svg", "UI/Splash/Sprout1.svg", "UI/Splash/Sprout2.svg",
      "UI/Splash/Sprout3.svg", "UI/Splash/Sprout4.svg", "UI/Splash/Sprout5.svg"};
  static constexpr const char* title_picture = "UI/Menu/Title.svg";
  // All of them, for making them before the splash is built (while the window opens).
  static std::vector<engine::PictureKey> pictures();

  SplashScreen();

  void ready() override;
  void process(double dt) override;
  bool unhandled_input(const engine::InputEvent& event) override;
  std::string class_name() const override { return "SplashScreen"; }

 private:
  // What the menu's first frame would otherwise make on the main loop.
  struct MenuPrepared {
    engine::PreparedPictures pictures;
  };
  // Starts making the menu's pictures on a worker.
  void prepare_menu();
  // The menu's pictures adopted, the menu held; false while the save's key is not there.
  bool hold_main_menu();
  void go_to_main_menu();

  double elapsed_ = 0.0;
  bool skipped_ = false;
  bool leaving_ = false;
  // Frames the held menu has been prepared for, -1 until it is held.
  int menu_parts_drawn_ = -1;
  engine::Sprite* sky_ = nullptr;
  engine::Sprite* logo_ = nullptr;
  engine::Sprite* sprout_ = nullptr;
  engine::Sprite* title_ = nullptr;
  std::array<std::shared_ptr<engine::Texture>, sprout_pictures.size()> sprout_frames_;
  std::unique_ptr<engine::BackgroundTask<MenuPrepared>> menu_prepared_;
};

}  // namespace game
