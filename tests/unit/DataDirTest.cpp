/*
 * Checks how the engine picks its data and cache folders from environment variables. Each test
 * points the variables at known values through one helper object, then calls the lookup, which is
 * expected to read the environment anew at each call. The variables belong to the whole process,
 * so tests that change them must not run side by side in threads.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "TestGame.h"
#include "engine/io/DataDir.h"

namespace {

// Sets environment variables for one test and puts back what was there.
class Environment final {
 public:
  ~Environment() {
    for (const auto& [name, value] : saved_) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
  }
  // A missing value unsets the variable, while "" sets it to an empty string; the tests need both,
  // since the lookups are expected to treat them alike.
  void set(const std::string& name, const std::optional<std::string>& value) {
    const char* old = std::getenv(name.c_str());
    // The old value is copied into a string first, because setenv may overwrite or move the memory
    // that getenv points to.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(DataDir, TheEnvironmentVariableWinsUnlessEmpty) {
  test::TempDir home;
  Environment env;
  env.set("HOME", home.path().string());
  env.set("SKYACRE_DATA_DIR", "/somewhere/else");
  env.set("XDG_DATA_HOME", std::nullopt);
  EXPECT_EQ(engine::default_data_dir(), std::filesystem::path("/somewhere/else"));

  // With the game's variable empty and XDG_DATA_HOME unset, HOME is the one source left.
  env.set("SKYACRE_DATA_DIR", "");
  const auto found = engine::default_data_dir();
  ASSERT_TRUE(found);
  EXPECT_EQ(std::filesystem::path(*found).lexically_normal(),
            (home.path() / ".local/share/skyacre/").lexically_normal());
}

TEST(DataDir, AnEmptyXdgDataHomeCountsAsUnset) {
  test::TempDir home;
  test::TempDir xdg;
  Environment env;
  env.set("HOME", home.path().string());
  env.set("SKYACRE_DATA_DIR", std::nullopt);
  env.set("XDG_DATA_HOME", xdg.path().string());
  EXPECT_EQ(engine::default_data_dir()->lexically_normal(),
            (xdg.path() / "skyacre/").lexically_normal());
  env.set("XDG_DATA_HOME", "");
  EXPECT_EQ(engine::default_data_dir()->lexically_normal(),
            (home.path() / ".local/share/skyacre/").lexically_normal());
}

// The game's own variable, then an absolute XDG folder, then the home folder; empty counts as
// unset.
TEST(DataDir, TheCacheFolderFollowsTheVariablesInTurn) {
  const struct {
    std::optional<std::string> own;
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::optional<std::filesystem::path> expected;
  } cases[] = {
      {"/own", "/xdg", "/home/a", "/own"},
      {"", "/xdg", "/home/a", "/xdg/skyacre"},
      {std::nullopt, "relative/xdg", "/home/a", "/home/a/.cache/skyacre"},
      {std::nullopt, "", "/home/a", "/home/a/.cache/skyacre"},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  // Each row sets all three variables, so nothing from the row before it reaches the lookup.
  Environment env;
  for (const auto& c : cases) {
    env.set("SKYACRE_CACHE_DIR", c.own);
    env.set("XDG_CACHE_HOME", c.xdg);
    env.set("HOME", c.home);
    EXPECT_EQ(engine::default_cache_dir(), c.expected)
        << c.own.value_or("-") << " " << c.xdg.value_or("-") << " " << c.home.value_or("-");
  }
}

}  // namespace
