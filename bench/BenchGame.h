#pragma once

#include <stdlib.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "BuildSettings.h"
#include "Game.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/render/Renderer.h"

namespace bench {

// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder final {
 public:
  TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "skyacre-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// 21:00 local time on a winter day: night on the farm, its lights on.
inline double nine_in_the_evening() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 15;
  t.tm_hour = 21;
  t.tm_isdst = -1;
  return static_cast<double>(std::mktime(&t));
}

// The start-up of a headless run, as main makes it: a renderer with the game's fonts, a data
// folder of its own, a fake clock, fixed frames, SDL's dummy sound driver. Only the sealing cost is
// the smallest, so that set-up stays out of the figures; console lines are kept, not printed.
class BenchGame final {
 public:
  struct Settings {
    std::uint64_t seed = 1;
    double clock_start = 1'780'315'200.0;
    // Empty: each weather draw picks by the seeded random source.
    std::string weather;
  };

  BenchGame() : BenchGame(Settings{}) {}
  explicit BenchGame(const Settings& settings)
      : renderer_(engine::Renderer::create_headless(build::assets_dir)) {
    renderer_->set_fonts(build::font_path, build::bold_font_path);
    console_.set_capture(true);
    game::GameOptions options;
    options.data_dir = dir_.path();
    options.assets_dir = build::assets_dir;
    options.seed = settings.seed;
    auto clock = std::make_unique<engine::FakeClock>(settings.clock_start);
    clock_ = clock.get();
    options.clock = std::move(clock);
    options.weather = settings.weather;
    options.audio_device = engine::AudioDevice::Dummy;
    options.save_cost = engine::Argon2Cost::minimum();
    options.fixed_frames = true;
    game_ = std::make_unique<game::Game>(std::move(options), *renderer_, console_);
  }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  game::Game& game() { return *game_; }
  engine::SceneTree& tree() { return game_->tree(); }
  engine::Renderer& renderer() { return *renderer_; }
  engine::Console& console() { return console_; }
  engine::FakeClock& clock() { return *clock_; }

  // One whole frame, update and headless draw.
  void frame() {
    game_->tree().frame(1.0 / 60.0);
    game_->tree().draw(*renderer_);
  }

 private:
  TempFolder dir_;
  std::unique_ptr<engine::Renderer> renderer_;
  engine::Console console_;
  engine::FakeClock* clock_ = nullptr;
  std::unique_ptr<game::Game> game_;
};

}  // namespace bench
