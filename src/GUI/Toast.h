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

  // Queues `text`; one equal to the message showing or to the last one waiting is not repeated.
  void show_message(std::string text);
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
};

}  // namespace game
