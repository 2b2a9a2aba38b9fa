#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/ScriptRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/SceneTree.h"
#include "engine/input/FingerTracker.h"
#include "engine/render/Renderer.h"

struct SDL_Window;

namespace engine {

struct RunOptions {
  std::optional<long> frames;
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> screenshot;
  // When set, advanced by each frame's time (and jumped by scripts).
  FakeClock* fake_clock = nullptr;
};

// The platform: SDL, a window (or none, headless) and the frame loop. Headless runs use a fixed
// frame time of 1/60 s, so a seeded run on a fake clock is repeatable.
class App final : public ScriptHost {
 public:
  static constexpr double headless_frame_time = 1.0 / 60.0;
  // The window's icon, an asset path.
  static constexpr const char* window_icon = "UI/Icons/Skyacre.svg";

  // Opens SDL and, unless headless, a window; null with `error` set (one line) when it cannot.
  // Rasterised pictures are kept in `cache_dir` between runs, when given.
  static std::unique_ptr<App> open(bool headless, const std::filesystem::path& assets_dir,
                                   const std::optional<std::filesystem::path>& cache_dir,
                                   std::string& error);
  ~App() override;
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Renderer& renderer() { return *renderer_; }
  bool headless() const { return window_ == nullptr; }
  void set_title(const std::string& title);
  void toggle_fullscreen();

  // Runs the tree until it quits, the frame limit is reached or the script ends (and then the
  // frame limit, when both are given); writes the screenshot at the end. Returns the exit status.
  int run(SceneTree& tree, Console& console, const RunOptions& options);

  // ScriptHost
  SceneTree& tree() override { return *tree_; }
  Console& console() override { return *console_; }
  void run_frames(long n) override;
  bool screenshot(const std::filesystem::path& file) override;
  FakeClock* fake_clock() override { return fake_clock_; }

 private:
  App(SDL_Window* window, std::unique_ptr<Renderer> renderer);
  // One frame: events, the tree's frame, drawing (skipped headless, where only screenshots draw).
  void frame();
  void poll_events();
  // Headless there are no window events, but SDL makes SIGINT and SIGTERM a quit event: they end
  // the run as closing the window does.
  void poll_quit();
  void draw();
  // Neither minimised nor hidden.
  bool window_shown() const;
  Vec2 finger_to_logical(float x, float y) const;

  SDL_Window* window_;
  std::unique_ptr<Renderer> renderer_;
  SceneTree* tree_ = nullptr;
  Console* console_ = nullptr;
  FakeClock* fake_clock_ = nullptr;
  std::uint64_t last_ticks_ = 0;
  long frames_run_ = 0;
  FingerTracker fingers_{[this](InputEvent e) { tree_->push_input(std::move(e)); }};
  // The mouse's left button is down.
  bool held_ = false;
  bool text_input_on_ = false;
  bool focused_ = true;
};

}  // namespace engine
