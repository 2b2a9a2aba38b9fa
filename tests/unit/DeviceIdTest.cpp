/*
 * Checks that a device id is drawn from the random source on the first call, then read back from
 * its directory, and that a file holding something else is renamed before a new id is written. The
 * damaged inputs run in separate temporary directories with new consoles, so files and messages
 * from one input can't be counted for the next.
 */
#include <gtest/gtest.h>

#include <regex>

#include "TestGame.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DeviceId.h"

namespace {

TEST(DeviceIdTest, MadeOnceAtRandomThenReadBack) {
  test::TempDir dir;
  engine::Console console;
  console.set_capture(true);
  engine::Random random(7);
  const std::string id = engine::device_id(dir.path(), random, 100, console);
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{16}"))) << id;
  // Seed 8 would draw a different id, so an equal result must come from the stored file.
  engine::Random other(8);
  EXPECT_EQ(engine::device_id(dir.path(), other, 200, console), id);

  test::TempDir elsewhere;
  engine::Random again(8);
  EXPECT_NE(engine::device_id(elsewhere.path(), again, 100, console), id) << "another installation";
}

TEST(DeviceIdTest, ADamagedFileIsSetAsideAndReplaced) {
  // These include a short value, uppercase hex digits and 18 digits instead of 16.
  for (const std::string bad : {"", "12345", "0123456789ABCDEF", "0123456789abcdefff", "zz"}) {
    test::TempDir dir;
    engine::Console console;
    console.set_capture(true);
    const auto file = dir.path() / engine::device_id_file_name;
    ASSERT_TRUE(engine::write_file_atomic(file, bad));
    engine::Random random(7);
    const std::string id = engine::device_id(dir.path(), random, 100, console);
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{16}"))) << bad;
    EXPECT_EQ(engine::read_file(file).value_or(""), id + "\n") << bad;
    // Exactly one renamed copy must hold the old bytes; its suffix is the 100 passed above.
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.path().filename().string().rfind("device_id.damaged", 0) == 0) {
        ++aside;
        EXPECT_EQ(engine::read_file(e.path()).value_or("?"), bad);
      }
    EXPECT_EQ(aside, 1) << bad;
    EXPECT_EQ(console.captured(),
              std::vector<std::string>{"The file device_id held no device id; it is kept as "
                                       "device_id.damaged-100 and a new id is made."})
        << bad;
  }
}

}  // namespace
