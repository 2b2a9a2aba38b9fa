/*
 * Wraps a Box2D world as a scene node that works in pixels and steps with the tree. Once ready()
 * has connected it, each physics tick runs step(): the crowd moves first, then Box2D steps, then
 * dispatch() turns the queued contacts into signals on the bodies. Box2D's contact callbacks go
 * through record(), which notes ids rather than pointers, so a body may be gone by the time its
 * event is handed out. Ray casts walk either Box2D's broad phase or the separate tree that
 * index_static() fills. All of this shares one WorldCore, which the bodies refer to weakly.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneTree.h"
#include "engine/physics/WorldCore.h"
#include "engine/render/Renderer.h"

namespace engine {

// Runs inside Box2D's callbacks, while bodies must not be created or destroyed, so it copies what
// an event needs and emits nothing. Box2D also ends a touching contact when one of its fixtures is
// destroyed; such an event waits in the queue for the next dispatch(). Fixtures without info get
// tag 0.
void WorldCore::record(b2Contact* contact, bool began) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  BodyState* a = state_of(fa->GetBody());
  BodyState* b = state_of(fb->GetBody());
  if (a == nullptr || b == nullptr) return;
  const FixtureInfo* ia = info_of(fa);
  const FixtureInfo* ib = info_of(fb);
  pending.push_back({began, a->id, b->id, ia != nullptr ? ia->tag : 0, ib != nullptr ? ib->tag : 0,
                     fa->IsSensor(), fb->IsSensor()});
}

// Swaps the queue out before the loop, so a contact queued by a handler can't invalidate the
// iteration and waits for the next dispatch instead. Bodies are looked up by id for each event,
// since an earlier handler may have freed them; the survivor still hears of the contact, with a
// null owner but the other body's id.
void WorldCore::dispatch() {
  std::vector<PendingContact> events;
  events.swap(pending);
  auto find = [this](std::uint64_t id) -> BodyState* {
    const auto it = bodies.find(id);
    return it == bodies.end() ? nullptr : it->second;
  };
  for (const PendingContact& e : events) {
    if (BodyState* a = find(e.a)) {
      const BodyState* b = find(e.b);
      const ContactEvent seen{b != nullptr ? b->owner : NodeHandle<Node>(),
                              e.b,
                              e.tag_a,
                              e.tag_b,
                              e.sensor_a,
                              e.sensor_b};
      (e.began ? a->began : a->ended).emit(seen);
    }
    // Both lookups are repeated here because the handlers of the first body may have freed either
    // one. Tags and sensor flags swap sides, so each body sees its own first.
    if (BodyState* b = find(e.b)) {
      const BodyState* a = find(e.a);
      const ContactEvent seen{a != nullptr ? a->owner : NodeHandle<Node>(),
                              e.a,
                              e.tag_b,
                              e.tag_a,
                              e.sensor_b,
                              e.sensor_a};
      (e.began ? b->began : b->ended).emit(seen);
    }
  }
}

// Does nothing for a fixture that already has proxies, so repeated calls are harmless. The boxes
// are taken at the body's present transform: a static body that moves has to be unindexed and
// indexed again, or rays would look for it at its old place.
void WorldCore::index_static(b2Fixture& fixture) {
  const b2Body& body = *fixture.GetBody();
  FixtureInfo* info = info_of(&fixture);
  if (body.GetType() != b2_staticBody || !body.IsEnabled() || info == nullptr ||
      !info->static_proxies.empty())
    return;
  const b2Shape& shape = *fixture.GetShape();
  // Sized once: the tree keeps pointers to the entries.
  info->static_proxies.resize(static_cast<std::size_t>(shape.GetChildCount()));
  // A polygon or circle has one child, a chain one per edge, and each gets its own leaf in the
  // tree.
  for (int32 child = 0; child < shape.GetChildCount(); ++child) {
    b2FixtureProxy& proxy = info->static_proxies[static_cast<std::size_t>(child)];
    shape.ComputeAABB(&proxy.aabb, body.GetTransform(), child);
    proxy.fixture = &fixture;
    proxy.childIndex = child;
    proxy.proxyId = static_tree.CreateProxy(proxy.aabb, &proxy);
  }
}

// Emptying the list is what lets index_static() accept the fixture again. For a fixture that was
// never indexed the loop has nothing to do.
void WorldCore::unindex_static(b2Fixture& fixture) {
  FixtureInfo* info = info_of(&fixture);
  if (info == nullptr) return;
  for (const b2FixtureProxy& proxy : info->static_proxies) static_tree.DestroyProxy(proxy.proxyId);
  info->static_proxies.clear();
}

namespace {

Color to_color(const b2Color& c, float alpha = 1.0f) {
  auto channel = [](float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

// Box2D's debug drawing, in pixels, through the game's renderer.
class DebugDrawer final : public b2Draw {
 public:
  explicit DebugDrawer(Renderer& renderer) : renderer_(renderer) {
    SetFlags(e_shapeBit | e_centerOfMassBit);
  }
  void DrawPolygon(const b2Vec2* v, int32 n, const b2Color& c) override {
    outline(v, n, to_color(c));
  }
  void DrawSolidPolygon(const b2Vec2* v, int32 n, const b2Color& c) override {
    std::vector<Vec2> points;
    for (int32 i = 0; i < n; ++i) points.push_back(to_pixels(v[i]));
    // The fill is translucent and goes first, so the tiles show through and the outline stays
    // crisp on top.
    renderer_.fill_polygon(points, to_color(c, 0.35f));
    outline(v, n, to_color(c));
  }
  void DrawCircle(const b2Vec2& center, float radius, const b2Color& c) override {
    renderer_.draw_arc(to_pixels(center), radius * pixels_per_metre, 0.0f, 6.2831853f, to_color(c),
                       1.5f);
  }
  void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                       const b2Color& c) override {
    const Vec2 p = to_pixels(center);
    renderer_.fill_circle(p, radius * pixels_per_metre, to_color(c, 0.35f));
    // The axis is a unit vector, so this spoke ends on the rim and shows how far the circle has
    // turned.
    renderer_.draw_line(p, p + Vec2{axis.x, axis.y} * (radius * pixels_per_metre), to_color(c),
                        1.5f);
  }
  void DrawSegment(const b2Vec2& a, const b2Vec2& b, const b2Color& c) override {
    renderer_.draw_line(to_pixels(a), to_pixels(b), to_color(c), 2.0f);
  }
  void DrawTransform(const b2Transform&) override {}
  void DrawPoint(const b2Vec2& p, float size, const b2Color& c) override {
    // Box2D gives point sizes in pixels, so only the position is converted.
    renderer_.fill_circle(to_pixels(p), size * 0.5f, to_color(c));
  }

 private:
  void outline(const b2Vec2* v, int32 n, Color c) {
    // The modulo closes the shape: with four vertices the last line joins v[3] to v[0].
    for (int32 i = 0; i < n; ++i)
      renderer_.draw_line(to_pixels(v[i]), to_pixels(v[(i + 1) % n]), c, 1.5f);
  }
  Renderer& renderer_;
};

// Walks a tree of fixture proxies itself (Box2D's broad phase or the static shapes' tree) so
// that a shape the filter refuses is passed over before its geometry is tested: a ray through a
// crowd of animals asking for walls tests only walls.
template <typename Tree>
class NearestRay final {
 public:
  NearestRay(const Tree& tree, const RayFilter& filter) : tree_(tree), filter_(filter) {}
  // The returned value tells the tree how much of the ray is still of interest. Returning
  // maxFraction unchanged passes over a shape, while returning the hit's fraction clips the ray
  // there, so later shapes can only replace it by being no farther away. Returning 0 for a refused
  // shape would end the whole walk.
  float RayCastCallback(const b2RayCastInput& input, int32 proxy_id) {
    const auto* proxy = static_cast<const b2FixtureProxy*>(tree_.GetUserData(proxy_id));
    b2Fixture* fixture = proxy->fixture;
    if (!accepts(*fixture)) return input.maxFraction;
    b2RayCastOutput output;
    if (!fixture->RayCast(&output, input, proxy->childIndex)) return input.maxFraction;
    nearest_ = fixture;
    fraction_ = output.fraction;
    // For a ray from x = 0 to 10 metres, a fraction of 0.5 gives 5 metres, which hit() reports as
    // 160 pixels.
    point_ = (1.0f - fraction_) * input.p1 + fraction_ * input.p2;
    normal_ = output.normal;
    return fraction_;
  }
  std::optional<RayHit> hit() const {
    if (nearest_ == nullptr) return std::nullopt;
    const BodyState* state = state_of(nearest_->GetBody());
    return RayHit{to_pixels(point_),
                  {normal_.x, normal_.y},
                  fraction_,
                  state != nullptr ? state->owner : NodeHandle<Node>(),
                  state != nullptr ? state->id : 0};
  }

 private:
  // Only the shape's category is tested against the ray's mask; the shape's own mask plays no
  // part. Category 0x0004 against mask 0x0003 gives 0 and is refused.
  bool accepts(b2Fixture& fixture) const {
    if ((fixture.IsSensor() && !filter_.hit_sensors) ||
        (fixture.GetFilterData().categoryBits & filter_.mask) == 0)
      return false;
    const BodyState* state = state_of(fixture.GetBody());
    return state == nullptr || filter_.ignore_body == 0 || state->id != filter_.ignore_body;
  }

  const Tree& tree_;
  RayFilter filter_;
  b2Fixture* nearest_ = nullptr;
  float fraction_ = 0.0f;
  b2Vec2 point_{};
  b2Vec2 normal_{};
};

}  // namespace

PhysicsWorld::PhysicsWorld(std::string name, PhysicsWorldDef def)
    : Node(std::move(name)),
      core_(std::make_shared<WorldCore>(to_metres(def.gravity))),
      velocity_iterations_(def.velocity_iterations),
      position_iterations_(def.position_iterations) {
  // In front of the world's pictures, so the debug view shows over the tiles.
  set_z_index(4096);
  set_process_unhandled_input(true);
}

PhysicsWorld::~PhysicsWorld() = default;

// Checks each node before its children, then climbs to the parent. Among several worlds under one
// parent, the first child wins.
PhysicsWorld* PhysicsWorld::of(const Node& node) {
  for (const Node* n = &node; n != nullptr; n = n->parent()) {
    if (auto* self = dynamic_cast<PhysicsWorld*>(const_cast<Node*>(n))) return self;
    for (const auto& c : n->children())
      if (auto* world = dynamic_cast<PhysicsWorld*>(c.get())) return world;
  }
  return nullptr;
}

Body PhysicsWorld::create_body(const BodyDef& def) {
  auto state = std::make_unique<BodyState>();
  state->core = core_;
  // Ids count up from 1, which leaves 0 free to mean "no body" in filters and hits.
  state->id = core_->next_id++;
  state->owner = NodeHandle<Node>(def.owner);
  b2BodyDef bd;
  bd.type = def.type == BodyType::Static ? b2_staticBody : b2_dynamicBody;
  bd.position = to_metres(def.position);
  bd.fixedRotation = def.fixed_rotation;
  bd.gravityScale = def.gravity_scale;
  bd.linearDamping = def.linear_damping;
  // The state lives on the heap, so this address stays valid when the unique_ptr is moved into the
  // Body.
  bd.userData.pointer = reinterpret_cast<uintptr_t>(state.get());
  state->body = core_->world.CreateBody(&bd);
  core_->bodies[state->id] = state.get();
  if (def.crowd && def.type == BodyType::Dynamic) {
    // Out of Box2D's broad phase and solver: the crowd's own step moves it.
    state->crowd = true;
    state->body->SetEnabled(false);
    // Taken before the push, so the slot is the body's index in the list: the third crowd body
    // gets 2.
    state->crowd_slot = core_->crowd.size();
    core_->crowd.push_back(state.get());
  }
  return Body(std::move(state));
}

// Dispatch comes last, when Box2D has unlocked the world, so handlers may create or free bodies.
void PhysicsWorld::step(double seconds) {
  core_->step_crowd(static_cast<float>(seconds));
  core_->world.Step(static_cast<float>(seconds), velocity_iterations_, position_iterations_);
  core_->dispatch();
}

std::optional<RayHit> PhysicsWorld::ray_cast(Vec2 from, Vec2 to, const RayFilter& filter) const {
  const b2Vec2 a = to_metres(from);
  const b2Vec2 b = to_metres(to);
  // Box2D asserts on a ray without length, so equal end points count as a miss.
  if (b2DistanceSquared(a, b) <= 0.0f) return std::nullopt;
  const b2RayCastInput input{.p1 = a, .p2 = b, .maxFraction = 1.0f};
  auto nearest = [&](const auto& tree) {
    NearestRay ray(tree, filter);
    tree.RayCast(&ray, input);
    return ray.hit();
  };
  if (filter.static_only) return nearest(core_->static_tree);
  return nearest(core_->world.GetContactManager().m_broadPhase);
}

std::size_t PhysicsWorld::body_count() const { return core_->bodies.size(); }

void PhysicsWorld::ready() {
  stepping_ = tree()->physics_stepped.connect([this](double dt) { step(dt); });
}

// The connected lambda holds a bare `this`; disconnecting stops the tree from stepping a world
// that has left it.
void PhysicsWorld::exit_tree() { stepping_.disconnect(); }

void PhysicsWorld::draw(Renderer& renderer) {
  if (!debug_view_) return;
  DebugDrawer drawer(renderer);
  core_->world.SetDebugDraw(&drawer);
  core_->world.DebugDraw();
  // The drawer is a local, so Box2D must drop its pointer before this returns.
  core_->world.SetDebugDraw(nullptr);
}

// Reacts to the first press only; without the repeat test, holding the key would make the view
// flicker.
bool PhysicsWorld::unhandled_input(const InputEvent& event) {
  if (event.kind != InputEvent::Kind::Key || !event.key.pressed || event.key.repeat ||
      event.key.name != debug_key)
    return false;
  debug_view_ = !debug_view_;
  return true;
}

}  // namespace engine
