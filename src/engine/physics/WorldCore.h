#pragma once

// Private to engine/physics: the Box2D side shared by Body and PhysicsWorld.

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/PhysicsDefs.h"

namespace engine {

struct BodyState;

inline b2Vec2 to_metres(Vec2 p) { return {p.x / pixels_per_metre, p.y / pixels_per_metre}; }
inline Vec2 to_pixels(b2Vec2 m) { return {m.x * pixels_per_metre, m.y * pixels_per_metre}; }

// What each fixture carries in its user data.
struct FixtureInfo {
  int tag = 0;
  // A static fixture's entries in the world's tree of static shapes, one per child; empty
  // while it is not in it.
  std::vector<b2FixtureProxy> static_proxies;
  // A crowd body's fixture: its entries in the crowd's trees, one per bit of its category, and
  // the other crowd fixtures it overlaps now, in the order they were found.
  std::vector<std::pair<int, int32>> crowd_proxies;
  std::vector<b2Fixture*> overlapping;
};

struct PendingContact {
  bool began = false;
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  int tag_a = 0;
  int tag_b = 0;
  bool sensor_a = false;
  bool sensor_b = false;
};

// The world and its bookkeeping. Bodies hold it weakly, so either may go first.
struct WorldCore final : b2ContactListener {
  explicit WorldCore(b2Vec2 gravity) : world(gravity) { world.SetContactListener(this); }
  ~WorldCore() override { world.SetContactListener(nullptr); }

  void BeginContact(b2Contact* contact) override { record(contact, true); }
  void EndContact(b2Contact* contact) override { record(contact, false); }
  void record(b2Contact* contact, bool began);
  // Hands the queued contacts to the bodies' signals; a body freed by a handler gets no more.
  void dispatch();
  // Enters a static body's fixture into the tree of static shapes at the body's place, or takes
  // it out; other fixtures are left alone.
  void index_static(b2Fixture& fixture);
  void unindex_static(b2Fixture& fixture);
  // A crowd fixture into the crowd's trees, or out of them with the ends of its overlaps queued.
  void index_crowd(b2Fixture& fixture);
  void unindex_crowd(b2Fixture& fixture);
  // Moves the crowd bodies by their velocities against the static shapes, then finds which of
  // their shapes began or ended overlapping.
  void step_crowd(float seconds);
  void find_crowd_overlaps(b2Body& body);

  b2World world;
  // The static bodies' shapes again, on their own: a ray that wants only the still world walks
  // this tree and never passes over the moving crowd in Box2D's.
  b2DynamicTree static_tree;
  // The crowd bodies (stepped in this order), and their shapes by category bit: a sensor asks
  // only the trees of the categories it wants, never its own kind.
  std::vector<BodyState*> crowd;
  std::array<b2DynamicTree, 16> crowd_trees;
  std::unordered_map<std::uint64_t, BodyState*> bodies;
  std::vector<PendingContact> pending;
  std::uint64_t next_id = 1;
};

struct BodyState final {
  ~BodyState();

  std::weak_ptr<WorldCore> core;
  b2Body* body = nullptr;
  std::uint64_t id = 0;
  NodeHandle<Node> owner;
  std::vector<std::unique_ptr<FixtureInfo>> fixtures;
  // A crowd body stays disabled in Box2D; the world moves it while `crowd_enabled`.
  bool crowd = false;
  bool crowd_enabled = true;
  // Its place in the world's list of crowd bodies.
  std::size_t crowd_slot = 0;
  // Moved by its owner since the last step: its overlaps are looked at again.
  bool crowd_moved = true;
  // The static shapes a crowd body touched at the end of its last move.
  std::vector<Touch> crowd_touches;
  Signal<const ContactEvent&> began;
  Signal<const ContactEvent&> ended;
};

// Box2D 2.4 hands out user data only through non-const accessors.
inline BodyState* state_of(const b2Body* body) {
  return reinterpret_cast<BodyState*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}
inline FixtureInfo* info_of(const b2Fixture* fixture) {
  return reinterpret_cast<FixtureInfo*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// How the polygon `self` meets the child `child` of `other`: the normal pointing from `other`
// towards `self` and the least separation of their skins (negative where they sink into each
// other); none while they are apart.
struct ShapeContact {
  b2Vec2 normal;
  float separation = 0.0f;
};
std::optional<ShapeContact> contact_between(const b2Shape& other, int32 child,
                                            const b2Transform& xf_other, const b2PolygonShape& self,
                                            const b2Transform& xf_self);

}  // namespace engine
