#include "Animals/AnimalAbstract.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "Animals/PettingPopUp.h"
#include "CustomResourceScripts/PlacingAnimal.h"
#include "GUI/AnimalPopUpBoard.h"
#include "GUI/DeleteAnimalPop.h"
#include "GUI/InventoryLayer.h"
#include "Game.h"
#include "GameLevel/PhysicsLayers.h"
#include "GameLevel/map_level.h"
#include "Music/AnimalSoundFX.h"
#include "OthersFunction/AnimalsPlacing.h"
#include "ResourcesProduce/ResourcesProduceAbstract.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/physics/PhysicsWorld.h"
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

AnimalAbstract::AnimalAbstract(std::string name) : Node(std::move(name)) {
  add_to_group(group);
  sprite_ = &add<engine::AnimatedSprite>("AnimatedSprite");
  emoji_ = &add<engine::AnimatedSprite>("MoodEmoji");
  emoji_->set_scale(emoji_scale);
  emoji_->hide();
  tap_area_ = &add<engine::TouchArea>("TapArea", template_box);
  tap_area_->on_pointer = [this](const engine::PointerEvent& p) { return on_pointer(p); };
  tap_area_->on_cancelled = [this] {
    if (is_dragging) drop();
  };
  sound_ = &add<AnimalSoundFX>();
  wander_timer_ = &add<engine::Timer>("WanderTimer", WANDER_TIME_MIN, false);
  emoji_display_timer_ = &add<engine::Timer>("EmojiDisplayTimer", emoji_display_time, true);
  emoji_cooldown_timer_ = &add<engine::Timer>("EmojiCooldownTimer", emoji_cooldown_time, true);
  board_ = &add<AnimalPopUpBoard>(*this);
  delete_pop_ = &add<DeleteAnimalPop>();
  connections_.push_back(wander_timer_->timeout.connect([this] { wander_timeout(); }));
  connections_.push_back(emoji_display_timer_->timeout.connect([this] { emoji_display_ended(); }));
  connections_.push_back(
      emoji_cooldown_timer_->timeout.connect([this] { emoji_may_show_ = true; }));
}

AnimalAbstract::~AnimalAbstract() = default;

AnimalsPlacing* AnimalAbstract::placer() const {
  const FarmLevelContext* level = map_level::find_context(*this);
  return level != nullptr ? level->animals_placing.get() : nullptr;
}

double AnimalAbstract::now() const { return Game::of(*this).clock().unix_time(); }

void AnimalAbstract::save() {
  if (AnimalsPlacing* p = placer()) p->save_animal_data(this);
}

engine::Vec2 AnimalAbstract::picture_size() const {
  const auto texture = sprite_->frame_texture();
  if (!texture) return {};
  return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

void AnimalAbstract::ready() {
  Game& game = Game::of(*this);
  if (animalstats && !animalstats->AnimatedSpriteIcon.empty()) {
    sprite_->set_sprite_frames(game.sprite_frames().get(animalstats->AnimatedSpriteIcon),
                               game.renderer());
    sprite_->play("Idle");
  }
  emoji_->set_sprite_frames(game.sprite_frames().get(emoji_frames), game.renderer());
  const SubtypeTraits* traits = animalstats ? traits_of(animalstats->subtype) : nullptr;
  if (traits != nullptr) box_ = traits->box;
  tap_area_->set_box(box_);
  const float picture_top = -std::max(box_.y, picture_size().y) * 0.5f;
  emoji_->set_position({0.0f, picture_top - emoji_gap});
  board_->set_position({-AnimalPopUpBoard::size.x * 0.5f, picture_top - AnimalPopUpBoard::size.y});
  delete_pop_->set_position(
      {-DeleteAnimalPop::size.x * 0.5f, picture_top - DeleteAnimalPop::size.y});

  // Found once: the rays ask for it twice a step.
  world_ = map_level::world_of(*this);
  if (engine::PhysicsWorld* world = world_.get()) {
    body_ = world->create_body({.type = engine::BodyType::Dynamic,
                                .position = global_position(),
                                .fixed_rotation = true,
                                .gravity_scale = 0.0f,
                                .owner = this,
                                .crowd = true});
    body_.add_box(box_, {},
                  {.friction = 0.0f,
                   .category = physics_layers::animals,
                   .mask = physics_layers::world | physics_layers::feed_touch});
  }
  place_rays();
  restart_wander(WANDER_TIME_MIN, WANDER_TIME_MAX);
}

void AnimalAbstract::let_go() {
  is_dragging = false;
  holds_press_ = false;
  if (AnimalsPlacing* p = placer(); p != nullptr && p->global_drag_lock.get() == this)
    p->global_drag_lock.reset();
}

void AnimalAbstract::exit_tree() { let_go(); }

void AnimalAbstract::remove_from_farm() {
  // At once, not at the end of the frame: another animal may be picked up before then.
  let_go();
  queue_free();
}

void AnimalAbstract::restart_wander(double min, double max) {
  const double wait = Game::of(*this).random().randf_range(min, max);
  wander_timer_->set_wait_time(wait);
  wander_timer_->start(wait);
}

void AnimalAbstract::choose_new_direction() {
  engine::Random& random = Game::of(*this).random();
  double x = std::trunc(random.randf_range(-1.0, 2.0));
  if (x == 0.0) x = random.randf() > 0.5 ? -1.0 : 2.0;
  direction.x = static_cast<float>(x);
  place_rays();
}

void AnimalAbstract::wander_timeout() {
  if (is_idling) {
    choose_new_direction();
    restart_wander(WANDER_TIME_MIN, WANDER_TIME_MAX);
    is_idling = false;
    return;
  }
  if (Game::of(*this).random().randf() > 0.4) {
    choose_new_direction();
    restart_wander(WANDER_TIME_MIN, WANDER_TIME_MAX);
  } else {
    is_idling = true;
    direction.x = 0.0f;
    sprite_->play("Idle");
    restart_wander(IDLE_TIME_MIN, IDLE_TIME_MAX);
  }
}

void AnimalAbstract::place_rays() {
  const engine::Vec2 size = picture_size();
  if (size.x <= 0.0f || size.y <= 0.0f) {
    if (is_inside_tree())
      Game::of(*this).console().print("Error: the animal " + name() +
                                      " has no picture to place its rays by.");
    return;
  }
  const float half_w = std::trunc(size.x / 2.0f);
  const float half_h = std::trunc(size.y / 2.0f);
  const float side = direction.x > 0.0f ? 1.0f : -1.0f;
  wall_ray_from_ = {side * half_w, 0.0f};
  wall_ray_reach_ = {side * 0.15f * size.x, 0.0f};
  ground_ray_from_ = {side * half_w, half_h};
  ground_ray_reach_ = {0.0f, 0.05f * size.y};
}

// The rays want the level's still world only: the crowd of animals and feed they cross is
// never walked.
bool AnimalAbstract::wall_ahead() const {
  const engine::PhysicsWorld* world = world_.get();
  if (world == nullptr) return false;
  const engine::Vec2 from = global_position() + wall_ray_from_;
  return world
      ->ray_cast(from, from + wall_ray_reach_, {.mask = physics_layers::world, .static_only = true})
      .has_value();
}

bool AnimalAbstract::ground_ahead() const {
  const engine::PhysicsWorld* world = world_.get();
  if (world == nullptr) return true;
  const engine::Vec2 from = global_position() + ground_ray_from_;
  return world
      ->ray_cast(from, from + ground_ray_reach_,
                 {.mask = physics_layers::world, .static_only = true})
      .has_value();
}

void AnimalAbstract::sync_from_body() {
  if (body_.valid()) set_global_position(body_.position());
}

void AnimalAbstract::move_to(engine::Vec2 p) {
  set_global_position(p);
  body_.set_position(p);
}

void AnimalAbstract::physics_process(double dt) {
  sync_from_body();
  if (moved_last_step_) velocity_ = body_.velocity();
  moved_last_step_ = false;
  velocity_.y += static_cast<float>(gravity * dt);
  if (is_idling) {
    velocity_.x = 0.0f;
    body_.set_velocity({});
    return;
  }
  if (is_dragging) {
    const engine::Vec2 target = tree()->pointer_position() + drag_offset;
    const engine::Vec2 way = target - global_position();
    const auto hit = body_.cast(way, physics_layers::world);
    move_to(hit ? global_position() + way * hit->fraction : target);
    velocity_ = {};
    body_.set_velocity({});
    return;
  }
  if (!final_position_saved && on_ground()) {
    has_landed = true;
    final_position_saved = true;
    save();
  }
  if (on_ground() && (wall_ahead() || !ground_ahead())) {
    direction.x = -direction.x;
    place_rays();
  }
  velocity_.x = static_cast<float>(direction.x * speed);
  if (direction.x > 0.0f) sprite_->set_flip_h(true);
  if (direction.x < 0.0f) sprite_->set_flip_h(false);
  sprite_->play(direction.x == 0.0f ? "Idle" : "Walking");
  body_.set_velocity(velocity_);
  moved_last_step_ = true;
}

void AnimalAbstract::keep_on_screen(engine::Node& panel, float width) const {
  // Centred over the animal, but never past the screen's sides.
  constexpr float margin = 4.0f;
  const float centred = global_position().x - width * 0.5f;
  const float x = std::clamp(centred, margin,
                             static_cast<float>(engine::Renderer::logical_width) - width - margin);
  panel.set_position({x - global_position().x, panel.position().y});
}

void AnimalAbstract::process(double dt) {
  sync_from_body();
  if (board_->visible()) keep_on_screen(*board_, AnimalPopUpBoard::size.x);
  if (delete_pop_->visible()) keep_on_screen(*delete_pop_, DeleteAnimalPop::size.x);
  const double t = now();
  needs.age(t);
  if (needs.production_ready(t)) show_produce_button();
  if (needs.update_needs(dt))
    Game::of(*this).console().print("Production disabled due to happiness dropping below 50.");
  update_emoji();
}

void AnimalAbstract::show_produce_button() {
  if (produce_button_ == nullptr) {
    auto& button = add<engine::Button>("ProduceButton");
    // Over the animal's head: a fingertip's area would take the taps meant for the animal.
    button.set_min_tap_size({produce_button_size, produce_button_size});
    Game& game = Game::of(*this);
    button.set_textures(game.renderer().texture("GUI/Assets/ProduceBubble.svg"));
    if (animalstats && !animalstats->producing_item_texture.empty())
      button.set_icon(game.renderer().texture(animalstats->producing_item_texture));
    const engine::Vec2 size = picture_size();
    const int w = static_cast<int>(size.x);
    const int h = static_cast<int>(size.y);
    const engine::Vec2 s = sprite_->position();
    const int side = static_cast<int>(produce_button_size);
    if (w > 0 && h > 0)
      button.set_rect({s.x - static_cast<float>(w / 2) + static_cast<float>((w - side) / 2),
                       s.y - static_cast<float>(h / 2) - static_cast<float>(h) - 16.0f + 10.0f,
                       produce_button_size, produce_button_size});
    else
      button.set_rect({0.0f, -20.0f, produce_button_size, produce_button_size});
    produce_pressed_ = button.pressed.connect([this] { collect_produce(); });
    produce_button_ = &button;
  }
  produce_button_->set_visible(!board_->visible() && !delete_pop_->visible());
}

void AnimalAbstract::collect_produce() {
  if (produce_button_ == nullptr || sold_) return;
  sound_->Harvest_Sound_Pressed();
  if (animalstats) {
    const auto& produce = needs.gives_large_produce() ? animalstats->producing_large_scene
                                                      : animalstats->producing_normal_scene;
    if (produce && parent() != nullptr) {
      auto pickup = std::make_unique<ResourcesProduceAbstract>();
      pickup->statsresources = produce;
      pickup->set_position(position());
      parent()->add_child(std::move(pickup));
    }
  }
  needs.collected(now());
  produce_pressed_.disconnect();
  produce_button_->queue_free();
  produce_button_ = nullptr;
  save();
}

void AnimalAbstract::feed() {
  needs.feed();
  save();
}

void AnimalAbstract::pet() {
  // The number shows the whole amount even when the cap takes part of it away.
  needs.pet(petting_amount);
  if (auto* level = ancestor<map_level>()) {
    auto& popup = level->add<PettingPopUp>(petting_amount);
    popup.place_over(global_position() - engine::Vec2{0.0f, box_.y * 0.5f});
  }
}

void AnimalAbstract::update_emoji() {
  const bool covered =
      board_->visible() || (produce_button_ != nullptr && produce_button_->visible());
  if (covered) {
    emoji_->hide();
    emoji_display_timer_->stop();
    emoji_cooldown_timer_->stop();
    emoji_may_show_ = true;
    return;
  }
  if (!emoji_may_show_) return;
  const char* mood = nullptr;
  if (needs.hunger >= 80.0)
    mood = "Hungry";
  else if (needs.happiness >= 80.0)
    mood = "Happy";
  else if (needs.happiness <= 20.0)
    mood = "Unhappy";
  if (mood == nullptr) return;
  emoji_->play(mood);
  emoji_->show();
  emoji_display_timer_->start(emoji_display_time);
  emoji_may_show_ = false;
}

void AnimalAbstract::emoji_display_ended() {
  emoji_->hide();
  emoji_cooldown_timer_->start(emoji_cooldown_time);
}

void AnimalAbstract::show_pop_up_board_button() {
  if (board_->visible()) {
    board_->hide();
    if (!delete_pop_->visible() && produce_button_ != nullptr) produce_button_->show();
  } else {
    board_->show();
    if (produce_button_ != nullptr) produce_button_->hide();
    emoji_->hide();
    emoji_display_timer_->stop();
    emoji_cooldown_timer_->stop();
    emoji_may_show_ = true;
  }
  board_->animalsabstract = this;
  board_->set_petting_clicks(petting_clicks_);
  board_->set_last_petting_time(last_petting_time_);
}

bool AnimalAbstract::input_blocked() const {
  const FarmLevelContext* level = map_level::find_context(*this);
  if (level == nullptr) return false;
  return level->inventory_layer && level->inventory_layer().use_mode_holds_animals();
}

bool AnimalAbstract::on_pointer(const engine::PointerEvent& p) {
  using Type = engine::PointerEvent::Type;
  if (p.type == Type::Press) {
    if (sold_ || input_blocked()) return false;
    press(p.position);
    return holds_press_;
  }
  if (!holds_press_) return false;
  if (p.type == Type::Motion) {
    if (is_dragging) move_to(p.position + drag_offset);
    return true;
  }
  holds_press_ = false;
  if (!is_dragging) return true;
  // In whole milliseconds, as the tick counter counts, so the limit falls where it says.
  const std::int64_t held_ms = Game::of(*this).clock().ticks_ms() - drag_start_ms_;
  drop();
  if (held_ms < std::llround(drag_threshold * 1000.0)) tap();
  return true;
}

void AnimalAbstract::press(engine::Vec2 at) {
  drag_start_ms_ = Game::of(*this).clock().ticks_ms();
  drag_start_time = static_cast<double>(drag_start_ms_) / 1000.0;
  AnimalsPlacing* p = placer();
  if (p == nullptr || p->global_drag_lock) return;
  p->global_drag_lock = this;
  holds_press_ = true;
  is_dragging = true;
  drag_offset = global_position() - at;
  wander_timer_->stop();
  is_idling = false;
  sprite_->play("Idle");
  just_dropped = false;
}

void AnimalAbstract::drop() {
  let_go();
  just_dropped = true;
  const auto overlaps = body_.overlaps(physics_layers::world);
  if (!overlaps.empty()) move_to(global_position() + overlaps.front().normal * drop_push);
  restart_wander(WANDER_TIME_MIN, WANDER_TIME_MAX);
  place_rays();
  save();
}

void AnimalAbstract::tap() {
  if (animalstats)
    if (const SubtypeTraits* t = traits_of(animalstats->subtype)) (sound_->*(t->call))();
  if (delete_pop_->visible()) {
    delete_pop_->hide();
    board_->show();
    if (produce_button_ != nullptr) produce_button_->show();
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
