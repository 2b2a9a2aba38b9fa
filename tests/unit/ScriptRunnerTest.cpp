/*
 * Runs short scripts through ScriptRunner against a real SceneTree and checks the taps, frame
 * counts, clock and error texts that result. Host stands between them: the runner reaches the
 * tree, console and clock through it and asks it to run frames, which it does at once in a loop
 * while counting them. Tokenizing is tested apart, as it needs no host.
 */
#include <gtest/gtest.h>

#include "engine/app/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

class Host final : public engine::ScriptHost {
 public:
  engine::SceneTree& tree() override { return tree_; }
  engine::Console& console() override { return console_; }
  void run_frames(long n) override {
    for (long i = 0; i < n; ++i) tree_.frame(1.0 / 60.0);
    frames += n;
  }
  // Reports success without writing an image.
  bool screenshot(const std::filesystem::path&) override { return true; }
  engine::FakeClock* fake_clock() override { return clock; }

  engine::SceneTree tree_;
  engine::Console console_;
  // Null means that the host has no fake clock, which makes the clock command fail.
  engine::FakeClock* clock = nullptr;
  long frames = 0;
};

TEST(ScriptRunner, TokenizesQuotesAndComments) {
  bool ok = true;
  // The raw string hands the backslashes to the tokenizer unchanged. Quotes keep spaces within one
  // token and are themselves removed.
  EXPECT_EQ(engine::ScriptRunner::tokenize(R"(expect-text "Farm A/Name" "say \"hi\"" # note)", ok),
            (std::vector<std::string>{"expect-text", "Farm A/Name", "say \"hi\""}));
  EXPECT_TRUE(ok);
  // Inside quotes a backslash with n becomes a line break, while a doubled backslash becomes one
  // backslash and leaves the n after it alone.
  EXPECT_EQ(engine::ScriptRunner::tokenize(R"(expect-text Text "one\ntwo \\n")", ok),
            (std::vector<std::string>{"expect-text", "Text", "one\ntwo \\n"}));
  // A # in the middle of a word is part of it; only one that begins a token starts a comment.
  EXPECT_EQ(engine::ScriptRunner::tokenize("tap 1 2#x", ok),
            (std::vector<std::string>{"tap", "1", "2#x"}));
  engine::ScriptRunner::tokenize("type \"open", ok);
  EXPECT_FALSE(ok);
}

TEST(ScriptRunner, TapsNodesByPathAndChecksTheirText) {
  Host host;
  auto& screen = host.tree_.root().add<engine::Node>("Screen");
  // Holds a button of the same name and comes first, so the lookup must pass over hidden nodes to
  // reach the visible one.
  auto& hidden = screen.add<engine::Node>("Hidden");
  hidden.add<engine::Button>("OkButton", "Hidden", engine::Rect{0, 0, 10, 10});
  hidden.hide();
  auto& panel = screen.add<engine::Node>("Panel A");
  auto& ok = panel.add<engine::Button>("OkButton", "Ok", engine::Rect{100, 100, 50, 50});
  panel.add<engine::Label>("Caption", "Two words", engine::Rect{0, 0, 10, 10});
  int presses = 0;
  auto c = ok.pressed.connect([&] { ++presses; });

  engine::ScriptRunner runner(host);
  EXPECT_TRUE(
      runner.run_text("tap-node OkButton\ntap-node \"Panel A/OkButton\" 5 5\n"
                      "expect-text Caption \"Two words\"\nexpect-no-node Hidden\nwait 0.5\n"))
      << runner.error();
  EXPECT_EQ(presses, 2);
  // The wait of 0.5 s makes 30 frames at 60 a second; the other 4 are run by the commands before
  // it.
  EXPECT_EQ(host.frames, 4 + 30);
}

TEST(ScriptRunner, StopsAtTheFirstFailureNamingItsLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"wait 1\nexpect-node Missing\ntap 1 1\n", "script:2: no visible node Missing"},
      {"\n# nothing\nfly 1 2\n", "script:3: unknown command fly"},
      {"tap one 2\n", "script:1: coordinates must be numbers"},
      {"clock +60\n", "script:1: clock needs --fake-clock"},
      {"expect-text Caption \"Other\"\n", "script:1: no visible node Caption"},
      {"wait -1\n", "script:1: wait needs a number that is not negative"},
      {"wait 1e300\n", "script:1: wait runs at most 1e9 frames"},
      {"frames 1e10\n", "script:1: frames runs at most 1e9 frames"},
  };
  for (const auto& c : cases) {
    Host host;
    engine::ScriptRunner runner(host);
    EXPECT_FALSE(runner.run_text(c.text));
    // Compares only the start of the message, so more text may follow it.
    EXPECT_EQ(runner.error().rfind(c.error, 0), 0u) << runner.error();
  }
}

TEST(ScriptRunner, ClockJumpsTheFakeClockOnly) {
  Host host;
  engine::FakeClock clock(1000.0);
  host.clock = &clock;
  engine::ScriptRunner runner(host);
  EXPECT_TRUE(runner.run_text("clock +3600\n")) << runner.error();
  EXPECT_DOUBLE_EQ(clock.unix_time(), 4600.0);
  // The jump moves the wall time from 1000 to 4600 but leaves the tick count where it was.
  EXPECT_EQ(clock.ticks_ms(), 0);
}

}  // namespace
