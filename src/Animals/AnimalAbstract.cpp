/*
 * Runs one farm animal by joining its movement, handling, mood, needs and produce parts to the
 * engine's callbacks. The constructor builds the child nodes and hands them to the parts; ready()
 * then sizes and places everything from the animal's stats, so the stats must be set before the
 * animal enters the tree. After that, physics steps move the body, while frame updates copy the
 * body back and advance the needs, produce and mood on the game clock. The open panel is the state
 * shared by taps, produce and mood: the emoji is told to hold back while the board or a produce
 * button shows.
 */
#include "Animals/AnimalAbstract.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "Animals/PettingPopUp.h"
#include "CustomResourceScripts/PlacingAnimal.h"
#include "GUI/Theme.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "Music/AnimalSoundFX.h"
#include "OthersFunction/AnimalsPlacing.h"
#include "engine/core/Timer.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchArea.h"

namespace game {
namespace {

struct SubtypeTraits {
  std::string_view subtype;
  engine::Vec2 box;
  void (AnimalSoundFX::*call)();
};

// Subtypes match by exact, case-sensitive text. One missing here keeps the template box and makes
// no sound when tapped, but its board still opens.
constexpr std::array<SubtypeTraits, 6> subtypes{{
    {"Chicken", {32.0f, 34.0f}, &AnimalSoundFX::Chicken_Sound_Pressed},
    {"Cow", {80.0f, 80.0f}, &AnimalSoundFX::Cow_Moo_Pressed},
    {"Duck", {12.0f, 12.0f}, &AnimalSoundFX::Duck_Sound_Pressed},
    {"Pig", {70.0f, 80.0f}, &AnimalSoundFX::Pig_Sound_Pressed},
    {"Goat", {70.0f, 80.0f}, &AnimalSoundFX::Goat_Sound_Pressed},
    {"Sheep", {80.0f, 80.0f}, &AnimalSoundFX::Sheep_Sound_Pressed},
}};

const SubtypeTraits* traits_of(std::string_view subtype) {
  for (const SubtypeTraits& t : subtypes)
    if (t.subtype == subtype) return &t;
  return nullptr;
}

// The emoji floats this far over the picture's top edge.
constexpr float emoji_gap = 18.0f;
constexpr float emoji_scale = 0.6f;

}  // namespace

std::optional<engine::Vec2> AnimalAbstract::box_for(std::string_view subtype) {
  if (const SubtypeTraits* t = traits_of(subtype)) return t->box;
  return std::nullopt;
}

// The parts take references to the child nodes, so those pointers must be declared, and thus
// initialised, before the parts in the class.
AnimalAbstract::AnimalAbstract(std::string name)
    : Node(std::move(name)),
      sprite_(&add<engine::AnimatedSprite>("AnimatedSprite")),
      emoji_(&add<engine::AnimatedSprite>("MoodEmoji")),
      tap_area_(&add<engine::TouchArea>("TapArea", template_box)),
      sound_(&add<AnimalSoundFX>()),
      wander_timer_(&add<engine::Timer>("WanderTimer", AnimalMovement::WANDER_TIME_MIN, false)),
      emoji_display_timer_(
          &add<engine::Timer>("EmojiDisplayTimer", AnimalMood::display_time, true)),
      emoji_cooldown_timer_(
          &add<engine::Timer>("EmojiCooldownTimer", AnimalMood::cooldown_time, true)),
      movement_(*this, *sprite_, *wander_timer_, template_box),
      handling_(*this, *tap_area_),
      mood_(*emoji_, *emoji_display_timer_, *emoji_cooldown_timer_),
      produce_(*this) {
  add_to_group(group);
  emoji_->set_scale(emoji_scale);
  emoji_->hide();
  // Both callbacks capture this, which holds because the parts are members and go when the animal
  // goes.
  movement_.landed = [this] { save(); };
  handling_.tapped = [this] { tap(); };
}

AnimalAbstract::~AnimalAbstract() = default;

AnimalsPlacing* AnimalAbstract::placer() const {
  const FarmLevelContext* level = map_level::find_context(*this);
  return level != nullptr ? level->animals_placing.get() : nullptr;
}

double AnimalAbstract::now() const { return Game::of(*this).clock().unix_time(); }

// Without a level, or in a level with no placer, nothing is written and no error is raised.
void AnimalAbstract::save() {
  if (AnimalsPlacing* p = placer()) p->save_animal_data(this);
}

void AnimalAbstract::ready() {
  Game& game = Game::of(*this);
  if (animalstats && !animalstats->AnimatedSpriteIcon.empty()) {
    sprite_->set_sprite_frames(game.sprite_frames().get(animalstats->AnimatedSpriteIcon),
                               game.renderer());
    sprite_->play("Idle");
  }
  emoji_->set_sprite_frames(game.sprite_frames().get(AnimalMood::frames), game.renderer());
  const SubtypeTraits* traits = animalstats ? traits_of(animalstats->subtype) : nullptr;
  // The box is set first because the picture offset, tap area, ground lift and body below all
  // depend on it.
  if (traits != nullptr) movement_.set_box(traits->box);
  const engine::Vec2 box = movement_.box();
  // The picture stands on the body's bottom edge: one drawn larger than the body (the duck's)
  // rises over it.
  const engine::Vec2 picture = picture_size();
  // For a 12 pixel box and a 32 pixel picture, y is (12 - 32) / 2 = -10: the picture spans -26 to
  // 6, and 6 is the box's bottom edge.
  sprite_->set_position({0.0f, picture.y > 0.0f ? (box.y - picture.y) * 0.5f : 0.0f});
  handling_.fit_tap_area(box, sprite_->position());
  // The higher of body top and picture top wins (y grows downwards). In the same example that is
  // min(-6, -26) = -26, which puts the emoji at -44.
  const float picture_top = std::min(-box.y * 0.5f, sprite_->position().y - picture.y * 0.5f);
  picture_top_ = picture_top;
  emoji_->set_position({0.0f, picture_top - emoji_gap});

  // Wholly inside the level and out of the ground, whatever its record or the tap said.
  set_global_position(movement_.held_inside(global_position()));
  movement_.lift_out_of_ground();

  // Made only once box and position are final, so the body starts where the animal was lifted to.
  movement_.create_body(map_level::world_of(*this));
  movement_.place_rays();
  movement_.restart_wander(AnimalMovement::WANDER_TIME_MIN, AnimalMovement::WANDER_TIME_MAX);
}

void AnimalAbstract::exit_tree() { handling_.let_go(); }

void AnimalAbstract::set_panels(AnimalPopUpBoard& board, DeleteAnimalPop& sale_panel) {
  board_ = &board;
  delete_pop_ = &sale_panel;
}

void AnimalAbstract::set_open_panel(Panel panel) {
  const Panel before = panel_;
  panel_ = panel;
  // Sent after panel_ has changed, so a listener reads the new panel from open_panel() and gets
  // the old one as the argument. Setting the same panel again sends nothing.
  if (before != panel) panel_changed.emit(before);
}

void AnimalAbstract::remove_from_farm() {
  // At once, not at the end of the frame: another animal may be picked up before then.
  handling_.let_go();
  queue_free();
}

void AnimalAbstract::physics_process(double dt) { movement_.step(dt, handling_.carried_to()); }

void AnimalAbstract::process(double dt) {
  movement_.sync_from_body();
  // One reading of the clock serves both ageing and production, so they judge the same moment.
  const double t = now();
  needs.age(t);
  if (needs.production_ready(t)) produce_.ready(panel_ != Panel::none);
  if (needs.update_needs(dt))
    Game::of(*this).console().print("Production disabled due to happiness dropping below 50.");
  // Fetched after the produce step, so the mood sees the button as that step left it.
  engine::Button* button = produce_.button();
  mood_.update(needs, panel_ == Panel::board || (button != nullptr && button->visible()));
}

void AnimalAbstract::feed() {
  needs.feed();
  save();
  react(theme::gold);
}

void AnimalAbstract::react(engine::Color color) const {
  // Outside the tree there are no sparks, though feed() and pet() still change the needs.
  if (is_inside_tree()) Game::of(*this).puff(to_frame(head()), color);
}

PettingPopUp* AnimalAbstract::pet() {
  // The number shows the whole amount even when the cap takes part of it away.
  needs.pet(petting_amount);
  react(theme::heart_pink);
  auto* level = ancestor<map_level>();
  if (level == nullptr) return nullptr;
  auto& popup = level->add<PettingPopUp>(petting_amount);
  // Starts at the top middle of the body box, not of the picture: 40 pixels above the centre for a
  // cow's 80 pixel box.
  popup.place_over(global_position() - engine::Vec2{0.0f, box().y * 0.5f});
  return &popup;
}

void AnimalAbstract::show_pop_up_board_button() {
  if (panel_ == Panel::board) {
    set_open_panel(Panel::none);
    produce_.show(true);
    return;
  }
  set_open_panel(Panel::board);
  produce_.show(false);
  mood_.reset();
}

void AnimalAbstract::close_pop_up_board() {
  // With no panel open this leaves the produce button as it is.
  if (panel_ == Panel::none) return;
  set_open_panel(Panel::none);
  produce_.show(true);
}

void AnimalAbstract::show_sale_panel() {
  set_open_panel(Panel::sale);
  produce_.show(false);
}

void AnimalAbstract::back_to_board() {
  set_open_panel(Panel::board);
  produce_.show(false);
}

void AnimalAbstract::tap() {
  if (animalstats)
    if (const SubtypeTraits* t = traits_of(animalstats->subtype)) (sound_->*(t->call))();
  if (panel_ == Panel::sale) {
    set_open_panel(Panel::board);
    produce_.show(true);
    return;
  }
  show_pop_up_board_button();
}

std::optional<engine::Rect> AnimalAbstract::screen_rect() const { return tap_area_->rect(); }

std::string AnimalAbstract::state_text() const {
  char text[160];
  std::snprintf(text, sizeof text, "hunger %.2f happiness %.2f day_age %lld direction %g",
                needs.hunger, needs.happiness, static_cast<long long>(needs.day_age),
                static_cast<double>(direction.x));
  return text;
}

}  // namespace game
