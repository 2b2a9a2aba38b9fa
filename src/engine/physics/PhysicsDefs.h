#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"

namespace engine {

// Every length here is in pixels (logical units), every speed in pixels per second; the world
// converts to its own metres inside, where one 32-pixel tile is one metre (Box2D's comfortable
// range for bodies of a few tiles).
constexpr float pixels_per_metre = 32.0f;

enum class BodyType { Static, Dynamic };

struct BodyDef {
  BodyType type = BodyType::Dynamic;
  Vec2 position;
  // True for bodies whose rotation must not change (walkers); free bodies tumble.
  bool fixed_rotation = false;
  // 0 for a body that applies its own gravity to its velocity; 1 follows the world's.
  float gravity_scale = 1.0f;
  float linear_damping = 0.0f;
  // The node reported to the other side of a contact and by ray casts; may be null. The body
  // does not own it and stops reporting it once it is freed.
  Node* owner = nullptr;
  // A dynamic body of a crowd (animals, dropped feed): its solid shapes meet static bodies'
  // solid shapes only, and its shapes meet another crowd body's only where one of the two is a
  // sensor. The world moves it against the static shapes itself, outside Box2D's pair search, so
  // hundreds of them overlapping one another cost nothing. Its shapes are boxes and polygons;
  // it reports contacts with crowd bodies only, and touches with static shapes.
  bool crowd = false;
};

struct FixtureDef {
  float density = 1.0f;  // per square metre; only shapes of dynamic bodies use it
  float friction = 0.4f;
  float restitution = 0.0f;
  // A sensor reports overlaps and stops nothing.
  bool sensor = false;
  std::uint16_t category = 0x0001;
  std::uint16_t mask = 0xFFFF;
  // Told back in contact events, to tell a body's shapes apart.
  int tag = 0;
};

// A contact that began or ended, as one of its two bodies sees it; handed out after the step.
struct ContactEvent {
  NodeHandle<Node> other;  // the other body's owner, null if it has none or is gone
  std::uint64_t other_body = 0;
  int tag = 0;                // of this body's shape
  int other_tag = 0;          // of the other body's shape
  bool sensor = false;        // this body's shape is a sensor
  bool other_sensor = false;  // the other body's shape is a sensor
};

// A contact touching now: the other body and the normal pointing from it towards this body.
struct Touch {
  NodeHandle<Node> other;
  std::uint64_t other_body = 0;
  Vec2 normal;
};

// A solid shape of another body that a body's shape sinks into.
struct Overlap {
  NodeHandle<Node> other;
  std::uint64_t other_body = 0;
  Vec2 normal;         // unit, pointing from the other shape towards this body
  float depth = 0.0f;  // pixels
};

struct RayFilter {
  std::uint16_t mask = 0xFFFF;
  bool hit_sensors = false;
  // A body the ray passes through (usually the caster's own), 0 for none.
  std::uint64_t ignore_body = 0;
  // Only static bodies' shapes: the ray walks a tree of them alone, so however many moving
  // bodies it crosses costs nothing.
  bool static_only = false;
};

struct RayHit {
  Vec2 point;
  Vec2 normal;
  float fraction = 0.0f;  // along the ray, 0..1
  NodeHandle<Node> owner;
  std::uint64_t body = 0;
};

// Where a body moved by a translation first meets another body's solid shape.
struct CastHit {
  float fraction = 0.0f;  // of the translation that is free
  Vec2 normal;            // of the surface met, pointing towards the moving body
  NodeHandle<Node> owner;
  std::uint64_t body = 0;
};

}  // namespace engine
