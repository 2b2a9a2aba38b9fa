/*
 * Checks how catalog entries, JSON files under an assets folder, become shared item definitions,
 * and what is printed when an entry is faulty. The fixture tests write small catalogs into a
 * temporary folder, load them by path through one registry and read the captured console. Loads
 * depend on what was written before them, since an animal is refused until the produce it names
 * can be loaded too. The last two tests leave the fixture: one runs the registry's own check over
 * the assets the game ships with, the other builds item definitions directly and counts the
 * signals they raise.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "CustomResourceScripts/PlacingAnimal.h"
#include "CustomResourceScripts/PlacingDecoration.h"
#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "CustomResourceScripts/PlacingPlants.h"
#include "CustomResourceScripts/ResourceRegistry.h"
#include "CustomResourceScripts/ResourcesProduce.h"
#include "TestGame.h"
#include "engine/core/Console.h"

using nlohmann::json;

namespace {

// A complete, valid produce entry. Tests change one field of it at a time, so the problem reported
// can only come from that change.
json produce(const std::string& name) {
  return {{"kind", "ResourcesProduce"},
          {"name", name},
          {"type", "Resources Food"},
          {"icon", "Produce/Egg.svg"},
          {"cost", 0},
          {"rarity", "Common"},
          {"description", "An egg."},
          {"producing_item_texture", "Produce/Egg.svg"},
          {"path", "Produce/Egg.svg"},
          {"sellingprice", 2},
          {"feedtype", ""},
          {"sizetype", "Normal Resourced"}};
}

// A complete animal entry that names two produce entries by load path. It loads only once both
// Catalog/Produce/Egg.json and Catalog/Produce/LargeEgg.json have been put in place.
json animal() {
  return {{"kind", "PlacingAnimal"},
          {"name", "Chicken"},
          {"type", "Coops Animal"},
          {"icon", "Animals/Chicken/Icon.svg"},
          {"cost", 300},
          {"rarity", "Rare"},
          {"description", "Clucks.\nLays eggs."},
          {"animaltexture", "Animals/Chicken/Icon.svg"},
          {"AnimatedSpriteIcon", "Animals/Chicken/Chicken.anim.json"},
          {"sellingprice", 150},
          {"subtype", "Chicken"},
          {"producing_normal_scene", "Catalog/Produce/Egg.json"},
          {"producing_large_scene", "Catalog/Produce/LargeEgg.json"},
          {"producing_item_texture", "Produce/Egg.svg"}};
}

// A catalog of its own in a temporary assets folder.
class Registry : public ::testing::Test {
 protected:
  // The registry takes the folder and the console, so both are declared before it: members are
  // built in the order of their declaration and destroyed in reverse.
  Registry() : registry(assets.path(), console) { console.set_capture(true); }

  void put(const std::string& load_path, const json& entry) { put_text(load_path, entry.dump()); }
  // Creates the folders on the way and overwrites a file already there, which lets a test change
  // an entry between two loads of the same path.
  void put_text(const std::string& load_path, const std::string& text) {
    const auto file = assets.path() / load_path;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the next load.
    std::ofstream(file) << text;
  }
  // The one line a faulty entry prints.
  std::string problem_of(const std::string& load_path) {
    // Earlier lines are dropped first, so the front line belongs to this load. If nothing was
    // printed the result is empty, and the caller's search for a message fails instead of reading
    // past the end.
    console.clear_captured();
    EXPECT_EQ(registry.load(load_path), nullptr);
    return console.captured().empty() ? "" : console.captured().front();
  }

  test::TempDir assets;
  engine::Console console;
  game::ResourceRegistry registry;
};

TEST_F(Registry, SharesOneInstancePerPathWhileHeld) {
  put("Catalog/Produce/Egg.json", produce("Egg"));
  put("Catalog/Produce/LargeEgg.json", produce("Large Egg"));
  put("Catalog/Animals/Chicken.json", animal());

  auto chicken = registry.load_as<game::PlacingAnimal>("Catalog/Animals/Chicken.json");
  ASSERT_NE(chicken, nullptr);
  EXPECT_EQ(chicken->resource_path, "Catalog/Animals/Chicken.json");
  EXPECT_EQ(chicken->rarity, "Rare");
  EXPECT_EQ(chicken->description, "Clucks.\nLays eggs.");
  EXPECT_EQ(chicken->quantity, 0);

  // A mark on the held object that is not in the file. It tells the shared instance apart from one
  // read afresh further down.
  chicken->quantity = 4;
  EXPECT_EQ(registry.load("Catalog/Animals/Chicken.json"), chicken);
  // A detour through "./" is another spelling of the same path and must not make a second
  // instance.
  EXPECT_EQ(registry.load("Catalog/./Animals/Chicken.json"), chicken);
  // The produce it names is the same object its own path gives.
  auto egg = registry.load_as<game::ResourcesProduce>("Catalog/Produce/Egg.json");
  EXPECT_EQ(chicken->producing_normal_scene, egg);
  EXPECT_EQ(chicken->producing_large_scene->name, "Large Egg");

  // Let go of every holder: the next load reads the file afresh.
  egg.reset();
  // The animal refers to the egg as well, so releasing the test's own egg pointer is not enough:
  // both have to go.
  chicken.reset();
  // 0 instead of the 4 set above shows that the registry itself did not keep the old object alive.
  EXPECT_EQ(registry.load_as<game::PlacingAnimal>("Catalog/Animals/Chicken.json")->quantity, 0);
}

TEST_F(Registry, PathsNamingNoEntryGiveNoneSilently) {
  put("Catalog/Produce/Egg.json", produce("Egg"));
  // A valid entry in the wrong place: "Produce/Egg.json" is refused for lying outside the catalog,
  // not because the file is missing or faulty.
  put_text("Produce/Egg.json", produce("Outside the catalog").dump());
  // The paths cover an empty one, a missing file, ways out of the catalog and plain folders.
  // "Catalog/../Produce/Egg.json" starts with the right folder but resolves to the file written
  // just above.
  for (const char* path : {"", "Catalog/Produce/Nothing.json", "../Catalog/Produce/Egg.json",
                           "Catalog/../Produce/Egg.json", "/Catalog/Produce/Egg.json",
                           "Produce/Egg.json", "Catalog/Produce", "Catalog"}) {
    EXPECT_EQ(registry.load(path), nullptr) << path;
  }
  // The file exists and is valid, yet its absolute path is no load path.
  const auto absolute = (assets.path() / "Catalog/Produce/Egg.json").string();
  EXPECT_EQ(registry.load(absolute), nullptr);
  // Nothing at all may have been printed over the nine loads, unlike for an entry that exists but
  // is faulty.
  EXPECT_TRUE(console.captured().empty());
}

TEST_F(Registry, FaultyEntriesNameTheFileAndTheField) {
  const std::string file = "Catalog/Produce/Egg.json";
  // One change to a valid entry and a part of the line it must print. Because null stands for
  // removal, a field that is present but holds null can't be written as a case.
  struct Case {
    std::string key;
    json value;  // null: remove the key
    std::string expected;
  };
  // Numbers are not converted: 2.5 and the text "2" are both refused as a cost. "quantity" is
  // refused although the loaded object has such a member, because it is not a field of the file.
  const std::vector<Case> cases = {
      {"cost", nullptr, "field \"cost\" is missing"},
      {"cost", 2.5, "field \"cost\" must be a whole number"},
      {"cost", "2", "field \"cost\" must be a whole number"},
      {"name", 3, "field \"name\" must be a text"},
      {"type", "Gold", "field \"type\" must be one of"},
      {"icon", "../../etc/passwd", "field \"icon\" must be a path inside the assets folder"},
      {"icon", "/etc/passwd", "field \"icon\" must be a path inside the assets folder"},
      {"sellprice", 3, "field \"sellprice\" is not a field of this kind"},
      {"quantity", 3, "field \"quantity\" is not a field of this kind"},
      {"kind", "Pumpkin", "field \"kind\" names no kind of definition"},
      {"kind", nullptr, "field \"kind\" must name the kind"},
  };
  for (const auto& c : cases) {
    // Built anew for each case, so that the faults do not pile up. The path stays the same, which
    // also shows that a failed load is not remembered.
    json entry = produce("Egg");
    if (c.value.is_null())
      entry.erase(c.key);
    else
      entry[c.key] = c.value;
    put(file, entry);
    const std::string line = problem_of(file);
    // rfind from position 0 can match only at the very start, so this asks whether the line begins
    // with the file's path.
    EXPECT_EQ(line.rfind(file + ": ", 0), 0u) << line;
    EXPECT_NE(line.find(c.expected), std::string::npos) << line;
  }
  // First a text that breaks off after the key, then valid JSON whose outermost value is an array:
  // the two are told apart in the message.
  put_text(file, "{\"kind\": ");
  EXPECT_NE(problem_of(file).find(file + ": not JSON"), std::string::npos);
  put_text(file, "[1, 2]");
  EXPECT_NE(problem_of(file).find("must hold one JSON object"), std::string::npos);
}

TEST_F(Registry, ReferencesMustLoadAndBeOfTheirKind) {
  put("Catalog/Produce/Egg.json", produce("Egg"));
  json chicken = animal();
  put("Catalog/Animals/Chicken.json", chicken);
  // Large egg missing.
  EXPECT_NE(problem_of("Catalog/Animals/Chicken.json")
                .find("field \"producing_large_scene\" names \"Catalog/Produce/LargeEgg.json\""),
            std::string::npos);

  // A reference to an entry of another kind.
  put("Catalog/Produce/LargeEgg.json", produce("Large Egg"));
  chicken["producing_large_scene"] = "Catalog/Animals/Chicken2.json";
  // Chicken2 is a valid animal whose own produce now exists, so the only thing wrong with the
  // reference is its kind.
  put("Catalog/Animals/Chicken2.json", animal());
  put("Catalog/Animals/Chicken.json", chicken);
  EXPECT_NE(problem_of("Catalog/Animals/Chicken.json").find("not a ResourcesProduce"),
            std::string::npos);

  // A cycle is refused rather than followed for ever.
  put_text("Catalog/Plants/Loop.json", R"({"kind": "PlacingPlants", "icon": "", "name": "Loop",
      "cost": 1, "type": "Vegetables", "rarity": "Common", "description": "",
      "planttexture": "", "path": "", "sellingprice": 1.5, "min_weight": 0, "max_weight": 0,
      "SPROUT": 1, "SEMI_SPROUT": 1, "LEAFSPROUT": 1, "SMALL_PLANT": 1, "MEDIUM_PLANT": 1,
      "MATURE_PLANT": 1, "sprout_texture": "", "semi_sprout_texture": "",
      "leaf_sprout_texture": "", "small_plant_texture": "", "medium_plant_texture": "",
      "mature_plant_texture": "", "tile_layer_index": 1, "terrain_set_index": 0, "fertboost": 0,
      "seedtype": "", "subtype": "", "cropsubtype": "",
      "harvested_item_scene": "Catalog/Plants/Loop.json", "harvested_item_texture": ""})");
  // The plant names its own file as its harvested item, the shortest cycle there can be.
  EXPECT_NE(problem_of("Catalog/Plants/Loop.json").find("refers back to itself"),
            std::string::npos);
}

TEST(ShippedCatalog, EveryEntryLoads) {
  engine::Console console;
  game::ResourceRegistry registry(SKYACRE_TEST_ASSETS, console);
  // An empty catalog would have no problems to report and the check below would pass without
  // having loaded anything.
  ASSERT_FALSE(registry.catalog_paths().empty());
  const auto problems = registry.check_catalog();
  // Each problem becomes a failure of its own, so one run lists them all.
  for (const auto& p : problems) ADD_FAILURE() << p;
}

TEST(UsedBlock, RaisesTheKindsNotificationForUsableTypesOnly) {
  int raised = 0;
  std::vector<engine::Connection> ties;
  std::vector<std::pair<std::unique_ptr<game::ItemDefinition>, bool>> cases;
  // The signal is connected while the item's own class is still known. Once moved into the list it
  // is only an ItemDefinition, on which used_block() is called.
  auto add = [&](auto item, const std::string& type, bool raises) {
    item->type = type;
    // Decided at compile time for each class: those with a used_placing signal are tied to it, the
    // others to used_planting.
    if constexpr (requires { item->used_placing; })
      ties.push_back(item->used_placing.connect([&raised] { ++raised; }));
    else
      ties.push_back(item->used_planting.connect([&raised] { ++raised; }));
    cases.emplace_back(std::move(item), raises);
  };
  add(std::make_unique<game::PlacingObjectTiles>(), "Pickaxe", true);
  add(std::make_unique<game::PlacingObjectTiles>(), "Wall Background", true);
  add(std::make_unique<game::PlacingObjectTiles>(), "", false);
  add(std::make_unique<game::PlacingAnimal>(), "Bugs", true);
  add(std::make_unique<game::PlacingDecoration>(), "Fences", true);
  add(std::make_unique<game::PlacingDecoration>(), "HammerRemove", false);
  add(std::make_unique<game::PlacingPlants>(), "Flowers", true);
  add(std::make_unique<game::PlacingPlants>(), "Plant Slasher", false);
  add(std::make_unique<game::PlacingPlants>(), "HarvestCrops", false);
  add(std::make_unique<game::ResourcesProduce>(), "Some Other", true);
  for (auto& [item, raises] : cases) {
    // Reset for each item, so that the count shows this item's signal raised exactly once or not
    // at all.
    raised = 0;
    item->used_block();
    EXPECT_EQ(raised, raises ? 1 : 0) << item->kind() << " " << item->type;
  }
  // A new object already has a usable type, which is why the empty type above is tested by setting
  // it.
  EXPECT_EQ(game::PlacingObjectTiles().type, "Mud Tiles");
}

}  // namespace
