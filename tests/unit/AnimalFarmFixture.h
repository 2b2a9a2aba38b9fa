#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Animals/AnimalAbstract.h"
#include "CustomResourceScripts/PlacingAnimal.h"
#include "FlooredLevel.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "OthersFunction/AnimalsPlacing.h"
#include "OthersFunction/BlockTilesPlacing.h"
#include "TestGame.h"
#include "engine/core/Timer.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileMapData.h"

namespace test {

// A farm level on the Nature Field tile set with a ground of our own: a floor along row 40
// (its top at y = 1280) and a five-cell ledge on row 30 (x 128 to 288, its top at y = 960).
class AnimalFarm : public ::testing::Test {
 protected:
  static constexpr const char* farm = "farm-animals";
  static constexpr const char* chicken = "Catalog/Animals/Chicken.json";
  static constexpr int floor_row = 40;
  static constexpr int ledge_row = 30;
  static constexpr int ledge_first = 4;
  static constexpr int ledge_last = 8;
  static constexpr float floor_top = floor_row * 32.0f;
  static constexpr float ledge_top = ledge_row * 32.0f;

  void SetUp() override {
    t.game().get_global().farm_id = farm;
    enter();
  }

  void enter() {
    std::string error;
    auto data = floored_nature_field(floor_row, &error);
    ASSERT_TRUE(data) << error;
    const int tile = data->layers[0].cells.front().second;
    for (int x = ledge_first; x <= ledge_last; ++x)
      data->layers[0].cells.push_back({{x, ledge_row}, tile});
    t.tree().change_screen(game::map_level::create(*data, t.renderer()));
    t.frames(1);
  }

  game::FarmLevelContext& level() { return game::map_level::of(*t.tree().current_screen()); }
  game::AnimalsPlacing& placer() { return level().animals_placing(); }
  std::vector<game::AnimalAbstract*> animals() {
    std::vector<game::AnimalAbstract*> out;
    for (const auto& c : placer().children())
      if (auto* a = dynamic_cast<game::AnimalAbstract*>(c.get())) out.push_back(a);
    return out;
  }

  void point_at(engine::Vec2 p) {
    t.tree().dispatch_input(
        engine::InputEvent::make_pointer(engine::PointerEvent::Type::Motion, p));
  }
  // Pointer events delivered at once, between frames.
  void press(engine::Vec2 p) {
    t.tree().dispatch_input(
        engine::InputEvent::make_pointer(engine::PointerEvent::Type::Press, p, true));
  }
  void move(engine::Vec2 p) {
    t.tree().dispatch_input(
        engine::InputEvent::make_pointer(engine::PointerEvent::Type::Motion, p, true));
  }
  void release(engine::Vec2 p) {
    t.tree().dispatch_input(
        engine::InputEvent::make_pointer(engine::PointerEvent::Type::Release, p));
  }
  // A press on the animal held for `seconds` of the tick counter, with no frame in between.
  void hold(game::AnimalAbstract& animal, double seconds) {
    const engine::Vec2 at = animal.global_position();
    press(at);
    t.clock().advance(seconds);
    release(at);
  }

  std::shared_ptr<game::PlacingAnimal> definition(const std::string& path = chicken) {
    auto def = t.game().registry().load_as<game::PlacingAnimal>(path);
    EXPECT_TRUE(def) << path;
    if (def) def->quantity = 5;
    held_.push_back(def);
    return def;
  }
  // Places an animal of `def` at `at` through the placer, as a use of the animals slot does.
  game::AnimalAbstract& place(const std::shared_ptr<game::PlacingAnimal>& def, engine::Vec2 at) {
    point_at(at);
    const std::size_t before = animals().size();
    placer().place_animals(def);
    placer().animal_just_placed = false;
    EXPECT_EQ(animals().size(), before + 1) << "placed at " << at.x << ", " << at.y;
    return *animals().back();
  }
  game::AnimalAbstract& place(engine::Vec2 at) { return place(definition(), at); }
  // A free cell in the air over the floor, a new one at each call (a cell takes one animal a
  // visit).
  engine::Vec2 spot() {
    const int n = spots_++;
    return {48.0f + 64.0f * static_cast<float>(n % 9), 1150.0f - 64.0f * static_cast<float>(n / 9)};
  }
  // Lets it fall and land, with its wandering stopped so it stands still.
  void walk(game::AnimalAbstract& animal, float direction) {
    animal.wander_timer().stop();
    animal.direction.x = direction;
    animal.place_rays();
  }
  void settle(game::AnimalAbstract& animal) {
    animal.wander_timer().stop();
    animal.direction = {};
    for (int i = 0; i < 600 && !animal.on_ground(); ++i) t.frames(1);
    ASSERT_TRUE(animal.on_ground());
    t.frames(1);  // the step that makes its one landing save
    ASSERT_TRUE(animal.final_position_saved);
  }

  nlohmann::json records() { return t.game().saveloadmanager().get_saved_animal_data(farm); }
  nlohmann::json record_of(const game::AnimalAbstract& animal) {
    for (const auto& r : records())
      if (r.value("id", "") == animal.unique_id) return r;
    return nullptr;
  }

  TempDir dir;
  TestGame t{dir.path()};

 private:
  std::vector<std::shared_ptr<game::PlacingAnimal>> held_;
  int spots_ = 0;
};

}  // namespace test
