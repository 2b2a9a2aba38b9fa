/*
 * Picks a mood from the needs, plays its animation and then holds back for a while. Control runs
 * in a ring: update() shows the emoji and clears may_show_, the display timer hides it and starts
 * the cooldown, and the cooldown timer sets may_show_ again.
 */
#include "Animals/AnimalMood.h"

#include "Animals/AnimalNeeds.h"
#include "engine/core/Timer.h"
#include "engine/render/AnimatedSprite.h"

namespace game {

AnimalMood::AnimalMood(engine::AnimatedSprite& emoji, engine::Timer& display_timer,
                       engine::Timer& cooldown_timer)
    : emoji_(emoji), display_timer_(display_timer), cooldown_timer_(cooldown_timer) {
  connections_.push_back(display_timer_.timeout.connect([this] { display_ended(); }));
  connections_.push_back(cooldown_timer_.timeout.connect([this] { may_show_ = true; }));
}

void AnimalMood::reset() {
  emoji_.hide();
  display_timer_.stop();
  cooldown_timer_.stop();
  may_show_ = true;
}

void AnimalMood::update(const AnimalNeeds& needs, bool covered) {
  if (covered) {
    // Being covered also cuts a running cooldown short.
    reset();
    return;
  }
  if (!may_show_) return;
  const char* mood = nullptr;
  // Hunger is tested first: at hunger 85 and happiness 90 the mood is Hungry.
  if (needs.hunger >= 80.0)
    mood = "Hungry";
  else if (needs.happiness >= 80.0)
    mood = "Happy";
  else if (needs.happiness <= 20.0)
    mood = "Unhappy";
  if (mood == nullptr) return;
  emoji_.play(mood);
  emoji_.show();
  display_timer_.start(display_time);
  may_show_ = false;
}

void AnimalMood::display_ended() {
  emoji_.hide();
  cooldown_timer_.start(cooldown_time);
}

}  // namespace game
