#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameLevel/map_level.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "MainMenu/MainMenu.h"
#include "TestGame.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/PictureStore.h"

namespace {

namespace fs = std::filesystem;
using engine::Picture;
using engine::PictureKey;
using engine::PictureStore;

bool same(const Picture& a, const Picture& b) {
  return a.width == b.width && a.height == b.height && a.opaque == b.opaque && a.pixels == b.pixels;
}

// The one picture file in a cache folder.
fs::path only_file(const fs::path& dir) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path());
  EXPECT_EQ(files.size(), 1u) << dir;
  return files.empty() ? fs::path{} : files.front();
}

ino_t inode_of(const fs::path& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

Picture made(const PictureStore& store, const PictureKey& key) {
  std::string error;
  auto p = store.make(key, error);
  EXPECT_TRUE(p) << key.path << ": " << error;
  return p ? std::move(*p) : Picture{};
}

std::string with_byte_flipped(std::string bytes, std::size_t at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
  return bytes;
}

}  // namespace

// A cached picture is exactly what rasterising gives, for an SVG at its size, an SVG at a size
// asked and a PNG; a damaged copy is never believed: the picture comes out right and the copy is
// written whole again.
TEST(PictureCache, CopiesGiveTheRasterisedPixelsAndDamagedOnesAreMadeAnew) {
  const PictureStore fresh(SKYACRE_TEST_ASSETS, std::nullopt);
  const PictureKey keys[] = {{"UI/Icons/Coin.svg", 0, 0},
                             {"UI/Icons/Coin.svg", 52, 40},
                             {"GUI/Assets/SeedTabIcon.png", 0, 0}};
  for (const PictureKey& key : keys) {
    SCOPED_TRACE(key.path + " " + std::to_string(key.width));
    test::TempDir dir;
    PictureStore store(SKYACRE_TEST_ASSETS, dir.path());
    const Picture expected = made(fresh, key);
    EXPECT_TRUE(same(made(store, key), expected));
    store.cache()->flush();
    const fs::path file = only_file(dir.path());
    const std::string good = engine::read_file(file).value_or("");
    ASSERT_EQ(good.size(), 64 + expected.pixels.size());

    const auto inode = inode_of(file);
    EXPECT_TRUE(same(made(store, key), expected));
    store.cache()->flush();
    EXPECT_EQ(inode_of(file), inode) << "a sound copy is read, not made again";

    const struct {
      const char* what;
      std::string bytes;
    } damage[] = {
        {"empty", ""},
        {"cut to its header", good.substr(0, 64)},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"one byte long", good + "x"},
        {"a pixel changed", with_byte_flipped(good, good.size() - 2)},
        {"another magic", with_byte_flipped(good, 0)},
        {"another version", with_byte_flipped(good, 8)},
        {"another width", with_byte_flipped(good, 12)},
        {"the opaque flag turned", with_byte_flipped(good, 20)},
        {"another key", with_byte_flipped(good, 40)},
    };
    for (const auto& d : damage) {
      ASSERT_TRUE(engine::write_file_atomic(file, d.bytes));
      EXPECT_TRUE(same(made(store, key), expected)) << d.what;
      store.cache()->flush();
      EXPECT_EQ(engine::read_file(file), good) << d.what << ": the copy is written whole again";
    }
  }
}

// The copy is keyed by the file's bytes: an edited picture is rasterised anew.
TEST(PictureCache, AnEditedPictureIsNotTakenFromTheCopyOfItsOldBytes) {
  test::TempDir assets;
  test::TempDir cache;
  const PictureKey key{"Dot.svg", 0, 0};
  const auto write_dot = [&](const char* colour) {
    ASSERT_TRUE(engine::write_file_atomic(
        assets.path() / key.path,
        std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)") +
            R"(<rect width="8" height="8" fill=")" + colour + R"("/></svg>)"));
  };
  const PictureStore fresh(assets.path(), std::nullopt);
  PictureStore store(assets.path(), cache.path());
  write_dot("#ff0000");
  const Picture red = made(store, key);
  store.cache()->flush();
  write_dot("#0000ff");
  const Picture blue = made(store, key);
  EXPECT_FALSE(same(red, blue));
  EXPECT_TRUE(same(blue, made(fresh, key)));
}

// A cache folder that cannot be made costs only the copies: every picture is still made.
TEST(PictureCache, AFolderThatCannotBeWrittenStillGivesEveryPicture) {
  test::TempDir dir;
  const fs::path not_a_folder = dir.path() / "taken";
  ASSERT_TRUE(engine::write_file_atomic(not_a_folder, "a file where the cache would go"));
  PictureStore store(SKYACRE_TEST_ASSETS, not_a_folder / "pictures");
  const PictureKey key{"UI/Icons/Coin.svg", 0, 0};
  const Picture first = made(store, key);
  store.cache()->flush();
  EXPECT_TRUE(same(made(store, key), first));
  EXPECT_TRUE(same(first, made(PictureStore(SKYACRE_TEST_ASSETS, std::nullopt), key)));
}

namespace {

constexpr const char* nature_field = "GameLevel/Levels/NatureField.tmj";

// A whole run as a player makes it: the splash, the menu, the farm list and one farm entered,
// with pictures kept in `cache`. Returns the renderer's count of pictures it made on the main
// loop, after the splash's first frame and once the farm has run a second.
struct RunCounts {
  long after_splash = 0;
  long after_farm = 0;
};

RunCounts play_to_a_farm(const fs::path& data, const fs::path& cache) {
  test::TestGame t(data, test::default_start_time, "clear", cache);
  t.game().saveloadmanager().edit_unsaved([](nlohmann::json& save) {
    auto& farms = save["farms"];
    if (farms.empty())
      farms.push_back({{"farm_id", "a"},
                       {"farm_name", "Farm"},
                       {"farm_specific_data", nlohmann::json::object()},
                       {"selected_map_path", nature_field},
                       {"create_time", "2026-05-29"}});
  });
  t.game().start();
  t.frames(1);
  RunCounts counts{.after_splash = t.renderer().pictures_made_here()};
  for (int i = 0; i < 600 && !dynamic_cast<game::MainMenu*>(t.tree().current_screen()); ++i)
    t.frames(1);
  t.tap_node("StartButton");
  t.tap_node("EnterButton");
  for (int i = 0; i < 600 && !dynamic_cast<game::map_level*>(t.tree().current_screen()); ++i)
    t.frames(1);
  EXPECT_NE(dynamic_cast<game::map_level*>(t.tree().current_screen()), nullptr);
  t.seconds(1.0);
  counts.after_farm = t.renderer().pictures_made_here();
  return counts;
}

}  // namespace

// What the menu and a farm showed in one run is made on workers in the next (the splash's and
// the loading panel's): neither rasterises nor reads a picture on the main loop.
TEST(PicturesAhead, TheMenuAndAnEnteredFarmMakeNoPictureOnTheMainLoop) {
  test::TempDir data;
  test::TempDir cache;
  const RunCounts first = play_to_a_farm(data.path(), cache.path());
  EXPECT_GT(first.after_farm, first.after_splash) << "the first run has nothing made ahead";
  const RunCounts second = play_to_a_farm(data.path(), cache.path());
  EXPECT_GT(second.after_splash, 0) << "the splash reads its own pictures";
  EXPECT_EQ(second.after_farm, second.after_splash);
}

// A damaged list of a screen's pictures costs only the head start: the screen shows, and the
// list is written anew. A path out of the assets or an absurd size in it makes nothing.
TEST(PicturesAhead, ADamagedListIsPassedOverAndWrittenAnew) {
  const std::string damaged[] = {
      "",
      "{not json",
      R"({"version": 99, "pictures": [["UI/Menu/Title.svg", 0, 0]]})",
      R"({"version": 1, "pictures": [["../../../etc/passwd", 0, 0], ["UI/Menu/Sky.svg", 100000,
          100000], ["UI/Menu/Sky.svg", -1, 5], [7, 0, 0], "UI/Icons/Coin.svg"]})",
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    test::TempDir data;
    test::TempDir cache;
    const fs::path list = cache.path() / "screens" / "MainMenu.json";
    fs::create_directories(list.parent_path());
    ASSERT_TRUE(engine::write_file_atomic(list, text));
    {
      test::TestGame t(data.path(), test::default_start_time, "clear", cache.path());
      t.game().start();
      t.seconds(3.0);
      EXPECT_NE(dynamic_cast<game::MainMenu*>(t.tree().current_screen()), nullptr);
    }
    const auto written =
        nlohmann::json::parse(engine::read_file(list).value_or(""), nullptr, false);
    ASSERT_TRUE(written.is_object());
    EXPECT_EQ(written["version"], 1);
    const std::string kept = written["pictures"].dump();
    EXPECT_NE(kept.find("UI/Menu/Title.svg"), std::string::npos);
    EXPECT_EQ(kept.find("100000"), std::string::npos);
  }
}
