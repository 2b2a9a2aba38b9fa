#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "BuildSettings.h"
#include "Game.h"
#include "TempFolder.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/render/Renderer.h"

namespace fuzz {

// One headless game for all the inputs of a target, as a run with --headless, --seed and
// --fake-clock starts it, over a data folder of its own; console lines are dropped.
class FuzzGame final {
 public:
  FuzzGame()
      : dir_("skyacre-fuzz-game"),
        renderer_(engine::Renderer::create_headless(build::assets_dir)),
        console_(nullptr) {
    renderer_->set_fonts(build::font_path, build::bold_font_path);
    game::GameOptions options;
    options.data_dir = dir_.path();
    options.assets_dir = build::assets_dir;
    options.seed = 1;
    options.clock = std::make_unique<engine::FakeClock>(1'780'315'200.0);
    options.audio_device = engine::AudioDevice::None;
    options.save_cost = engine::Argon2Cost::minimum();
    options.fixed_frames = true;
    options.guide = false;
    game_ = std::make_unique<game::Game>(std::move(options), *renderer_, console_);
  }

  game::Game& game() { return *game_; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) game_->tree().frame(1.0 / 60.0);
  }

 private:
  TempFolder dir_;  // first made, last removed: the game goes before its folder
  std::unique_ptr<engine::Renderer> renderer_;
  engine::Console console_;
  std::unique_ptr<game::Game> game_;
};

}  // namespace fuzz
