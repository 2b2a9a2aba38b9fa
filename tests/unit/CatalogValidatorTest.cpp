/*
 * Runs the catalog validator over a temporary copy of the assets, first undamaged and then with
 * one fault at a time, and compares the problem lines it returns. The copy is made once and shared
 * by the whole suite, so each test has to leave it as it found it; Restore does this for single
 * files. A table-driven test edits JSON entries, and the remaining ones break pictures, remove a
 * tool's entry and add sound files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "CustomResourceScripts/CatalogValidator.h"
#include "MainMenu/AddFarmSlot.h"
#include "TestGame.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/Renderer.h"

using nlohmann::json;

namespace {

namespace fs = std::filesystem;

// A copy of the shipped pictures and catalog (not the sounds), which each case damages in one
// place and then puts back.
class CatalogValidatorTest : public ::testing::Test {
 protected:
  // GoogleTest calls this once before the first test of the suite, so the recursive copy is paid
  // for once and not per test.
  static void SetUpTestSuite() {
    assets_ = new test::TempDir();
    for (const auto& entry : fs::directory_iterator(SKYACRE_TEST_ASSETS)) {
      if (entry.path().filename() == "Music") continue;
      fs::copy(entry.path(), assets_->path() / entry.path().filename(),
               fs::copy_options::recursive);
    }
  }
  static void TearDownTestSuite() {
    // The pointer owns the folder and nothing else frees it. It is a pointer so that the folder is
    // made and dropped with the suite, not with the program's static objects.
    delete assets_;
    assets_ = nullptr;
  }

  static const fs::path& dir() { return assets_->path(); }

  // The catalog's and the levels' checks, and with `every_picture` every picture's load too.
  // A fresh renderer loads every picture afresh; cases that only edit the catalog share one.
  std::vector<std::string> validate(bool every_picture = false,
                                    engine::Renderer* shared = nullptr) {
    // Stays null when a shared renderer is passed. Held in a local, a fresh one lives until the
    // validator has returned its problems.
    const auto fresh = shared ? nullptr : engine::Renderer::create_headless(dir());
    game::CatalogValidator validator(dir(), shared ? *shared : *fresh);
    validator.check_catalog();
    // The levels come from the table in AddFarmSlot, so a map added there is checked here with no
    // change to this test.
    std::vector<std::string_view> levels;
    for (const auto& map : game::AddFarmSlot::maps) levels.emplace_back(map.level);
    validator.check_levels(levels);
    if (every_picture) validator.check_all_pictures();
    return validator.problems();
  }

  static test::TempDir* assets_;
};

test::TempDir* CatalogValidatorTest::assets_ = nullptr;

// Replaces the whole content of the file. Binary mode keeps line ends as they are, so text put
// back by Restore equals what was read.
void write(const fs::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Restores one file of the copy when the case ends, whatever it did to it.
class Restore final {
 public:
  explicit Restore(fs::path file) : file_(std::move(file)), text_(engine::read_file(file_)) {}
  ~Restore() {
    if (text_) {
      write(file_, *text_);
    } else {
      // There was no file when the guard was made, so one the test created is removed again.
      fs::remove(file_);
    }
  }
  // With two copies of a guard the file would be put back twice, the second time perhaps over a
  // later change.
  Restore(const Restore&) = delete;
  Restore& operator=(const Restore&) = delete;
  // Only for a file that could be read when the guard was made; otherwise there is no text to
  // refer to.
  const std::string& text() const { return *text_; }

 private:
  // Must stay declared before text_. Members are initialised in this order, and text_ is read
  // through file_ after the path has been moved out of the constructor's parameter.
  fs::path file_;
  std::optional<std::string> text_;
};

// Each problem becomes a failure of its own, so one run lists them all.
TEST_F(CatalogValidatorTest, TheShippedCatalogHasNoProblem) {
  for (const auto& line : validate(true)) ADD_FAILURE() << line;
}

// For each case, edits one JSON file, validates, and looks for one problem line that has both the
// right entry and the right words.
TEST_F(CatalogValidatorTest, EachFaultIsReportedOnTheEntryThatHasIt) {
  // The file edited and the entry blamed are separate because they can differ: removing an
  // animation from Cow.anim.json is reported on Cow.json, which uses it.
  struct Case {
    const char* file;
    std::function<void(json&)> edit;
    const char* entry;
    const char* expected;
  };
  // Some faults show up on another entry than the one edited. Renaming GoatMilk.json to "Milk" is
  // reported on Milk.json, and moving the mud tiles to terrain set 1 is reported on
  // CarrotSeed.json, whose layer no mud tile item makes any more.
  const std::vector<Case> cases = {
      {"Catalog/Plants/CornCrop.json", [](json& j) { j["min_weight"] = 900; },
       "Catalog/Plants/CornCrop.json", "min_weight 900 is above max_weight 500"},
      {"Catalog/Plants/CornSeed.json",
       [](json& j) { j["harvested_item_scene"] = "Catalog/Plants/WheatSeed.json"; },
       "Catalog/Plants/CornSeed.json", "is of type \"Vegetables\", not \"HarvestCrops\""},
      {"Catalog/Plants/CornSeed.json", [](json& j) { j["harvested_item_scene"] = ""; },
       "Catalog/Plants/CornSeed.json", "harvested_item_scene names no harvested crop"},
      {"Catalog/Plants/TomatoSeed.json", [](json& j) { j["medium_plant_texture"] = ""; },
       "Catalog/Plants/TomatoSeed.json", "medium_plant_texture names no picture"},
      {"Catalog/Plants/TomatoSeed.json", [](json& j) { j["SMALL_PLANT"] = -5; },
       "Catalog/Plants/TomatoSeed.json", "SMALL_PLANT lasts a negative time"},
      {"Catalog/Plants/GrapeCrop.json", [](json& j) { j["path"] = "Plants/Grape/Nothing.svg"; },
       "Catalog/Plants/GrapeCrop.json", "path picture \"Plants/Grape/Nothing.svg\" does not load"},
      {"Catalog/Feed/CoopsFeed.json", [](json& j) { j["feedtype"] = "Bugs Feed"; },
       "Catalog/Feed/CoopsFeed.json", "feedtype \"Bugs Feed\" is eaten by no animal"},
      {"Catalog/Feed/BarnsFeed.json", [](json& j) { j["feedtype"] = "Other Feed"; },
       "Catalog/Feed/BarnsFeed.json", "feedtype \"Other Feed\" is eaten by no animal"},
      {"Catalog/Produce/GoatMilk.json", [](json& j) { j["name"] = "Milk"; },
       "Catalog/Produce/Milk.json", "name \"Milk\" is also the name of"},
      {"Catalog/Animals/Pig.json", [](json& j) { j["producing_large_scene"] = ""; },
       "Catalog/Animals/Pig.json", "producing_large_scene names no produce"},
      {"Catalog/Animals/Pig.json", [](json& j) { j["subtype"] = ""; }, "Catalog/Animals/Pig.json",
       "subtype is empty"},
      {"Catalog/Animals/Sheep.json",
       [](json& j) { j["AnimatedSpriteIcon"] = "../Sheep.anim.json"; },
       "Catalog/Animals/Sheep.json", "AnimatedSpriteIcon"},
      {"Animals/Cow/Cow.anim.json", [](json& j) { j["animations"].erase(1); },
       "Catalog/Animals/Cow.json", "has no \"Walking\""},
      {"Animals/Goat/Goat.anim.json",
       [](json& j) { j["animations"][1]["frames"][2] = "Animals/Goat/Icon.svg"; },
       "Catalog/Animals/Goat.json", "frame \"Animals/Goat/Icon.svg\" is 64 x 64, unlike its first"},
      {"Decorations/LampPost/LampPost.anim.json",
       [](json& j) { j["animations"][1]["name"] = "DIM"; }, "Catalog/Decorations/LampPost.json",
       "has no \"OFF\""},
      {"Catalog/Decorations/WoodenFence.json", [](json& j) { j["AnimatedSpriteIcon"] = ""; },
       "Catalog/Decorations/WoodenFence.json", "AnimatedSpriteIcon names no animation set"},
      {"Catalog/Tiles/MudTiles.json", [](json& j) { j["terrain_index"] = -1; },
       "Catalog/Tiles/MudTiles.json", "must not be negative"},
      {"Catalog/Tiles/MudTiles.json", [](json& j) { j["terrain_index"] = 3; },
       "Catalog/Tiles/MudTiles.json", "terrain 3 of terrain set 0 is not in the tile set of"},
      {"Catalog/Tiles/WallBackground.json", [](json& j) { j["tile_layer_index"] = 2; },
       "Catalog/Tiles/WallBackground.json", "tile_layer_index 2 is not a layer of"},
      {"Catalog/Tiles/MudTiles.json", [](json& j) { j["terrain_set_index"] = 1; },
       "Catalog/Plants/CarrotSeed.json", "no mud tile item makes layer 1 of"},
      {"Catalog/Decorations/GardenBench.json", [](json& j) { j["tile_layer_index"] = 0; },
       "Catalog/Decorations/GardenBench.json", "no mud tile item makes layer 0 of"},
      {"Catalog/Tiles/MudTiles.json", [](json& j) { j["cost"] = "five"; },
       "Catalog/Tiles/MudTiles.json", "cost"},
  };
  // One renderer serves all the cases, which edit only JSON files and leave the pictures alone.
  const auto renderer = engine::Renderer::create_headless(dir());
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " -> " + c.expected);
    // Lives for one pass of the loop, so the file is whole again before the next case, also when
    // parsing or editing throws.
    const Restore restore(dir() / c.file);
    json j = json::parse(restore.text());
    c.edit(j);
    write(dir() / c.file, j.dump(2));
    const auto problems = validate(false, renderer.get());
    // rfind with position 0 matches only at the start of the line, so the entry must be the one
    // blamed and not merely mentioned. The expected words may stand anywhere after it.
    const bool found = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
      return p.rfind(std::string(c.entry) + ": ", 0) == 0 &&
             p.find(c.expected) != std::string::npos;
    });
    EXPECT_TRUE(found);
    if (!found)
      for (const auto& p : problems) ADD_FAILURE() << "reported instead: " << p;
  }
}

TEST_F(CatalogValidatorTest, PicturesThatDoNotLoadAreReportedWhereverTheyAre) {
  // Each guard has to be made before its write, or it would remember the damaged text.
  const Restore stage(dir() / "Plants/Corn/Stage3.svg");
  write(dir() / "Plants/Corn/Stage3.svg", "not a picture");
  const Restore loose(dir() / "Tools/Broken.png");
  write(dir() / "Tools/Broken.png", "not a picture either");
  // Needs the check of every picture and a fresh renderer. The corn stage is then expected twice,
  // once on the seed that uses it and once from the sweep over the pictures; Broken.png is
  // expected from the sweep alone.
  const auto problems = validate(true);
  for (const std::string_view expected :
       {"Catalog/Plants/CornSeed.json: small_plant_texture picture \"Plants/Corn/Stage3.svg\" "
        "does not load",
        "Plants/Corn/Stage3.svg: picture does not load",
        "Tools/Broken.png: picture does not load"}) {
    EXPECT_NE(std::find(problems.begin(), problems.end(), expected), problems.end()) << expected;
  }
}

TEST_F(CatalogValidatorTest, ARemovalToolMissingFromTheCatalogIsReported) {
  // Keeps the entry's text in memory, from which the removed file is written again at the end.
  const Restore pickaxe(dir() / "Catalog/Tiles/Pickaxe.json");
  fs::remove(dir() / "Catalog/Tiles/Pickaxe.json");
  const auto problems = validate();
  EXPECT_NE(std::find(problems.begin(), problems.end(),
                      "Catalog: no PlacingObjectTiles entry of type \"Pickaxe\""),
            problems.end());
}

TEST_F(CatalogValidatorTest, SoundsMustBeThereAndHoldSomething) {
  fs::create_directories(dir() / "Sounds");
  // Three bytes that are no playable sound are enough for no complaint; what counts here is that
  // the file is there and not empty.
  write(dir() / "Sounds/Good.mp3", "ID3");
  write(dir() / "Sounds/Empty.mp3", "");
  const auto renderer = engine::Renderer::create_headless(dir());
  game::CatalogValidator validator(dir(), *renderer);
  constexpr std::array<std::string_view, 4> sounds = {"Sounds/Good.mp3", "Sounds/Empty.mp3",
                                                      "Sounds/Missing.mp3", "../Sounds/Good.mp3"};
  validator.check_sounds(sounds);
  // Compares the full list, so the good sound must add no line and the others must come in the
  // order given. The path with ".." counts as missing although a file of that name lies in Sounds.
  EXPECT_EQ(validator.problems(), (std::vector<std::string>{
                                      "Sounds/Empty.mp3: sound file is empty",
                                      "Sounds/Missing.mp3: sound file is missing",
                                      "../Sounds/Good.mp3: sound file is missing",
                                  }));
  // No guard covers this folder, so it is removed by hand to leave the shared copy as it was.
  fs::remove_all(dir() / "Sounds");
}

}  // namespace
