// What lies on the ground (a harvested crop, a produce) is kept by one rule: recorded from its
// drop until it is collected, and restored where it lay.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "AnimalFarmFixture.h"
#include "CustomResourceScripts/PlacingPlants.h"
#include "CustomResourceScripts/ResourcesProduce.h"
#include "GUI/PlantsInventoryGrid.h"
#include "GUI/ResourcesInventoryGrid.h"
#include "OthersFunction/PickupKeeper.h"
#include "OthersFunction/PlantsPlacing.h"
#include "Plants/CropsAbstract.h"
#include "ResourcesProduce/ResourcesProduceAbstract.h"

using engine::Vec2;
using game::CropsAbstract;
using game::PickupKeeper;
using game::ResourcesProduceAbstract;
using nlohmann::json;

namespace {

// Runs each kind of pickup through one cycle of drop, rest, leave, return and collect. The
// function fields hide the kind's class behind engine::Node, so the test body never names a crop
// or a produce.
class Ground : public test::AnimalFarm {
 protected:
  // One kind of pickup, dropped as its game action drops it, and read back.
  struct Kind {
    const char* name;
    const char* node;
    std::function<engine::Node&(Ground&, Vec2)> drop;
    std::function<std::int64_t(engine::Node&)> amount;
    std::function<void(engine::Node&)> collect;
    std::function<std::int64_t(Ground&)> held;
  };
  static std::vector<Kind> kinds() {
    return {
        {"a harvested crop", CropsAbstract::node_name,
         [](Ground& g, Vec2 at) -> engine::Node& {
           // As a harvest drops it, standing on the plant's position.
           auto crop = std::make_unique<CropsAbstract>();
           // The definition is set before the node joins the tree, so that it is there when the
           // pickup starts up.
           crop->statscrops = g.t.game().registry().load_as<game::PlacingPlants>(
               "Catalog/Plants/LettuceCrop.json");
           // A node's position is relative to its parent, so the parent's global position is taken
           // off to make the drop land at the given world point.
           crop->set_position(at - g.level().plants_placing().global_position());
           return g.level().plants_placing().add_child(std::move(crop));
         },
         [](engine::Node& n) { return static_cast<CropsAbstract&>(n).weight; },
         [](engine::Node& n) { static_cast<CropsAbstract&>(n).add_to_inventory(); },
         [](Ground& g) {
           // Reads the first row with that name. A kind not yet in the grid has no row and counts
           // as 0, which lets the test compare before and after.
           for (const auto& r : g.level().plants_grid().get_inventory_data())
             if (r.name == "Lettuce") return r.weight;
           return std::int64_t{0};
         }},
        {"a produce", "ProducePickup",
         [](Ground& g, Vec2 at) -> engine::Node& {
           // As a collection drops it, at the animal's position.
           auto egg = std::make_unique<ResourcesProduceAbstract>();
           egg->statsresources =
               g.t.game().registry().load_as<game::ResourcesProduce>("Catalog/Produce/Egg.json");
           egg->set_position(at - g.placer().global_position());
           return g.placer().add_child(std::move(egg));
         },
         [](engine::Node& n) { return static_cast<ResourcesProduceAbstract&>(n).quantity; },
         [](engine::Node& n) { static_cast<ResourcesProduceAbstract&>(n).add_to_inventory(); },
         [](Ground& g) {
           for (const auto& r : g.level().resources_grid().get_inventory_data())
             if (r.name == "Egg") return r.quantity;
           return std::int64_t{0};
         }},
    };
  }
  json pickups() { return t.game().saveloadmanager().get_saved_pickup_data(farm); }
  // Swapping in an empty screen takes the farm and its nodes away, so node references taken before
  // this call must not be used after it. The hour passes while no farm is shown.
  void leave_and_enter() {
    t.tree().change_screen(std::make_unique<engine::Node>("Elsewhere"));
    t.frames(1);
    t.clock().jump(3600.0);
    enter();
  }
};

}  // namespace

TEST_F(Ground, WhatLiesOnTheGroundIsRecordedAndComesBackWhereItLayUntilCollected) {
  // Both kinds share one farm and one save. The first must end collected with its record gone, or
  // the count of one record would fail for the second.
  for (const Kind& kind : kinds()) {
    SCOPED_TRACE(kind.name);
    engine::Node& dropped = kind.drop(*this, {300.0f, floor_top - 200.0f});
    ASSERT_EQ(pickups().size(), 1u) << "recorded as it drops";
    const std::int64_t amount = kind.amount(dropped);
    EXPECT_EQ(pickups()[0].at("amount").get<std::int64_t>(), amount);
    // It jumps, falls and rests; where it rests reaches the file within ten seconds.
    t.seconds(3.0 + PickupKeeper::rest_save_delay);
    const Vec2 lay = dropped.global_position();
    EXPECT_NEAR(pickups()[0].at("y").get<double>(), lay.y, 0.5);
    // A second game opened on the same data folder sees what is on disk, whereas pickups() asks
    // the running game.
    test::TestGame reader(dir.path());
    ASSERT_EQ(reader.game().saveloadmanager().get_saved_pickup_data(farm).size(), 1u);

    leave_and_enter();
    // The node is looked up afresh because the one dropped went with the old screen.
    auto* back = t.find(kind.node);
    ASSERT_NE(back, nullptr) << "back on the farm";
    EXPECT_LT(back->global_position().distance_to(lay), 0.5f) << "where it lay";
    EXPECT_EQ(kind.amount(*back), amount);
    t.seconds(2.0);
    EXPECT_LT(back->global_position().distance_to(lay), 1.0f) << "it lies still, no jump";

    // Taken just before collecting, so the check is on the gain and not on a total.
    const std::int64_t held = kind.held(*this);
    kind.collect(*back);
    EXPECT_EQ(kind.held(*this), held + amount);
    EXPECT_TRUE(pickups().empty()) << "collected, its record is gone with the same write";
    leave_and_enter();
    // A second visit shows that the collected pickup is not restored.
    EXPECT_EQ(t.find(kind.node), nullptr);
  }
}
