#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CustomResourceScripts/PlacingAnimal.h"
#include "CustomResourceScripts/PlacingDecoration.h"
#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "CustomResourceScripts/PlacingPlants.h"
#include "CustomResourceScripts/ResourcesProduce.h"
#include "GameLevel/map_level.h"
#include "Music/IngameSoundFX.h"
#include "OthersFunction/InGameCoinWallet.h"
#include "TestGame.h"

namespace test {

// A bare screen with the farm interface, the level's sound player and its coin wallet, without
// a tile map: for the inventory, the wheel and the controls.
class InterfaceFixture : public ::testing::Test {
 protected:
  TempDir dir;
  TestGame t{dir.path()};

  // Builds the screen; a test may fill the store's lists first.
  void enter() {
    auto level = game::map_level::create_interface_only();
    t.tree().change_screen(std::move(level));
    t.frames(1);
  }
  game::IngameSoundFX& sound() { return *t.find<game::IngameSoundFX>("InGameSoundFX"); }
  bool heard(std::string_view file) {
    const bool yes = sound().current_sound() == file && sound().is_playing();
    sound().stop();
    return yes;
  }

  template <class T>
  static std::shared_ptr<T> item(std::string name, std::string type, std::int64_t quantity = 0) {
    auto i = std::make_shared<T>();
    i->name = std::move(name);
    i->type = std::move(type);
    i->quantity = quantity;
    return i;
  }
  static std::shared_ptr<game::PlacingPlants> crop(std::string name, std::int64_t grams,
                                                   double price = 0.0) {
    auto c = item<game::PlacingPlants>(std::move(name), "HarvestCrops");
    c->weight = grams;
    c->sellingprice = price;
    return c;
  }
};

}  // namespace test
