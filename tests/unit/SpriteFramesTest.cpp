/*
 * Checks the parser that turns animation JSON into a set of named frame lists, and the cache that
 * loads such sets from files below an assets folder. A refused input gives an empty result and a
 * message in the caller's error string, so the refusals are told apart by a fragment of that
 * message. The cache test writes real files into a temporary folder and compares pointers to see
 * that one path yields one shared set.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TestGame.h"
#include "engine/render/SpriteFrames.h"

namespace {

TEST(SpriteFrames, KeepsTheAnimationsInTheirFileOrder) {
  std::string error;
  const auto set = engine::SpriteFrames::parse(R"({"animations": [
      {"name": "ON", "frames": ["Deco/On0.svg", "Deco/On1.svg"], "fps": 2.5, "loop": true},
      {"name": "OFF", "frames": ["Deco/Off0.svg"], "fps": 1, "loop": false}]})",
                                               error);
  // Fatal on failure, because the lines below dereference the set.
  ASSERT_TRUE(set) << error;
  ASSERT_EQ(set->animations().size(), 2u);
  EXPECT_EQ(set->animations()[0].name, "ON");
  // The first picture of the first animation: On0, as ON stands before OFF in the text.
  EXPECT_EQ(set->first_frame(), "Deco/On0.svg");
  const auto* off = set->find("OFF");
  ASSERT_NE(off, nullptr);
  EXPECT_EQ(off->frames, std::vector<std::string>{"Deco/Off0.svg"});
  EXPECT_DOUBLE_EQ(off->fps, 1.0);
  EXPECT_FALSE(off->loop);
  // An unknown name gives null, not some other animation to fall back on.
  EXPECT_EQ(set->find("Walking"), nullptr);
}

TEST(SpriteFrames, RefusesTextThatIsNoAnimationSet) {
  // Wraps the given fields in a set of one animation that already has its name, so a row varies
  // only the rest: anim("X") gives {"animations": [{"name": "Idle", X}]}.
  const auto anim = [](const std::string& fields) {
    return R"({"animations": [{"name": "Idle", )" + fields + "}]}";
  };
  // Complete and valid fields, so in the rows that use them the extra key or the repeated name is
  // the only thing to refuse.
  const std::string good = R"("frames": ["A/Idle0.svg"], "fps": 4, "loop": true)";
  const struct {
    std::string text;
    const char* why;
  } cases[] = {
      {"", "not JSON"},
      {"[]", "one key"},
      {R"({"animations": {}})", "one key"},
      {R"({"animations": [], "extra": 1})", "one key"},
      {R"({"animations": [7]})", "not an object"},
      {R"({"animations": [{"frames": ["A.svg"], "fps": 4, "loop": true}]})", "\"name\""},
      {anim(R"("frames": [], "fps": 4, "loop": true)"), "\"frames\""},
      {anim(R"("frames": ["../A.svg"], "fps": 4, "loop": true)"), "inside the assets folder"},
      {anim(R"("frames": ["/A.svg"], "fps": 4, "loop": true)"), "inside the assets folder"},
      {anim(R"("frames": [3], "fps": 4, "loop": true)"), "inside the assets folder"},
      {anim(R"("frames": ["A.svg"], "fps": 0, "loop": true)"), "\"fps\""},
      {anim(R"("frames": ["A.svg"], "fps": "4", "loop": true)"), "\"fps\""},
      {anim(R"("frames": ["A.svg"], "fps": 4, "loop": 1)"), "\"loop\""},
      {anim(R"("frames": ["A.svg"], "fps": 4)"), "\"loop\""},
      {anim(good + R"(, "speed": 2)"), "unknown key \"speed\""},
      {R"({"animations": [{"name": "Idle", )" + good + R"(}, {"name": "Idle", )" + good + "}]}",
       "named twice"},
  };
  for (const auto& c : cases) {
    // Fresh for each row, so a message from an earlier row cannot satisfy the search below.
    std::string error;
    EXPECT_FALSE(engine::SpriteFrames::parse(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.why), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(SpriteFramesCache, SharesOneSetPerPathAndRefusesPathsOutsideTheAssets) {
  test::TempDir assets;
  std::ofstream(assets.path() / "Cow.anim.json")
      << R"({"animations": [{"name": "Idle", "frames": ["Cow0.svg"], "fps": 2, "loop": true}]})";
  // This file exists but its text does not parse, which is a different failure from the missing
  // file below.
  std::ofstream(assets.path() / "Broken.anim.json") << "{";
  engine::SpriteFramesCache cache(assets.path());

  std::string error;
  const auto cow = cache.get("Cow.anim.json", &error);
  ASSERT_NE(cow, nullptr) << error;
  EXPECT_TRUE(error.empty());
  // Compares the pointers, not the contents: the second request must hand back the very same set.
  EXPECT_EQ(cache.get("Cow.anim.json"), cow);

  for (const char* path : {"Broken.anim.json", "Missing.anim.json", "../Cow.anim.json", ""}) {
    EXPECT_EQ(cache.get(path, &error), nullptr) << path;
    EXPECT_FALSE(error.empty()) << path;
  }
  // This names the file that loaded above, so the refusal is due to the form of the path and not
  // to a missing file.
  const auto absolute = (assets.path() / "Cow.anim.json").string();
  EXPECT_EQ(cache.get(absolute), nullptr);
}

}  // namespace
