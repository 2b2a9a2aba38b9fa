/*
 * Moves the crowd bodies, which Box2D's own step leaves alone, and works out what they meet. The
 * step gives each enabled body its new velocity, moves it in short parts and after each part
 * pushes it out of the static shapes. Its boxes in the crowd trees are then moved, one tree per
 * category bit. Only when all bodies stand at their new places are overlaps between crowd fixtures
 * compared with the remembered ones, and each difference is queued as a pending contact.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/WorldCore.h"

namespace engine {
namespace {

// The solid static shapes of a category in `mask` whose boxes meet the box asked about.
class StaticCandidates final {
 public:
  StaticCandidates(const b2DynamicTree& tree, std::uint16_t mask) : tree_(tree), mask_(mask) {}
  bool QueryCallback(int32 proxy_id) {
    // The tree's entries are fixture proxies, not fixtures, because a proxy also names the child:
    // of a long chain only the edges nearby are then tested.
    const auto* proxy = static_cast<const b2FixtureProxy*>(tree_.GetUserData(proxy_id));
    if (!proxy->fixture->IsSensor() && (proxy->fixture->GetFilterData().categoryBits & mask_) != 0)
      found.push_back(proxy);
    return true;
  }
  std::vector<const b2FixtureProxy*> found;

 private:
  const b2DynamicTree& tree_;
  std::uint16_t mask_;
};

// Takes every fixture whose box meets the query, without any filter; find_crowd_overlaps does the
// sorting out.
class CrowdCandidates final {
 public:
  explicit CrowdCandidates(const b2DynamicTree& tree) : tree_(tree) {}
  bool QueryCallback(int32 proxy_id) {
    found.push_back(static_cast<b2Fixture*>(tree_.GetUserData(proxy_id)));
    return true;
  }
  std::vector<b2Fixture*> found;

 private:
  const b2DynamicTree& tree_;
};

// Only shapes that pass this test are held up by static shapes; a crowd body's circles and sensors
// pass through them.
bool is_solid_polygon(const b2Fixture& f) {
  return !f.IsSensor() && f.GetType() == b2Shape::e_polygon;
}

// The furthest a crowd body moves between two looks at what it meets: a quarter of its smallest
// solid shape's side, so its middle never passes an edge that stops only what comes from its
// front.
float move_limit(b2Body& body) {
  // Zero stands for no solid polygon found, which step_crowd takes as leave to move in one part.
  float limit = 0.0f;
  for (b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext()) {
    if (!is_solid_polygon(*f)) continue;
    b2AABB box;
    // Measured without the body's transform, so turning the body does not change its limit. A
    // shape of 0.5 by 1.0 metres gives 0.125.
    f->GetShape()->ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0.0f)), 0);
    const b2Vec2 size = box.upperBound - box.lowerBound;
    const float half_least = 0.25f * std::min(size.x, size.y);
    limit = limit == 0.0f ? half_least : std::min(limit, half_least);
  }
  return limit;
}

// Holds ids and tags instead of pointers, so the record can still be read after one of the bodies
// is destroyed. Both bodies must still exist when it is made.
PendingContact pending_between(bool began, const b2Fixture& a, const b2Fixture& b) {
  const FixtureInfo* ia = info_of(&a);
  const FixtureInfo* ib = info_of(&b);
  return {began,
          state_of(a.GetBody())->id,
          state_of(b.GetBody())->id,
          ia != nullptr ? ia->tag : 0,
          ib != nullptr ? ib->tag : 0,
          a.IsSensor(),
          b.IsSensor()};
}

void forget(std::vector<b2Fixture*>& list, const b2Fixture* fixture) {
  list.erase(std::remove(list.begin(), list.end(), fixture), list.end());
}

}  // namespace

void WorldCore::index_crowd(b2Fixture& fixture) {
  FixtureInfo* info = info_of(&fixture);
  // A fixture that already has proxies is left alone, so indexing twice adds nothing.
  if (info == nullptr || !info->crowd_proxies.empty()) return;
  b2AABB box;
  fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
  const std::uint16_t category = fixture.GetFilterData().categoryBits;
  for (int bit = 0; bit < static_cast<int>(crowd_trees.size()); ++bit)
    if ((category & (1u << bit)) != 0)
      info->crowd_proxies.emplace_back(
          bit, crowd_trees[static_cast<std::size_t>(bit)].CreateProxy(box, &fixture));
}

void WorldCore::unindex_crowd(b2Fixture& fixture) {
  FixtureInfo* info = info_of(&fixture);
  if (info == nullptr) return;
  for (const auto& [bit, id] : info->crowd_proxies)
    crowd_trees[static_cast<std::size_t>(bit)].DestroyProxy(id);
  info->crowd_proxies.clear();
  // Each overlap is noted on both fixtures, so the partner must drop its note too, or it would
  // keep a pointer to a fixture that may be about to be destroyed. The end is queued here because
  // no later search would notice it.
  for (b2Fixture* other : info->overlapping) {
    forget(info_of(other)->overlapping, &fixture);
    pending.push_back(pending_between(false, fixture, *other));
  }
  info->overlapping.clear();
}

namespace {

// Pushes the body at `at` out of the solid static shapes it sinks into past a slop, the deepest
// first, takes from `velocity` what goes into the shapes it touches, and gives those touches.
std::vector<Touch> settle(const b2DynamicTree& statics, b2Body& body, b2Vec2& at,
                          b2Vec2& velocity) {
  // Pushing out of one shape can push into another, as in a corner, so the search is repeated a
  // few times; the limit ends it where the body cannot be freed.
  constexpr int passes = 4;
  std::vector<Touch> touches;
  for (int pass = 0; pass < passes; ++pass) {
    const b2Transform xf(at, body.GetTransform().q);
    // Touches from an earlier pass belong to a place the body has since left.
    touches.clear();
    std::optional<ShapeContact> deepest;
    for (b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext()) {
      if (!is_solid_polygon(*f)) continue;
      const auto& self = *static_cast<const b2PolygonShape*>(f->GetShape());
      b2AABB box;
      self.ComputeAABB(&box, xf, 0);
      StaticCandidates query(statics, f->GetFilterData().maskBits);
      statics.Query(&query, box);
      for (const b2FixtureProxy* other : query.found) {
        const auto contact = contact_between(*other->fixture->GetShape(), other->childIndex,
                                             other->fixture->GetBody()->GetTransform(), self, xf);
        if (!contact || contact->separation >= b2_linearSlop) continue;
        const BodyState* owner = state_of(other->fixture->GetBody());
        touches.push_back({owner != nullptr ? owner->owner : NodeHandle<Node>(),
                           owner != nullptr ? owner->id : 0,
                           {contact->normal.x, contact->normal.y}});
        const float into = b2Dot(velocity, contact->normal);
        // Only the part going into the shape is removed, so the body slides on. Velocity (3, 5) on
        // a floor with normal (0, -1) gives -5 for `into` and leaves (3, 0); a velocity leading
        // away is untouched.
        if (into < 0.0f) velocity -= into * contact->normal;
        if (contact->separation < -b2_linearSlop &&
            (!deepest || contact->separation < deepest->separation))
          deepest = contact;
      }
    }
    // With a slop of 0.005, a body 0.03 deep is pushed 0.0275 along the normal and stays 0.0025
    // deep.
    if (!deepest) break;
    // Half a slop deep, as Box2D leaves a resting body: the touch is still seen next time.
    at -= (deepest->separation + 0.5f * b2_linearSlop) * deepest->normal;
  }
  return touches;
}

}  // namespace

void WorldCore::step_crowd(float seconds) {
  const b2Vec2 gravity = world.GetGravity();
  std::vector<BodyState*> moved;
  for (BodyState* state : crowd) {
    if (!state->crowd_enabled) continue;
    b2Body& body = *state->body;
    b2Vec2 velocity = body.GetLinearVelocity() + seconds * body.GetGravityScale() * gravity;
    // Damping in the form Box2D's solver uses: it slows but never reverses the velocity, however
    // long the step. A damping of 2 over 0.5 seconds halves it.
    velocity *= 1.0f / (1.0f + seconds * body.GetLinearDamping());
    const b2Vec2 way = seconds * velocity;
    // Nothing static is looked at again for a body that neither moves nor was placed or switched
    // on since its last step; its touches stay as they were.
    if (way.LengthSquared() == 0.0f && !state->crowd_moved) continue;
    const float limit = move_limit(body);
    // With a limit of 0.125, a way of 0.3 is cut into 3 parts of 0.1 each.
    const int parts =
        limit > 0.0f ? std::max(1, static_cast<int>(std::ceil(way.Length() / limit))) : 1;
    b2Vec2 at = body.GetPosition();
    // Each part at the velocity the last one left: what met a shape slides along it.
    for (int i = 0; i < parts; ++i) {
      at += (seconds / static_cast<float>(parts)) * velocity;
      // Each part replaces the touches of the one before, so those kept are from where the body
      // ends up.
      state->crowd_touches = settle(static_tree, body, at, velocity);
    }
    // Taken before SetTransform overwrites the old position; Box2D's tree uses it to stretch a
    // moved box ahead in the direction of travel.
    const b2Vec2 displacement = at - body.GetPosition();
    body.SetTransform(at, body.GetAngle());
    body.SetLinearVelocity(velocity);
    for (b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext()) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
      for (const auto& [bit, id] : info_of(f)->crowd_proxies)
        crowd_trees[static_cast<std::size_t>(bit)].MoveProxy(id, box, displacement);
    }
    state->crowd_moved = false;
    moved.push_back(state);
  }
  // Waits until every body has moved, so a pair is judged by both final places and not by one new
  // and one old.
  for (BodyState* state : moved) find_crowd_overlaps(*state->body);
}

void WorldCore::find_crowd_overlaps(b2Body& body) {
  for (b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext()) {
    FixtureInfo& info = *info_of(f);
    const b2Filter& filter = f->GetFilterData();
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
    std::vector<b2Fixture*> now;
    for (int bit = 0; bit < static_cast<int>(crowd_trees.size()); ++bit) {
      // Picking trees by this fixture's mask is one half of the filter; the other fixture's mask
      // is checked below.
      if ((filter.maskBits & (1u << bit)) == 0) continue;
      const b2DynamicTree& tree = crowd_trees[static_cast<std::size_t>(bit)];
      CrowdCandidates query(tree);
      tree.Query(&query, box);
      for (b2Fixture* other : query.found) {
        // Two solid shapes pass through one another, so at least one must be a sensor. A fixture
        // in several trees may come up more than once and is taken once, and the costly exact test
        // comes last.
        if (other->GetBody() == &body || (!f->IsSensor() && !other->IsSensor()) ||
            (other->GetFilterData().maskBits & filter.categoryBits) == 0 ||
            !state_of(other->GetBody())->crowd_enabled ||
            std::find(now.begin(), now.end(), other) != now.end() ||
            !b2TestOverlap(f->GetShape(), 0, other->GetShape(), 0, body.GetTransform(),
                           other->GetBody()->GetTransform()))
          continue;
        now.push_back(other);
      }
    }
    for (b2Fixture* other : now) {
      if (std::find(info.overlapping.begin(), info.overlapping.end(), other) !=
          info.overlapping.end())
        continue;
      // Noted on both sides, so when the other body has moved too, its own search finds the pair
      // known and queues no second event.
      info.overlapping.push_back(other);
      info_of(other)->overlapping.push_back(f);
      pending.push_back(pending_between(true, *f, *other));
    }
    // A copy, because forget() removes entries from the list being gone through.
    const std::vector<b2Fixture*> before = info.overlapping;
    for (b2Fixture* other : before) {
      if (std::find(now.begin(), now.end(), other) != now.end()) continue;
      forget(info.overlapping, other);
      forget(info_of(other)->overlapping, f);
      pending.push_back(pending_between(false, *f, *other));
    }
  }
}

}  // namespace engine
