#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "Game.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"

namespace test {

// A fresh data folder under the system's temporary folder, removed at the end.
class TempDir final {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("skyacre-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// 2026-06-01 12:00:00 UTC.
inline constexpr double default_start_time = 1'780'315'200.0;

// A whole game, headless: its own data folder, a fake clock, a fixed seed, console lines
// captured, no sound device (voices play until stopped, whatever the machine's speed), web
// addresses recorded instead of opened, and a clear sky unless a test asks for drawn `weather`
// (an empty text), so that no rain waters what a test measures.
class TestGame {
 public:
  // No `cache_dir`: pictures are rasterised anew, nothing is kept for a later game. Unless
  // `read_save_at_once` is false the save is read in the constructor, as after the splash, so a
  // test's own files come after it. The guided first loop is left out unless `guide`.
  explicit TestGame(const std::filesystem::path& data_dir, double start_time = default_start_time,
                    std::string weather = "clear",
                    std::optional<std::filesystem::path> cache_dir = std::nullopt,
                    bool read_save_at_once = true, bool guide = false)
      : renderer_(engine::Renderer::create_headless(SKYACRE_TEST_ASSETS, std::move(cache_dir))) {
    renderer_->set_fonts(build::font_path, build::bold_font_path);
    console_.set_capture(true);
    game::GameOptions options;
    options.data_dir = data_dir;
    options.assets_dir = SKYACRE_TEST_ASSETS;
    options.seed = 1234;
    auto clock = std::make_unique<engine::FakeClock>(start_time);
    clock_ = clock.get();
    options.clock = std::move(clock);
    options.audio_device = engine::AudioDevice::None;
    options.save_cost = engine::Argon2Cost::minimum();
    options.fixed_frames = true;
    options.guide = guide;
    options.weather = std::move(weather);
    // The whole level on the frame, as the positions the tests tap assume.
    options.farm_zoom = 1.0f;
    options.open_url = [this](const std::string& url) {
      opened_urls.push_back(url);
      return browser_opens;
    };
    game_ = std::make_unique<game::Game>(std::move(options), *renderer_, console_);
    if (read_save_at_once) game_->saveloadmanager().finish_loading();
  }

  game::Game& game() { return *game_; }
  engine::SceneTree& tree() { return game_->tree(); }
  engine::FakeClock& clock() { return *clock_; }
  engine::Console& console() { return console_; }
  engine::Renderer& renderer() { return *renderer_; }

  // Runs frames of 1/60 s, the clock moving with them.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock_->advance(1.0 / 60.0);
      game_->tree().frame(1.0 / 60.0);
    }
  }
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  // Presses and releases at a point, a frame each.
  void tap(engine::Vec2 p) {
    game_->tree().push_input(
        engine::InputEvent::make_pointer(engine::PointerEvent::Type::Press, p, true));
    frames(1);
    game_->tree().push_input(
        engine::InputEvent::make_pointer(engine::PointerEvent::Type::Release, p));
    frames(1);
  }
  // Taps the centre of the first node of that name or path; fails the test when there is none.
  void tap_node(const std::string& path) {
    engine::Node* n = game_->tree().find(path);
    ASSERT_NE(n, nullptr) << "no node " << path;
    ASSERT_TRUE(n->is_visible_in_tree()) << path << " is hidden";
    engine::Rect r = n->screen_rect().value();
    if (const auto clip = n->clip_in_tree()) r = r.intersection(*clip);
    r = n->to_frame(r);
    ASSERT_FALSE(r.empty()) << path << " is scrolled out of view";
    tap(r.center());
  }
  template <class T = engine::Node>
  T* find(const std::string& path) {
    return game_->tree().find_as<T>(path);
  }

  // The texts floating up as answers to done actions now, in draw order.
  std::vector<std::string> answers() {
    std::vector<std::string> out;
    for (engine::Node* n : game_->tree().visible_nodes_in_draw_order())
      if (n->class_name() == "FloatingText") out.push_back(n->shown_text().value_or(""));
    return out;
  }

  std::vector<std::string> opened_urls;
  // What the stand-in browser answers.
  bool browser_opens = true;

 private:
  std::unique_ptr<engine::Renderer> renderer_;
  engine::Console console_;
  engine::FakeClock* clock_ = nullptr;
  std::unique_ptr<game::Game> game_;
};

}  // namespace test
