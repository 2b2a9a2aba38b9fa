/*
 * Gathers dated happenings while a farm is restored, then decides once, on the first processed
 * frame, whether to show them. note() and seen_at() only store data and must come before that
 * frame. The time the player left is worked out from the stored records and from the time that
 * exit_tree() keeps in Game; lines() counts what happened since then, and open() turns the counts
 * into text and sizes the board. After that process() only runs the closing timer.
 */
#include "GUI/AwaySummary.h"

#include <algorithm>

#include "GUI/Theme.h"
#include "Game.h"
#include "GlobalAccess/GetGlobal.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace game {
namespace {

constexpr int title_size = 28;
constexpr int line_size = 24;
constexpr float padding = 22.0f;
constexpr float line_height = 32.0f;
constexpr float title_height = 40.0f;
// Under the farm's top bar.
constexpr float board_top = 124.0f;

// The board closes on a press anywhere on it; it is a panel, so the press stops there.
class AwayBoard final : public engine::Panel {
 public:
  AwayBoard(AwaySummary& owner, engine::Rect rect)
      : engine::Panel("AwayBoard", rect, theme::cream, 22.0f), owner_(owner) {
    set_border(theme::wood_dark, 4.0f);
  }
  // Takes every pointer event, though only a press closes the board; other events pass on. close()
  // merely hides the layer, so calling it from the board's own handler does not destroy the board.
  bool gui_input(const engine::InputEvent& event) override {
    if (event.kind != engine::InputEvent::Kind::Pointer) return false;
    if (event.pointer.type == engine::PointerEvent::Type::Press) owner_.close();
    return true;
  }

 private:
  AwaySummary& owner_;
};

// Picks the singular for exactly 1: "1 crop ripened", but "3 crops ripened".
std::string counted(int n, const char* one, const char* many, const char* what) {
  return std::to_string(n) + " " + (n == 1 ? one : many) + " " + what;
}

}  // namespace

AwaySummary::AwaySummary() : engine::CanvasLayer(node_name, 13) {
  const float left = (engine::Renderer::logical_width - board_width) * 0.5f;
  board_ = &add<AwayBoard>(*this, engine::Rect{left, board_top, board_width, 100.0f});
  title_ = &board_->add<engine::Label>(
      "AwayTitle", "While you were away",
      engine::Rect{padding, padding - 4.0f, board_width - 2 * padding, title_height}, title_size,
      theme::text_dark);
  title_->set_bold(true);
  text_ = &board_->add<engine::Label>(
      "AwayText", "",
      engine::Rect{padding, padding + title_height, board_width - 2 * padding, line_height},
      line_size, theme::text_dark);
  hide();
}

void AwaySummary::note(Happening what, double at) { happenings_.emplace_back(what, at); }

// Keeps the latest time, so records may be restored in any order.
void AwaySummary::seen_at(double at) { last_seen_ = std::max(last_seen_, at); }

// The later of the newest record and the departure remembered in this run. With neither, the
// result is 0, so all happenings with a time of 0 or later count and the absence is very long.
double AwaySummary::away_since() const {
  Game& game = Game::of(*this);
  const auto left = game.farm_left_at.find(game.get_global().farm_id);
  return left == game.farm_left_at.end() ? last_seen_ : std::max(last_seen_, left->second);
}

double AwaySummary::absence() const { return Game::of(*this).clock().unix_time() - away_since(); }

std::vector<std::string> AwaySummary::lines() const {
  // One counter per kind, indexed by the enum value; `kinds` must stay last in the enum for the
  // size to fit.
  std::array<int, static_cast<std::size_t>(Happening::kinds)> counts{};
  const double since = away_since();
  for (const auto& [what, at] : happenings_)
    if (at >= since) ++counts[static_cast<std::size_t>(what)];
  const auto count = [&](Happening h) { return counts[static_cast<std::size_t>(h)]; };
  // The order of these calls is the order on the board. A new kind needs its own call here, or it
  // could open the board without a line.
  std::vector<std::string> out;
  const auto add = [&](Happening h, const char* one, const char* many, const char* what) {
    if (count(h) > 0) out.push_back(counted(count(h), one, many, what));
  };
  add(Happening::CropMatured, "crop", "crops", "ripened");
  add(Happening::PlantDried, "plant", "plants", "dried out");
  add(Happening::PlantDied, "plant", "plants", "died");
  add(Happening::RipeCropWithered, "ripe crop", "ripe crops", "withered");
  add(Happening::AnimalAged, "animal", "animals", "grew older");
  add(Happening::FeedExpired, "feed", "feeds", "expired");
  add(Happening::CropWaiting, "ripe crop", "ripe crops", "to harvest");
  add(Happening::ProduceWaiting, "animal has", "animals have", "produce to collect");
  return out;
}

void AwaySummary::open() {
  const std::vector<std::string> shown = lines();
  // Ripe crops that merely wait are not news, but waiting produce is. Their line still appears
  // when something else opens the board.
  const bool news =
      std::any_of(happenings_.begin(), happenings_.end(), [since = away_since()](const auto& h) {
        return h.first != Happening::CropWaiting && h.second >= since;
      });
  // An absence of exactly min_absence shows nothing. Since process() has already set decided_,
  // there is no second try.
  if (!news || absence() <= min_absence) return;
  std::string text;
  for (const std::string& line : shown) text += (text.empty() ? "" : "\n") + line;
  text_->set_text(text);
  // The board grows with its text: three lines take 3 * 32 = 96, giving a height of 22 + 40 + 96 +
  // 22 = 180.
  const float lines_h = line_height * static_cast<float>(shown.size());
  text_->set_size({text_->size().x, lines_h});
  board_->set_size({board_width, padding + title_height + lines_h + padding});
  shown_for_ = 0.0;
  show();
}

void AwaySummary::close() { hide(); }

void AwaySummary::process(double dt) {
  // The first frame on the farm: every placer has restored its records by then.
  if (!decided_) {
    decided_ = true;
    open();
    // Returning here keeps the first frame's dt out of the showing time.
    return;
  }
  if (!visible()) return;
  shown_for_ += dt;
  // The small tolerance lets a sum of frame times that rounds to just under 8 seconds still close
  // the board on that frame.
  if (shown_for_ >= shown_seconds - 1e-6) close();
}

// Stored under the current farm_id, which must therefore still name this farm when the level is
// taken down; away_since() looks it up at the next entry.
void AwaySummary::exit_tree() {
  Game& game = Game::of(*this);
  game.farm_left_at[game.get_global().farm_id] = game.clock().unix_time();
}

std::optional<engine::Rect> AwaySummary::screen_rect() const { return board_->rect(); }

}  // namespace game
