// The shipped item catalog as the game sees it through the registry.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CustomResourceScripts/PlacingAnimal.h"
#include "CustomResourceScripts/PlacingPlants.h"
#include "CustomResourceScripts/ResourceRegistry.h"
#include "engine/core/Console.h"

namespace {

TEST(ShippedCatalog, LoadingAnEntryAgainWhileItIsHeldGivesTheSameObject) {
  // The console has no other purpose here than to catch complaints: the last check expects that
  // nothing was captured.
  engine::Console console(nullptr);
  console.set_capture(true);
  game::ResourceRegistry registry(SKYACRE_TEST_ASSETS, console);
  const auto paths = registry.catalog_paths();
  ASSERT_FALSE(paths.empty());

  // Holds every entry until the end of the test, so each later load is compared with an object
  // still in use, not with one that might have been released and loaded again.
  std::vector<std::shared_ptr<game::ItemDefinition>> held;
  for (const auto& path : paths) {
    auto first = registry.load(path);
    ASSERT_NE(first, nullptr) << path;
    EXPECT_EQ(first->resource_path, path);
    EXPECT_EQ(registry.load(path), first) << path;
    held.push_back(std::move(first));
  }
  // Entries named by other entries are the very objects the shop and the inventory hold.
  for (const auto& d : held) {
    // The cast gives null for entries of other types, and a seed with no harvested item is skipped
    // because there is no path to load.
    if (const auto* seed = dynamic_cast<const game::PlacingPlants*>(d.get());
        seed && seed->harvested_item_scene) {
      EXPECT_EQ(registry.load(seed->harvested_item_scene->resource_path),
                seed->harvested_item_scene);
    }
    if (const auto* animal = dynamic_cast<const game::PlacingAnimal*>(d.get())) {
      // Stops the test here on null, since the next line reads through the pointer.
      ASSERT_NE(animal->producing_normal_scene, nullptr) << animal->resource_path;
      EXPECT_EQ(registry.load(animal->producing_normal_scene->resource_path),
                animal->producing_normal_scene);
    }
  }
  EXPECT_TRUE(console.captured().empty());
}

TEST(ShippedCatalog, PathsThatNameNoEntryOrLeaveTheAssetsFolderGiveNone) {
  engine::Console console(nullptr);
  console.set_capture(true);
  game::ResourceRegistry registry(SKYACRE_TEST_ASSETS, console);
  // Loading this path first shows that the entry exists, so the variants built from it below are
  // refused for their form and not for want of a file.
  const std::string real = "Catalog/Plants/CarrotSeed.json";
  ASSERT_NE(registry.load(real), nullptr);

  const auto absolute = (std::filesystem::path(SKYACRE_TEST_ASSETS) / real).string();
  // Some of these lead to a real file. "Catalog/Plants/../../" climbs back to the assets root, so
  // with the carrot seed's path behind it the whole resolves to the entry just loaded, and it must
  // still give none. The absolute path names that same file.
  for (const std::string& path : {
           std::string(),
           std::string("Catalog/Animals/Unicorn.json"),
           std::string("Catalog/Plants"),
           std::string("Plants/Carrot/Seed.svg"),
           std::string("../x"),
           std::string("../assets/") + real,
           std::string("Catalog/../../assets/") + real,
           std::string("Catalog/Plants/../../") + real,
           absolute,
           std::string("/etc/passwd"),
       }) {
    EXPECT_EQ(registry.load(path), nullptr) << path;
  }
  // A refused path is answered with null alone; no line goes to the console.
  EXPECT_TRUE(console.captured().empty());
}

}  // namespace
