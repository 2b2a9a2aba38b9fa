#pragma once

#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

namespace game {

class FarmLevelContext;

// The guided first loop of a new player: a hand ("GuideHand") that points at what to tap and one
// short line ("GuideText") for each step: buy mud tiles and a seed, lay the mud, plant, water,
// harvest and pick the crop up. Each frame it reads the farm and its menus to find where the
// player is, so any order of taps works; "GuideSkipButton" skips a step. How far it has come is
// kept in the settings file; done (or switched off in the settings) it shows no more, and a run
// with --no-guide leaves it out. It takes no tap but its skip button's. Inside a farm level.
class FirstLoopGuide final : public engine::CanvasLayer {
 public:
  static constexpr const char* node_name = "FirstLoopGuide";
  enum class Step { Stock, LayMud, Plant, Water, Harvest, Collect, WellDone, count };
  static constexpr int step_count = static_cast<int>(Step::count);
  // Seconds the last line stays before the guide is done.
  static constexpr double well_done_seconds = 5.0;

  FirstLoopGuide();

  // The step shown, or none when the guide is off.
  std::optional<Step> step() const;
  // Where the hand points (frame units), or none.
  std::optional<engine::Vec2> pointing_at() const { return target_; }
  const std::string& text() const { return text_->text(); }
  // The skip button's handler: the next step.
  void skip();

  void ready() override;
  void process(double dt) override;
  void draw(engine::Renderer& renderer) override;
  // For dump-tree: the step and where the hand points.
  std::string state_text() const override;
  std::string class_name() const override { return "FirstLoopGuide"; }

 private:
  // Whether the step's aim is met on the farm now.
  bool done(Step step) const;
  // Sets where the hand points and the line, for the step and the menus showing.
  void guide(Step step);
  void point(const engine::Node* node, std::string text);
  // `at` in the farm's own units.
  void point_at_world(engine::Vec2 at, std::string text);
  void say(std::string text);
  void advance_to(int step);
  FarmLevelContext& parts() const;

  engine::Panel* board_;
  engine::Label* text_;
  engine::Button* skip_;
  std::shared_ptr<engine::Texture> hand_;
  engine::Connection skip_tie_;
  std::optional<engine::Vec2> target_;
  double shown_for_ = 0.0;
  double well_done_for_ = 0.0;
};

}  // namespace game
