/*
 * Carries pixel-space calls onto a Box2D body that works in metres, converting on the way in and
 * out. Each call first goes through live(), which gives null once the world is gone, so the calls
 * that need the body then do nothing or return an empty value. Static shapes are also entered in a
 * tree of their own and crowd shapes in the crowd's trees, so code that adds, moves, disables or
 * destroys a body must keep those trees in step with Box2D. The queries cast and overlaps gather
 * candidates by bounding box and then test them exactly.
 */
#include "engine/physics/Body.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/physics/WorldCore.h"

namespace engine {
namespace {

// The definition only borrows both pointers. Box2D clones the shape in CreateFixture, so a shape
// on the caller's stack will do, but it keeps the info pointer as it is, so that object must live
// as long as the fixture.
b2FixtureDef fixture_def(const FixtureDef& def, const b2Shape* shape, FixtureInfo* info) {
  b2FixtureDef fd;
  fd.shape = shape;
  fd.density = def.density;
  fd.friction = def.friction;
  fd.restitution = def.restitution;
  fd.isSensor = def.sensor;
  fd.filter.categoryBits = def.category;
  fd.filter.maskBits = def.mask;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(info);
  return fd;
}

// The bounding box of a body's shapes, in metres.
std::optional<b2AABB> bounds_of(b2Body* body) {
  // Stays empty for a body without shapes, so the caller can tell that from a box at the origin. A
  // chain has one child per edge, hence the loop over children.
  std::optional<b2AABB> box;
  for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      b2AABB b;
      f->GetShape()->ComputeAABB(&b, body->GetTransform(), child);
      if (box)
        box->Combine(b);
      else
        box = b;
    }
  }
  return box;
}

class WakeQuery final : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* fixture) override {
    fixture->GetBody()->SetAwake(true);
    return true;
  }
};

}  // namespace

// The order matters: the crowd and static trees let go of the fixtures and the bounds are taken
// while the Box2D body still exists, and only then is it destroyed. If the world went first there
// is nothing left to undo, as Box2D freed the body with it.
BodyState::~BodyState() {
  const auto world = core.lock();
  if (!world) return;
  world->bodies.erase(id);
  if (crowd) {
    for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext())
      world->unindex_crowd(*f);
    // The last crowd body takes this one's place: a herd leaving costs one move each.
    world->crowd[crowd_slot] = world->crowd.back();
    // The moved body must learn its new slot, or its own removal would later overwrite a stranger.
    // When this body is itself the last, both lines write back what was there and the pop removes
    // it.
    world->crowd[crowd_slot]->crowd_slot = crowd_slot;
    world->crowd.pop_back();
  }
  const auto box = bounds_of(body);
  const bool was_static = body->GetType() == b2_staticBody;
  for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext())
    world->unindex_static(*f);
  world->world.DestroyBody(body);
  // A resting body asleep on a removed floor would otherwise hang in the air.
  if (was_static && box) {
    // Runs after the destruction, so the query meets only what remains near the removed shapes.
    WakeQuery wake;
    world->world.QueryAABB(&wake, *box);
  }
}

Body::Body() = default;
Body::~Body() = default;
Body::Body(Body&&) noexcept = default;
// Assigning over a Body destroys the state it held, which takes the former body out of its world.
Body& Body::operator=(Body&&) noexcept = default;
Body::Body(std::unique_ptr<BodyState> state) : state_(std::move(state)) {}

bool Body::valid() const { return state_ && !state_->core.expired(); }
// The id is kept in the state, so it stays readable after the world is gone, when valid() is
// already false.
std::uint64_t Body::id() const { return state_ ? state_->id : 0; }

namespace {

// The raw body pointer dangles once the world is destroyed, so the weak reference to the world is
// asked before the pointer is handed out. Methods here use the body only through this check.
b2Body* live(const std::unique_ptr<BodyState>& state) {
  return state && !state->core.expired() ? state->body : nullptr;
}

// Each info is allocated on its own, so its address, which the fixture keeps as user data, does
// not change when the vector grows.
FixtureInfo* new_info(BodyState& state, int tag) {
  auto info = std::make_unique<FixtureInfo>();
  info->tag = tag;
  state.fixtures.push_back(std::move(info));
  return state.fixtures.back().get();
}

// The info must already be in the definition, because indexing reads it back from the new fixture.
void create_fixture(BodyState& state, const b2FixtureDef& def) {
  b2Fixture* fixture = state.body->CreateFixture(&def);
  const auto world = state.core.lock();
  if (!world) return;
  if (state.crowd)
    world->index_crowd(*fixture);
  else
    world->index_static(*fixture);
}

// A static body's shapes taken out of the static shapes' tree, then entered again as the body
// is after `change`.
template <typename Change>
void reindexing_static(BodyState& state, Change change) {
  // Without taking the shapes out first, the static tree would go on answering with the boxes from
  // before the change. Bodies of other types just get the change.
  b2Body* body = state.body;
  const auto world = state.core.lock();
  if (!world || body->GetType() != b2_staticBody) {
    change();
    return;
  }
  for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext())
    world->unindex_static(*f);
  change();
  for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext())
    world->index_static(*f);
}

}  // namespace

void Body::add_box(Vec2 size, Vec2 offset, const FixtureDef& def) {
  b2Body* body = live(state_);
  if (body == nullptr) return;
  b2PolygonShape shape;
  // SetAsBox takes half extents: a box 32 pixels wide is passed as 16 pixels, converted to metres.
  shape.SetAsBox(size.x * 0.5f / pixels_per_metre, size.y * 0.5f / pixels_per_metre,
                 to_metres(offset), 0.0f);
  create_fixture(*state_, fixture_def(def, &shape, new_info(*state_, def.tag)));
}

void Body::add_circle(float radius, Vec2 offset, const FixtureDef& def) {
  b2Body* body = live(state_);
  if (body == nullptr) return;
  b2CircleShape shape;
  shape.m_radius = radius / pixels_per_metre;
  shape.m_p = to_metres(offset);
  create_fixture(*state_, fixture_def(def, &shape, new_info(*state_, def.tag)));
}

void Body::add_polygon(const std::vector<Vec2>& corners, const FixtureDef& def) {
  b2Body* body = live(state_);
  // Box2D's polygons have a fixed capacity, so too many corners are refused like too few, and the
  // body is left without the shape.
  if (body == nullptr || corners.size() < 3 || corners.size() > b2_maxPolygonVertices) return;
  std::vector<b2Vec2> points;
  float twice_area = 0.0f;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    points.push_back(to_metres(corners[i]));
    const Vec2 a = corners[i];
    const Vec2 b = corners[(i + 1) % corners.size()];
    // The shoelace sum, in square pixels; its sign depends on the winding, so only its size is
    // compared. Corners (0,0), (1,0), (0,1) sum to 1, half a square pixel of area, which is just
    // accepted.
    twice_area += a.x * b.y - b.x * a.y;
  }
  // Box2D asserts on a polygon without area; refuse it here instead.
  if (std::abs(twice_area) < 1.0f) return;
  b2PolygonShape shape;
  // Box2D builds the convex hull of the points, so a dent in the outline is filled in.
  shape.Set(points.data(), static_cast<int32>(points.size()));
  create_fixture(*state_, fixture_def(def, &shape, new_info(*state_, def.tag)));
}

void Body::add_chain_loop(const std::vector<Vec2>& corners, const FixtureDef& def) {
  b2Body* body = live(state_);
  if (body == nullptr || corners.size() < 3) return;
  std::vector<b2Vec2> points;
  // Box2D's chains collide on the left of each edge in its y-up sense, which is the right
  // on our y-down screen: the clockwise-on-screen corners go in as they are.
  for (const Vec2 c : corners) points.push_back(to_metres(c));
  b2ChainShape shape;
  // CreateLoop joins the last corner to the first by itself, so the first must not be repeated at
  // the end. The chain has no inside and adds no mass.
  shape.CreateLoop(points.data(), static_cast<int32>(points.size()));
  create_fixture(*state_, fixture_def(def, &shape, new_info(*state_, def.tag)));
}

Vec2 Body::position() const {
  const b2Body* body = live(state_);
  return body != nullptr ? to_pixels(body->GetPosition()) : Vec2{};
}

void Body::set_position(Vec2 p) {
  b2Body* body = live(state_);
  if (body == nullptr) return;
  reindexing_static(*state_, [&] { body->SetTransform(to_metres(p), body->GetAngle()); });
  // Tells step_crowd to settle the body at its new place even if its velocity is zero; a crowd
  // body's touches and overlaps therefore follow at the next step.
  state_->crowd_moved = true;
}

float Body::rotation() const {
  const b2Body* body = live(state_);
  return body != nullptr ? body->GetAngle() : 0.0f;
}

Vec2 Body::velocity() const {
  const b2Body* body = live(state_);
  return body != nullptr ? to_pixels(body->GetLinearVelocity()) : Vec2{};
}

void Body::set_velocity(Vec2 v) {
  if (b2Body* body = live(state_)) body->SetLinearVelocity(to_metres(v));
}

void Body::apply_impulse(Vec2 impulse) {
  // The last argument wakes a sleeping body, which would otherwise ignore the impulse.
  if (b2Body* body = live(state_)) body->ApplyLinearImpulseToCenter(to_metres(impulse), true);
}

float Body::mass() const {
  const b2Body* body = live(state_);
  return body != nullptr ? body->GetMass() : 0.0f;
}

void Body::set_gravity_scale(float scale) {
  // A crowd body keeps its scale in the Box2D body as well, where step_crowd reads it.
  if (b2Body* body = live(state_)) body->SetGravityScale(scale);
}

void Body::set_enabled(bool on) {
  b2Body* body = live(state_);
  if (body == nullptr) return;
  if (!state_->crowd) {
    reindexing_static(*state_, [&] { body->SetEnabled(on); });
    return;
  }
  // A crowd body stays disabled in Box2D; it leaves the crowd's trees while switched off.
  if (on == state_->crowd_enabled) return;
  state_->crowd_enabled = on;
  // Makes the next step look at a body switched on while at rest, which would otherwise be skipped
  // for lack of movement.
  state_->crowd_moved = true;
  const auto world = state_->core.lock();
  for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
    if (on)
      world->index_crowd(*f);
    else
      world->unindex_crowd(*f);
  }
  // The crowd step passes over disabled bodies, so old touches would stay for as long as the body
  // is off. Overlaps need no clearing here: unindex_crowd has ended them and queued their events.
  if (!on) state_->crowd_touches.clear();
}

std::vector<Touch> Body::touches() const {
  std::vector<Touch> out;
  b2Body* body = live(state_);
  if (body == nullptr) return out;
  // Box2D makes no contacts for crowd bodies, so these are the touches that the last crowd step
  // stored.
  if (state_->crowd) return state_->crowd_touches;
  for (b2ContactEdge* edge = body->GetContactList(); edge != nullptr; edge = edge->next) {
    b2Contact* c = edge->contact;
    // A contact exists as soon as the bounding boxes meet, so the list also holds pairs that do
    // not touch yet.
    if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
    b2WorldManifold manifold;
    c->GetWorldManifold(&manifold);
    // The normal is turned to point from the other body to this one. For a body standing on a
    // floor with itself as shape A, Box2D gives (0, 1), downwards on screen, and the touch gets
    // (0, -1).
    const bool self_is_a = c->GetFixtureA()->GetBody() == body;
    // Box2D's normal points from shape A to shape B.
    const b2Vec2 n = self_is_a ? -manifold.normal : manifold.normal;
    const BodyState* other = state_of(edge->other);
    out.push_back({other != nullptr ? other->owner : NodeHandle<Node>(),
                   other != nullptr ? other->id : 0,
                   {n.x, n.y}});
  }
  return out;
}

bool Body::on_ground() const {
  // Steeper than this, what it touches is a wall, not ground.
  constexpr float ground_normal = -0.7f;
  // A 45 degree slope gives a normal y of about -0.71 and counts as ground; a 50 degree slope
  // gives about -0.64 and does not.
  const std::vector<Touch> now = touches();
  return std::any_of(now.begin(), now.end(),
                     [](const Touch& t) { return t.normal.y < ground_normal; });
}

namespace {

// Gathers solid fixtures of other bodies by bounding box and category alone; whether they really
// meet is for the caller to test. Crowd bodies are disabled in Box2D and so have no boxes here to
// be found.
class CandidateQuery final : public b2QueryCallback {
 public:
  CandidateQuery(const b2Body* self, std::uint16_t mask) : self_(self), mask_(mask) {}
  bool ReportFixture(b2Fixture* fixture) override {
    if (fixture->GetBody() != self_ && !fixture->IsSensor() &&
        (fixture->GetFilterData().categoryBits & mask_) != 0)
      found.push_back(fixture);
    return true;
  }
  std::vector<b2Fixture*> found;

 private:
  const b2Body* self_;
  std::uint16_t mask_;
};

}  // namespace

std::optional<CastHit> Body::cast(Vec2 translation, std::uint16_t mask) const {
  b2Body* body = live(state_);
  if (body == nullptr) return std::nullopt;
  const auto world = state_->core.lock();
  const b2Vec2 move = to_metres(translation);
  std::optional<CastHit> best;
  for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
    const b2Shape::Type type = f->GetType();
    if (f->IsSensor() || (type != b2Shape::e_polygon && type != b2Shape::e_circle)) continue;
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
    b2AABB moved = box;
    moved.lowerBound += move;
    moved.upperBound += move;
    // The box around the start and end places covers the whole straight sweep, so nothing on the
    // way is missed. It may also hold shapes beside a diagonal path, which the exact cast drops.
    box.Combine(moved);
    CandidateQuery query(body, mask);
    world->world.QueryAABB(&query, box);
    for (b2Fixture* other : query.found) {
      for (int32 child = 0; child < other->GetShape()->GetChildCount(); ++child) {
        b2ShapeCastInput input;
        // The other shape is A and stands still while this one is B and moves; the direction of
        // the resulting normal depends on this order.
        input.proxyA.Set(other->GetShape(), child);
        input.proxyB.Set(f->GetShape(), 0);
        input.transformA = other->GetBody()->GetTransform();
        input.transformB = body->GetTransform();
        input.translationB = move;
        b2ShapeCastOutput output;
        if (!b2ShapeCast(&output, &input)) continue;
        // The fraction is the part of the translation travelled before the hit. With 0.4 already
        // found, a hit at 0.6 is passed over, and a tie keeps the earlier find.
        if (best && output.lambda >= best->fraction) continue;
        const BodyState* hit = state_of(other->GetBody());
        // The cast's normal points from the fixed shape towards the moving one.
        best = CastHit{output.lambda,
                       {output.normal.x, output.normal.y},
                       hit != nullptr ? hit->owner : NodeHandle<Node>(),
                       hit != nullptr ? hit->id : 0};
      }
    }
  }
  return best;
}

namespace {

// The manifold of `other` (shape A) against the polygon `self` (shape B): its normal points
// from A to B.
b2Manifold collide(const b2Shape& other, int32 child, const b2Transform& xf_other,
                   const b2PolygonShape& self, const b2Transform& xf_self, bool& flipped) {
  b2Manifold m;
  m.pointCount = 0;
  flipped = false;
  switch (other.GetType()) {
    case b2Shape::e_polygon:
      b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(&other), xf_other, &self, xf_self);
      break;
    case b2Shape::e_circle:
      // Box2D offers this pair only with the polygon first, so the manifold comes out the other
      // way round and the caller is told through `flipped`.
      b2CollidePolygonAndCircle(&m, &self, xf_self, static_cast<const b2CircleShape*>(&other),
                                xf_other);
      flipped = true;
      break;
    case b2Shape::e_edge:
      b2CollideEdgeAndPolygon(&m, static_cast<const b2EdgeShape*>(&other), xf_other, &self,
                              xf_self);
      break;
    case b2Shape::e_chain: {
      b2EdgeShape edge;
      // The child edge carries its neighbouring vertices too, which let Box2D collide on one side
      // and avoid snagging at the joints between edges.
      static_cast<const b2ChainShape&>(other).GetChildEdge(&edge, child);
      b2CollideEdgeAndPolygon(&m, &edge, xf_other, &self, xf_self);
      break;
    }
    default:
      break;
  }
  return m;
}

}  // namespace

// Gives the normal out of `other` and the smallest separation in metres, negative when the shapes
// overlap, or none without contact points. Body::overlaps and the crowd's settling both rely on
// this sign and direction.
std::optional<ShapeContact> contact_between(const b2Shape& other, int32 child,
                                            const b2Transform& xf_other, const b2PolygonShape& self,
                                            const b2Transform& xf_self) {
  bool flipped = false;
  const b2Manifold m = collide(other, child, xf_other, self, xf_self, flipped);
  if (m.pointCount == 0) return std::nullopt;
  b2WorldManifold wm;
  // The transforms and radii must come in the order the manifold was made in; the normal is turned
  // back below.
  if (flipped)
    wm.Initialize(&m, xf_self, self.m_radius, xf_other, other.m_radius);
  else
    wm.Initialize(&m, xf_other, other.m_radius, xf_self, self.m_radius);
  float least = wm.separations[0];
  // The deepest point speaks for the pair: separations of -0.02 and -0.01 give -0.02.
  for (int32 i = 1; i < m.pointCount; ++i) least = std::min(least, wm.separations[i]);
  return ShapeContact{flipped ? -wm.normal : wm.normal, least};
}

std::vector<Overlap> Body::overlaps(std::uint16_t mask) const {
  std::vector<Overlap> out;
  b2Body* body = live(state_);
  if (body == nullptr) return out;
  const auto world = state_->core.lock();
  for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
    // Circles are left out because contact_between takes only a polygon as the body's own shape.
    if (f->IsSensor() || f->GetType() != b2Shape::e_polygon) continue;
    const auto& self = *static_cast<const b2PolygonShape*>(f->GetShape());
    b2AABB box;
    self.ComputeAABB(&box, body->GetTransform(), 0);
    CandidateQuery query(body, mask);
    world->world.QueryAABB(&query, box);
    for (b2Fixture* other : query.found) {
      const b2Shape& shape = *other->GetShape();
      for (int32 child = 0; child < shape.GetChildCount(); ++child) {
        const auto contact = contact_between(shape, child, other->GetBody()->GetTransform(), self,
                                             body->GetTransform());
        // Shapes resting on each other keep a skin of a few slops apart; that is not an overlap.
        if (!contact || contact->separation >= -b2_linearSlop) continue;
        const b2Vec2 n = contact->normal;
        const float deepest = contact->separation;
        const BodyState* hit = state_of(other->GetBody());
        out.push_back({hit != nullptr ? hit->owner : NodeHandle<Node>(),
                       hit != nullptr ? hit->id : 0,
                       {n.x, n.y},
                       -deepest * pixels_per_metre});
      }
    }
  }
  // Sorted by depth so that a caller can take the first entry as the worst overlap.
  std::sort(out.begin(), out.end(),
            [](const Overlap& a, const Overlap& b) { return a.depth > b.depth; });
  return out;
}

Signal<const ContactEvent&>& Body::contact_began() const {
  // The signals live in the state, not in the world, so they can still be reached after the world
  // is gone.
  assert(state_);
  return state_->began;
}

Signal<const ContactEvent&>& Body::contact_ended() const {
  assert(state_);
  return state_->ended;
}

}  // namespace engine
