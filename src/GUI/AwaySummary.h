#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace engine {
class Label;
class Panel;
}  // namespace engine

namespace game {

// What changed on a farm while the player was away: a small board ("AwaySummary") under the top
// bar, shown when the farm is entered after an absence of more than a minute and something
// happened meanwhile. The placers tell it, as they restore their records, what the catch-up of
// each living thing found. It blocks nothing: taps beside it reach the farm; a tap on it, or
// shown_seconds, closes it. Main loop only, inside a farm level.
class AwaySummary final : public engine::CanvasLayer {
 public:
  static constexpr const char* node_name = "AwaySummary";
  static constexpr double min_absence = 60.0;
  static constexpr double shown_seconds = 8.0;
  static constexpr float board_width = 560.0f;

  // ProduceWaiting and CropWaiting say what waits for the player now (noted at the entry's
  // time); a CropWaiting alone opens no board.
  enum class Happening {
    CropMatured,
    PlantDried,
    PlantDied,
    // A plant that died ripe: a crop the player could have harvested.
    RipeCropWithered,
    AnimalAged,
    ProduceWaiting,
    FeedExpired,
    CropWaiting,
    // How many there are.
    kinds
  };

  AwaySummary();

  // While restoring: `what` happened at Unix second `at`.
  void note(Happening what, double at);
  // While restoring: a record of this farm was written at Unix second `at`, so the player was
  // there then.
  void seen_at(double at);

  // The lines shown, one per kind of happening since the player left, then what waits to be
  // harvested or collected; empty: nothing to say.
  std::vector<std::string> lines() const;
  // Seconds since the player was last on the farm, as far as this run and the records know.
  double absence() const;
  void close();

  void process(double dt) override;
  // Remembers, for this run, when the player left the farm.
  void exit_tree() override;
  std::optional<engine::Rect> screen_rect() const override;
  std::string class_name() const override { return "AwaySummary"; }

 private:
  double away_since() const;
  void open();

  engine::Panel* board_;
  engine::Label* title_;
  engine::Label* text_;
  std::vector<std::pair<Happening, double>> happenings_;
  double last_seen_ = 0.0;
  bool decided_ = false;
  double shown_for_ = 0.0;
};

}  // namespace game
