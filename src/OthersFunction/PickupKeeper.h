#pragma once

#include <cstdint>
#include <string>

#include "OthersFunction/PickupRecord.h"
#include "engine/core/Geometry.h"

namespace engine {
class Body;
class Node;
}  // namespace engine

namespace game {

class ItemDefinition;
struct FarmLevelContext;

// What lies on the ground is kept: a pickup (a harvested crop, a produce) has its record from
// the moment it drops until the player collects it, so it comes back where it lay after the farm
// is left or the game is killed. Each pickup owns one; main loop only, inside a farm level.
class PickupKeeper final {
 public:
  // Seconds the record of where a pickup came to rest waits to share a write: a kill before it
  // only brings the pickup back where it dropped, to fall again.
  static constexpr double rest_save_delay = 10.0;
  // Slower than this, in pixels a second, for rest_seconds: at rest.
  static constexpr float rest_speed = 2.0f;
  static constexpr double rest_seconds = 0.5;

  // `kind`: PickupRecord::crop or PickupRecord::produce.
  explicit PickupKeeper(const char* kind) : kind_(kind) {}

  // Brought back from `record` before it enters: it is not written again as it enters.
  void restore(const PickupRecord& record);
  bool restored() const { return restored_; }
  const std::string& id() const { return id_; }
  // A new pickup of `item`, `amount` grams or pieces, lies at `pickup`'s position: writes its
  // record (inside the dropping action's transaction, when it has one).
  void drops(const engine::Node& pickup, const ItemDefinition& item, std::int64_t amount);
  // Each frame: once the body has rested away from where it was recorded, the record follows.
  void watch(const engine::Node& pickup, const engine::Body& body, double dt);
  // Collected: removes its record (inside the collection's transaction).
  void forget(const engine::Node& pickup);

  // Brings back every pickup the current farm's records hold, crops under the plant placer and
  // produce under the animal placer, where they lay; a damaged record (unreadable, a second of
  // one id, a definition the catalog no longer has) is passed over with its line and kept.
  // Once, when the level starts.
  static void restore_all(FarmLevelContext& level);

 private:
  void write(const engine::Node& pickup);

  const char* kind_;
  bool restored_ = false;
  std::string id_;
  std::string item_;
  std::int64_t amount_ = 0;
  engine::Vec2 recorded_at_;
  double still_ = 0.0;
};

}  // namespace game
