#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/ui/Control.h"

using engine::InputEvent;
using engine::Node;
using engine::NodeHandle;
using engine::PointerEvent;
using engine::SceneTree;
using engine::Timer;

namespace {

// Records its hooks into a shared log.
class Probe : public Node {
 public:
  Probe(std::string name, std::vector<std::string>& log) : Node(std::move(name)), log_(log) {}
  void ready() override { log_.push_back("ready " + name()); }
  void exit_tree() override { log_.push_back("exit " + name()); }
  void process(double) override { log_.push_back("process " + name()); }
  void physics_process(double) override { log_.push_back("physics " + name()); }

 private:
  std::vector<std::string>& log_;
};

class Box : public engine::Control {
 public:
  Box(std::string name, engine::Rect rect, bool take, std::vector<std::string>& log)
      : Control(std::move(name)), rect_(rect), take_(take), log_(log) {}
  bool has_point(engine::Vec2 p) const override { return rect_.contains(p); }
  bool gui_input(const InputEvent& e) override {
    if (e.kind == InputEvent::Kind::Pointer) log_.push_back("gui " + name());
    return take_;
  }

 private:
  engine::Rect rect_;
  bool take_;
  std::vector<std::string>& log_;
};

class Floor : public Node {
 public:
  explicit Floor(std::vector<std::string>& log) : Node("Floor"), log_(log) {
    set_process_unhandled_input(true);
  }
  bool unhandled_input(const InputEvent&) override {
    log_.push_back("unhandled");
    return true;
  }

 private:
  std::vector<std::string>& log_;
};

}  // namespace

TEST(SceneTree, ReadyRunsChildrenFirstAndFrameFollowsItsOrder) {
  std::vector<std::string> log;
  SceneTree tree;
  auto screen = std::make_unique<Probe>("screen", log);
  screen->add<Probe>("child", log);
  tree.change_screen(std::move(screen));
  EXPECT_EQ(log, (std::vector<std::string>{"ready child", "ready screen"}));

  log.clear();
  tree.frame(1.0 / 60.0);
  EXPECT_EQ(log, (std::vector<std::string>{"physics screen", "physics child", "process screen",
                                           "process child"}));
}

TEST(SceneTree, FixedStepsCatchUpButStopAfterAStall) {
  std::vector<std::string> log;
  SceneTree tree;
  tree.change_screen(std::make_unique<Probe>("s", log));
  int steps = 0;
  auto c = tree.physics_stepped.connect([&](double) { ++steps; });
  tree.frame(3.0 / 60.0 + 1e-9);
  EXPECT_EQ(steps, 3);
  steps = 0;
  tree.frame(10.0);  // a stall: capped, and the backlog is dropped
  EXPECT_EQ(steps, SceneTree::max_catch_up_steps);
  steps = 0;
  tree.frame(1.0 / 60.0 + 1e-9);
  EXPECT_EQ(steps, 1);
}

TEST(SceneTree, QueueFreeWaitsForTheEndOfTheFrameAndHandlesNotice) {
  std::vector<std::string> log;
  SceneTree tree;
  auto& screen = static_cast<Probe&>(tree.root().add_child(std::make_unique<Probe>("s", log)));
  auto& doomed = screen.add<Probe>("doomed", log);
  doomed.add_to_group("things");
  NodeHandle<Node> handle(&doomed);
  EXPECT_EQ(tree.group("things").size(), 1u);

  doomed.queue_free();
  EXPECT_TRUE(handle);
  log.clear();
  tree.frame(0.001);
  EXPECT_FALSE(handle);
  EXPECT_TRUE(tree.group("things").empty());
  EXPECT_EQ(log, (std::vector<std::string>{"process s", "exit doomed"}));
}

TEST(SceneTree, ScreenChangeDropsTheOldScreenWholeAtTheEndOfTheFrame) {
  std::vector<std::string> log;
  SceneTree tree;
  tree.change_screen(std::make_unique<Probe>("first", log));
  NodeHandle<Node> first(tree.current_screen());
  tree.change_screen(std::make_unique<Probe>("second", log));
  EXPECT_TRUE(first);
  log.clear();
  tree.frame(0.001);
  EXPECT_FALSE(first);
  EXPECT_EQ(tree.current_screen()->name(), "second");
  EXPECT_EQ(log, (std::vector<std::string>{"process first", "exit first", "ready second"}));
}

TEST(SceneTree, TimersAndWaitsStopWithTheirOwner) {
  std::vector<std::string> log;
  SceneTree tree;
  auto& screen = tree.root().add<Node>("s");
  auto& timer = screen.add<Timer>("t", 0.5, false);
  int ticks = 0;
  auto c = timer.timeout.connect([&] { ++ticks; });
  timer.start();
  auto& owner = screen.add<Node>("owner");
  int waited = 0;
  int orphaned = 0;
  tree.after(0.3, [&] { ++waited; });
  tree.after(
      0.3, [&] { ++orphaned; }, &owner);
  owner.queue_free();
  for (int i = 0; i < 70; ++i) tree.frame(1.0 / 60.0);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(waited, 1);
  EXPECT_EQ(orphaned, 0);
  timer.queue_free();
  for (int i = 0; i < 60; ++i) tree.frame(1.0 / 60.0);
  EXPECT_EQ(ticks, 2);
}

TEST(SceneTree, PointerGoesToTheFrontMostControlThenToUnhandledListeners) {
  std::vector<std::string> log;
  SceneTree tree;
  auto& screen = tree.root().add<Node>("s");
  screen.add<Floor>(log);
  screen.add<Box>("back", engine::Rect{0, 0, 100, 100}, true, log);
  screen.add<Box>("glass", engine::Rect{0, 0, 100, 100}, false, log);  // lets events through
  auto& front = screen.add<Box>("front", engine::Rect{50, 50, 100, 100}, true, log);

  tree.dispatch_input(InputEvent::make_pointer(PointerEvent::Type::Press, {60, 60}));
  tree.dispatch_input(InputEvent::make_pointer(PointerEvent::Type::Release, {10, 10}));
  EXPECT_EQ(log, (std::vector<std::string>{"gui front", "gui front"}));  // the press captures

  log.clear();
  tree.dispatch_input(InputEvent::make_pointer(PointerEvent::Type::Press, {10, 10}));
  EXPECT_EQ(log, (std::vector<std::string>{"gui glass", "gui back"}));

  log.clear();
  front.hide();
  tree.dispatch_input(InputEvent::make_pointer(PointerEvent::Type::Press, {300, 300}));
  EXPECT_EQ(log, (std::vector<std::string>{"unhandled"}));
}

TEST(SceneTree, ScrollGoesToTheFrontMostControlOrItsAncestorsOnly) {
  // Takes scroll events only, logging them.
  class Scroller : public engine::Control {
   public:
    Scroller(std::string name, engine::Rect rect, bool takes, std::vector<std::string>& log)
        : Control(std::move(name)), rect_(rect), takes_(takes), log_(log) {}
    bool has_point(engine::Vec2 p) const override { return rect_.contains(p); }
    bool stops_pointer() const override { return true; }
    bool gui_input(const InputEvent& e) override {
      if (e.kind != InputEvent::Kind::Scroll) return false;
      log_.push_back(name());
      return takes_;
    }

   private:
    engine::Rect rect_;
    bool takes_;
    std::vector<std::string>& log_;
  };

  std::vector<std::string> log;
  SceneTree tree;
  auto& screen = tree.root().add<Node>("s");
  auto& list = screen.add<Scroller>("list", engine::Rect{0, 0, 100, 100}, true, log);
  list.add<Scroller>("cell", engine::Rect{10, 10, 20, 20}, false, log);
  auto& dialog = screen.add<Scroller>("dialog", engine::Rect{50, 50, 100, 100}, false, log);

  tree.dispatch_input(InputEvent::make_scroll({15, 15}, 30));
  EXPECT_EQ(log, (std::vector<std::string>{"cell", "list"}));

  log.clear();
  tree.dispatch_input(InputEvent::make_scroll({60, 60}, 30));  // over the dialog: the list stays
  EXPECT_EQ(log, (std::vector<std::string>{"dialog"}));

  log.clear();
  dialog.hide();
  tree.dispatch_input(InputEvent::make_scroll({60, 60}, 30));
  EXPECT_EQ(log, (std::vector<std::string>{"list"}));
}
