/*
 * Drives a SceneTree by hand, one frame call at a time with a chosen delta, and checks what its
 * nodes were told and in what order. The node classes append a line to a shared vector of strings
 * in their hooks, so an expected log states both that a call came and where it fell among the
 * others; tests clear it before the step they look at. A frame delivers input, then runs physics
 * steps, processing and waits, and at its end frees queued nodes and changes screens. A screen can
 * also be held, made ready beside the current one until it is promoted or dropped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/render/Renderer.h"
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
  // Held by reference, so the log must outlive the tree: nodes still write "exit" lines while the
  // tree is destroyed. The tests therefore declare the log before the tree.
  std::vector<std::string>& log_;
};

// A rectangular control whose answer to input is fixed at construction: with take false it sees an
// event and lets it go on to what lies behind.
class Box : public engine::Control {
 public:
  Box(std::string name, engine::Rect rect, bool take, std::vector<std::string>& log)
      : Control(std::move(name)), rect_(rect), take_(take), log_(log) {}
  bool has_point(engine::Vec2 p) const override { return rect_.contains(p); }
  bool gui_input(const InputEvent& e) override {
    // Only pointer events are logged, but take_ answers for every kind of event.
    if (e.kind == InputEvent::Kind::Pointer) log_.push_back("gui " + name());
    return take_;
  }

 private:
  engine::Rect rect_;
  bool take_;
  std::vector<std::string>& log_;
};

// Listens for input that no control took, and ends its journey by returning true.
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

// Ready runs from the leaves up, so a parent can rely on its children, while physics and process
// run from the parent down. The physics pass covers the whole tree before the first process call.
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
  auto c = tree.on_physics_step(*tree.current_screen(), [&](double) { ++steps; });
  // The extra nanosecond keeps rounding from leaving the sum just short of three whole steps,
  // which would run only two.
  tree.frame(3.0 / 60.0 + 1e-9);
  EXPECT_EQ(steps, 3);
  steps = 0;
  tree.frame(10.0);  // a stall: capped, and the backlog is dropped
  EXPECT_EQ(steps, SceneTree::max_catch_up_steps);
  steps = 0;
  // A single step here shows that the rest of the ten seconds was not saved up; a kept backlog
  // would run the maximum again.
  tree.frame(1.0 / 60.0 + 1e-9);
  EXPECT_EQ(steps, 1);
}

// A queued node stays alive, so its handle still holds, until the frame ends, yet it is no longer
// processed: the log has "process s" but no "process doomed". The frame of 0.001 s is shorter than
// a physics step, which keeps physics lines out of the log.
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

// The first change, with no screen to replace, takes effect at once. The second waits for the
// frame's end, so the old screen is processed once more and exits before the new one becomes
// ready; the new one is not processed in that frame.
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
  // The owner is freed at the end of the first frame, well before 0.3 s have passed, so the wait
  // tied to it must not fire.
  owner.queue_free();
  // 70 frames make about 1.17 s: the repeating 0.5 s timer fires near 0.5 and 1.0, and the wait of
  // 0.3 s once.
  for (int i = 0; i < 70; ++i) tree.frame(1.0 / 60.0);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(waited, 1);
  EXPECT_EQ(orphaned, 0);
  timer.queue_free();
  // Another second would bring ticks near 1.5 and 2.0 if the freed timer still ran.
  for (int i = 0; i < 60; ++i) tree.frame(1.0 / 60.0);
  EXPECT_EQ(ticks, 2);
}

// A held screen's part: everything of the frame that can reach a node, logged.
class HeldPart : public Probe {
 public:
  explicit HeldPart(std::vector<std::string>& log) : Probe("part", log), log_(log) {
    add_to_group("parts");
    // One frame long and started by itself, so the clock would show up in the log on the very
    // first frame that reached it.
    auto& timer = add<Timer>("clock", 1.0 / 60.0, false);
    timer.set_autostart(true);
    tick_ = timer.timeout.connect([this] { log_.push_back("timer"); });
    add<Box>("pad", engine::Rect{0, 0, 100, 100}, true, log);
  }
  // These registrations need tree(), so they are made here and not in the constructor, where the
  // node is not yet in a tree. Each is tied to this node, which lets the tree forget them when the
  // node goes; their callbacks use this.
  void ready() override {
    Probe::ready();
    tree()->after(
        0.0, [this] { log_.push_back("wait"); }, this);
    tree()->when_shown(*this, [this] { log_.push_back("shown"); });
    step_ = tree()->on_physics_step(*this, [this](double) { log_.push_back("step"); });
  }

 private:
  // A second reference to the same log, since the one in Probe is private.
  std::vector<std::string>& log_;
  engine::Connection tick_;
  engine::Connection step_;
};

std::vector<std::string> names(const std::vector<Node*>& nodes) {
  std::vector<std::string> out;
  for (const Node* n : nodes) out.push_back(n->name());
  return out;
}

TEST(SceneTree, AHeldScreenIsReadyButUntouchedByTheFrameUntilItIsPromotedWhole) {
  std::vector<std::string> log;
  SceneTree tree;
  tree.change_screen(std::make_unique<Node>("menu"));
  auto level = std::make_unique<Probe>("level", log);
  level->add<HeldPart>(log);
  std::vector<std::string> entering;
  // Counts entries: the signal fires when the screen is held and must not fire again when it is
  // promoted.
  auto tie = tree.screen_entering.connect([&](Node& s) { entering.push_back(s.name()); });
  tree.hold_screen(std::move(level));
  EXPECT_EQ(entering, (std::vector<std::string>{"level"}));
  // Holding makes the screen ready at once, children first, without a frame.
  EXPECT_EQ(log, (std::vector<std::string>{"ready part", "ready level"}));
  ASSERT_NE(tree.held_screen(), nullptr);
  NodeHandle<Node> part(tree.held_screen()->find("part"));
  ASSERT_TRUE(part);
  EXPECT_TRUE(part->is_inside_tree());

  // Held: not processed, stepped, timed, waited for, drawn, hit or found.
  log.clear();
  // The point lies inside the held pad, which would take the press if it could be hit.
  tree.push_input(InputEvent::make_pointer(PointerEvent::Type::Press, {10, 10}));
  // Each frame is long enough for a physics step and a tick of the clock, so silence means the
  // held screen was skipped and not that too little time passed.
  for (int i = 0; i < 3; ++i) tree.frame(1.0 / 60.0 + 1e-9);
  EXPECT_EQ(log, std::vector<std::string>{});
  EXPECT_EQ(tree.current_screen()->name(), "menu");
  EXPECT_EQ(tree.find("part"), nullptr);
  EXPECT_TRUE(tree.group("parts").empty());
  EXPECT_EQ(names(tree.visible_nodes_in_draw_order()), (std::vector<std::string>{"root", "menu"}));
  EXPECT_EQ(tree.control_at({10, 10}), nullptr);

  // Promoted at the end of the frame, entering nothing again; its wait counts from then.
  tree.change_to_held();
  EXPECT_TRUE(tree.screen_change_pending());
  // Promotion comes after this frame's processing, so the showing callback is the only thing
  // logged.
  tree.frame(1.0 / 60.0 + 1e-9);
  EXPECT_EQ(log, (std::vector<std::string>{"shown"}));
  EXPECT_EQ(tree.held_screen(), nullptr);
  EXPECT_EQ(tree.current_screen()->name(), "level");
  EXPECT_EQ(tree.find("part"), part.get());
  EXPECT_EQ(names(tree.group("parts")), (std::vector<std::string>{"part"}));
  EXPECT_EQ(entering, (std::vector<std::string>{"level"}));

  log.clear();
  tree.push_input(InputEvent::make_pointer(PointerEvent::Type::Press, {10, 10}));
  tree.frame(1.0 / 60.0 + 1e-9);
  // The order within one frame: queued input first, then the physics hooks and the step callbacks,
  // then process, and last the timer and the wait. The wait of zero seconds fires here, in the
  // first full frame after promotion, though it was asked for while held.
  EXPECT_EQ(log, (std::vector<std::string>{"gui pad", "physics level", "physics part", "step",
                                           "process level", "process part", "timer", "wait"}));
}

TEST(SceneTree, AHeldScreenDrawsOnlyAsItIsPreparedAShareOfItsChildrenAtATime) {
  // A board that shows on a tap (d) is prepared while hidden; what it hides itself (e) is not.
  // Fills the whole frame, logging it.
  class Painter : public Node {
   public:
    Painter(std::string name, std::vector<std::string>& log) : Node(std::move(name)), log_(log) {}
    void draw(engine::Renderer& r) override {
      log_.push_back("draw " + name());
      // Covers the pixel at 320, 700 that is read back below, so any drawing that reached the
      // frame would turn it red.
      r.fill_rect({0, 0, 640, 1424}, engine::Color::rgb(0xff0000));
    }

   private:
    std::vector<std::string>& log_;
  };
  std::vector<std::string> log;
  const auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_DATA);
  ASSERT_NE(renderer, nullptr);
  SceneTree tree;
  tree.change_screen(std::make_unique<Node>("menu"));
  auto level = std::make_unique<Node>("level");
  Painter* last = nullptr;
  // Leaves last at c, so the board d becomes a child of c and falls into the same share.
  for (const char* name : {"a", "b", "c"}) last = &level->add<Painter>(name, log);
  auto& board = last->add<Painter>("d", log);
  board.hide();
  board.set_prepared_while_hidden(true);
  board.add<Painter>("e", log).hide();
  tree.hold_screen(std::move(level));
  const engine::Color grey = engine::Color::rgb(0x808080);
  renderer->clear(grey);
  // An ordinary draw passes over the held screen.
  tree.draw(*renderer);
  EXPECT_EQ(log, std::vector<std::string>{});

  struct Share {
    int part;
    int parts;
    std::vector<std::string> drawn;
  };
  // Shares are cut by the screen's direct children: three of them in two parts give a to part 0,
  // and b and c to part 1. The hidden d comes along with its parent c, and e is in no share.
  for (const Share& s : {Share{0, 2, {"draw a"}}, Share{1, 2, {"draw b", "draw c", "draw d"}},
                         Share{0, 1, {"draw a", "draw b", "draw c", "draw d"}}}) {
    log.clear();
    tree.prepare_held(*renderer, s.part, s.parts);
    renderer->present();
    EXPECT_EQ(log, s.drawn) << s.part << " of " << s.parts;
    EXPECT_EQ(renderer->read_pixel(320, 700), grey) << "nothing reaches the frame";
  }
  // A run that draws no frames prepares none.
  log.clear();
  tree.set_frames_drawn(false);
  tree.prepare_held(*renderer);
  EXPECT_EQ(log, std::vector<std::string>{});
  tree.set_frames_drawn(true);
  tree.change_to_held();
  tree.frame(1.0 / 60.0);
  log.clear();
  tree.draw(*renderer);
  renderer->present();
  // Now drawn for real, d is missing: being prepared while hidden does not make it visible.
  EXPECT_EQ(log, (std::vector<std::string>{"draw a", "draw b", "draw c"}));
  EXPECT_EQ(renderer->read_pixel(320, 700), engine::Color::rgb(0xff0000));
}

TEST(SceneTree, AHeldScreenDroppedLeavesNothingBehind) {
  struct Case {
    const char* what;
    std::function<void(SceneTree&)> drop;
  };
  // Two ways to lose a held screen: dropping it outright, or holding another in its place.
  const std::vector<Case> cases = {
      {"dropped", [](SceneTree& tree) { tree.drop_held(); }},
      {"held over", [](SceneTree& tree) { tree.hold_screen(std::make_unique<Node>("next")); }},
  };
  for (const Case& c : cases) {
    std::vector<std::string> log;
    SceneTree tree;
    tree.change_screen(std::make_unique<Node>("menu"));
    auto level = std::make_unique<Probe>("level", log);
    level->add<HeldPart>(log);
    tree.hold_screen(std::move(level));
    NodeHandle<Node> held(tree.held_screen());
    // A change asked and then overruled keeps it held.
    tree.change_to_held();
    // The later request wins: "other" becomes current, and the held level is neither promoted nor
    // freed.
    tree.change_screen(std::make_unique<Node>("other"));
    tree.frame(1.0 / 60.0 + 1e-9);
    EXPECT_EQ(tree.current_screen()->name(), "other") << c.what;
    EXPECT_EQ(tree.held_screen(), held.get()) << c.what;

    log.clear();
    c.drop(tree);
    // Dropping does not wait for a frame: the handle is empty and both exits are logged as soon as
    // the call returns.
    EXPECT_FALSE(held) << c.what;
    EXPECT_EQ(log, (std::vector<std::string>{"exit part", "exit level"})) << c.what;
    tree.change_screen(std::make_unique<Node>("last"));
    // Enough time for the wait, the clock and the steps to fire if any had survived, and a screen
    // change that could set off the showing callback.
    for (int i = 0; i < 3; ++i) tree.frame(1.0 / 60.0 + 1e-9);
    EXPECT_EQ(log, (std::vector<std::string>{"exit part", "exit level"}))
        << c.what << ": its waits, timers, steps and showing went with it";
    EXPECT_TRUE(tree.group("parts").empty()) << c.what;
  }
  // Still held as the tree ends: left and freed with it (the sanitizer would tell a leak).
  std::vector<std::string> log;
  {
    // The inner scope ends the tree while the log lives on to be checked. No frame runs, so the
    // exit comes from the tree's destruction alone.
    SceneTree tree;
    tree.hold_screen(std::make_unique<Probe>("level", log));
  }
  EXPECT_EQ(log, (std::vector<std::string>{"ready level", "exit level"}));
}

// Later siblings lie in front of earlier ones, so the order tried is front, glass, back, and Floor
// hears only what no control took. dispatch_input delivers at once, without a frame.
TEST(SceneTree, PointerGoesToTheFrontMostControlThenToUnhandledListeners) {
  std::vector<std::string> log;
  SceneTree tree;
  auto& screen = tree.root().add<Node>("s");
  screen.add<Floor>(log);
  screen.add<Box>("back", engine::Rect{0, 0, 100, 100}, true, log);
  screen.add<Box>("glass", engine::Rect{0, 0, 100, 100}, false, log);  // lets events through
  auto& front = screen.add<Box>("front", engine::Rect{50, 50, 100, 100}, true, log);

  tree.dispatch_input(InputEvent::make_pointer(PointerEvent::Type::Press, {60, 60}));
  // This point is outside front, which still gets the release because it took the press.
  tree.dispatch_input(InputEvent::make_pointer(PointerEvent::Type::Release, {10, 10}));
  EXPECT_EQ(log, (std::vector<std::string>{"gui front", "gui front"}));  // the press captures

  log.clear();
  tree.dispatch_input(InputEvent::make_pointer(PointerEvent::Type::Press, {10, 10}));
  // Glass is asked first and declines, back takes the press, and so Floor logs nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"gui glass", "gui back"}));

  log.clear();
  front.hide();
  // The point is outside every box, so the press falls through to Floor.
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
      // Declines pointer events, so that only scrolling is logged or taken.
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
  // The cell is hit first and declines, so the event climbs to its parent, the list, which takes
  // it.
  EXPECT_EQ(log, (std::vector<std::string>{"cell", "list"}));

  log.clear();
  tree.dispatch_input(InputEvent::make_scroll({60, 60}, 30));  // over the dialog: the list stays
  // Both the list and the dialog contain this point. The dialog declines, but the list is its
  // sibling and not its ancestor, so the event ends there.
  EXPECT_EQ(log, (std::vector<std::string>{"dialog"}));

  log.clear();
  dialog.hide();
  tree.dispatch_input(InputEvent::make_scroll({60, 60}, 30));
  EXPECT_EQ(log, (std::vector<std::string>{"list"}));
}
