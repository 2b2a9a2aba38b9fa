#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Signal.h"
#include "engine/physics/PhysicsDefs.h"

namespace engine {

class PhysicsWorld;
struct BodyState;

// A body of a PhysicsWorld, owned by whoever created it (usually a node): destroying the Body
// takes it out of the world. Outliving its world is safe; it then does nothing and reports
// nothing. Shapes are added after creation. No call may be made from inside a world step (the
// world hands out its events only after the step, so handlers are free to call anything).
class Body final {
 public:
  Body();
  ~Body();
  Body(Body&&) noexcept;
  Body& operator=(Body&&) noexcept;
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  // True while the body is in a live world.
  bool valid() const;
  // Unique within the program; 0 for an empty Body.
  std::uint64_t id() const;

  // Shapes, in pixels relative to the body's position. A box of `size` centred at `offset`.
  void add_box(Vec2 size, Vec2 offset = {}, const FixtureDef& def = {});
  void add_circle(float radius, Vec2 offset = {}, const FixtureDef& def = {});
  // A convex polygon of 3 to 8 corners.
  void add_polygon(const std::vector<Vec2>& corners, const FixtureDef& def = {});
  // A closed outline of at least 3 corners that collides on the right-hand side of each edge
  // (walking the corners clockwise on screen around the solid part).
  void add_chain_loop(const std::vector<Vec2>& corners, const FixtureDef& def = {});

  Vec2 position() const;
  void set_position(Vec2 p);
  float rotation() const;  // radians
  Vec2 velocity() const;
  void set_velocity(Vec2 v);
  // An impulse at the centre of mass, in kilogram-pixels per second.
  void apply_impulse(Vec2 impulse);
  float mass() const;  // kilograms
  void set_gravity_scale(float scale);
  // A disabled body takes no part in the world until enabled again.
  void set_enabled(bool on);

  // A solid shape of another body touches this one's solid shapes from below now (the touch's
  // normal points up, so a wall beside it is no ground). Read from the contacts the body has
  // anyway: a sensor of its own for the feet would double its shapes in the broad phase, which
  // a crowd of bodies that pass through one another pays for in pairs.
  bool on_ground() const;
  // Contacts of this body's solid shapes touching now.
  std::vector<Touch> touches() const;
  // Where this body's boxes and polygons overlap the solid shapes (of a category in `mask`) of
  // other bodies at its place now, worked out at once rather than at the last step: one entry
  // per overlapping shape, the deepest first, its normal pointing out of the other shape.
  std::vector<Overlap> overlaps(std::uint16_t mask = 0xFFFF) const;
  // Sweeps this body's solid shapes (boxes, circles, polygons) along `translation` without
  // moving it; the first solid shape of another body met, or none when the way is free.
  std::optional<CastHit> cast(Vec2 translation, std::uint16_t mask = 0xFFFF) const;

  // Emitted after the step in which one of this body's shapes began or ended touching one of
  // another body's shapes. Not for an empty Body.
  Signal<const ContactEvent&>& contact_began() const;
  Signal<const ContactEvent&>& contact_ended() const;

 private:
  friend class PhysicsWorld;
  explicit Body(std::unique_ptr<BodyState> state);
  std::unique_ptr<BodyState> state_;
};

}  // namespace engine
