#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Tween.h"

namespace game {

// Short messages that rise over whatever screen shows, one at a time for about two seconds each;
// those that come meanwhile wait their turn. It hangs under the tree's root beside the screens,
// so the menus and a farm reach the same one (Game::toast()). It is no control: taps go through.
class Toast final : public engine::CanvasLayer {
 public:
  static constexpr const char* node_name = "Toast";
  // Seconds a message stays, its rise and fades included.
  static constexpr double shown_seconds = 2.0;
  // Messages waiting beyond this many are dropped, so a burst of refusals cannot keep it busy.
  static constexpr std::size_t max_waiting = 3;

  Toast();

  // Asked again within this many seconds of its last asking, a refusal is the same burst.
  static constexpr double burst_gap = 1.0;

  // Queues `text`; one equal to the message showing or to the last one waiting is not repeated.
  void show_message(std::string text);
  // Why an action was refused: shown as a message, once for a burst of the same refusal (a held
  // press retrying every other frame), and not at all while refusals are quiet.
  void refuse(std::string text);
  // A held press that has placed something goes on over cells it cannot use: no refusal then.
  void set_refusals_quiet(bool quiet) { refusals_quiet_ = quiet; }
  // The message showing now, empty when none.
  const std::string& current() const { return current_; }
  std::size_t waiting() const { return queue_.size(); }

  void process(double dt) override;
  void draw(engine::Renderer& renderer) override;
  std::optional<engine::Rect> screen_rect() const override;
  std::optional<std::string> shown_text() const override { return current_; }
  std::string class_name() const override { return "Toast"; }

 private:
  void start_next();

  std::deque<std::string> queue_;
  std::string current_;
  double shown_for_ = 0.0;
  engine::Motion motion_;
  engine::Vec2 box_size_;
  std::string last_refusal_;
  double last_refusal_at_ = 0.0;
  bool refusals_quiet_ = false;
};

}  // namespace game
