#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsDefs.h"

namespace engine {

struct WorldCore;

struct PhysicsWorldDef {
  Vec2 gravity{0.0f, 980.0f};  // pixels per second squared, y down
  int velocity_iterations = 8;
  int position_iterations = 3;
};

// One Box2D world, stepped once per fixed step of the tree it is in (SceneTree::on_physics_step)
// and drawn as a debug view of its shapes while that is switched on (the key F3, or
// set_debug_view). Contacts found during a step are queued and handed to the bodies' signals
// right after it. Speaks pixels (see pixels_per_metre).
class PhysicsWorld final : public Node {
 public:
  static constexpr const char* debug_key = "F3";

  explicit PhysicsWorld(std::string name = "PhysicsWorld", PhysicsWorldDef def = {});
  ~PhysicsWorld() override;

  // The world of the nearest ancestor of `node` (itself included) that is or holds one as a
  // direct child; null when there is none.
  static PhysicsWorld* of(const Node& node);

  // A new body; the caller owns it. Not allowed inside a step.
  Body create_body(const BodyDef& def);

  // Advances the world by `seconds` and hands out the contacts of the step. The tree calls this
  // through on_physics_step; tests may call it directly.
  void step(double seconds);

  // The nearest shape crossed by the segment from `from` to `to`.
  std::optional<RayHit> ray_cast(Vec2 from, Vec2 to, const RayFilter& filter = {}) const;

  std::size_t body_count() const;

  bool debug_view() const { return debug_view_; }
  void set_debug_view(bool on) { debug_view_ = on; }

  void ready() override;
  void exit_tree() override;
  void draw(Renderer& renderer) override;
  bool unhandled_input(const InputEvent& event) override;
  std::string class_name() const override { return "PhysicsWorld"; }

 private:
  std::shared_ptr<WorldCore> core_;
  int velocity_iterations_;
  int position_iterations_;
  Connection stepping_;
  bool debug_view_ = false;
};

}  // namespace engine
