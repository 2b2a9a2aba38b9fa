#pragma once

#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace engine {

// Counts game time while inside the tree and emits `timeout` when it runs out; a repeating timer
// starts again at once. Leaving the tree stops it.
class Timer final : public Node {
 public:
  explicit Timer(std::string name = {}, double wait_time = 1.0, bool one_shot = false)
      : Node(std::move(name)), wait_time_(wait_time), one_shot_(one_shot) {}

  void start() { start(wait_time_); }
  void start(double seconds);
  void stop() { running_ = false; }
  bool is_stopped() const { return !running_; }
  double time_left() const { return running_ ? left_ : 0.0; }
  double wait_time() const { return wait_time_; }
  void set_wait_time(double seconds) { wait_time_ = seconds; }
  void set_one_shot(bool one_shot) { one_shot_ = one_shot; }
  void set_autostart(bool on) { autostart_ = on; }

  void ready() override;
  void exit_tree() override;
  std::string class_name() const override { return "Timer"; }

  Signal<> timeout;

 private:
  friend class SceneTree;
  void tick(double dt);

  double wait_time_;
  double left_ = 0.0;
  bool one_shot_;
  bool autostart_ = false;
  bool running_ = false;
};

}  // namespace engine
