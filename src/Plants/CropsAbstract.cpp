/*
 * Lets a harvested crop drop to the ground as a physics body and be tapped into the plants
 * inventory. statscrops must be set before the node enters the tree, where ready sizes the crop
 * from its picture and gives a new one its weight, record and jump. Each frame process copies the
 * body's movement to the node and lets the keeper follow it. A tap leads to add_to_inventory,
 * which stacks the weight and removes the record in one transaction. half_extents_ serves the
 * glow, the tap test and the screen rectangle; without a picture it is zero, and the crop can be
 * neither seen nor tapped.
 */
#include "Plants/CropsAbstract.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "CustomResourceScripts/PlacingPlants.h"
#include "GUI/FloatingButton.h"
#include "GUI/ItemCollectedMSGLayer.h"
#include "GUI/Theme.h"
#include "Game.h"
#include "GameLevel/PhysicsLayers.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/FileTransaction.h"
#include "GlobalAccess/Inventorymanager.h"
#include "Music/SoundAssets.h"
#include "Music/SoundPlayer.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"

namespace game {

CropsAbstract::CropsAbstract()
    : Node(node_name),
      sprite_(&add<engine::Sprite>("SpriteCrops")),
      sound_(&add<SoundPlayer>("CropSoundFX", "SoundFX", false)) {
  set_process_unhandled_input(true);
}

CropsAbstract::~CropsAbstract() = default;

void CropsAbstract::ready() {
  if (!statscrops) return;
  Game& game = Game::of(*this);
  auto picture = statscrops->harvested_item_texture.empty()
                     ? nullptr
                     : game.renderer().texture(statscrops->harvested_item_texture);
  const engine::Vec2 size = picture ? engine::Vec2{static_cast<float>(picture->width()),
                                                   static_cast<float>(picture->height())}
                                    : engine::Vec2{};
  sprite_->set_texture(std::move(picture));
  half_extents_ = size / 2.0f;
  engine::Random& random = game.random();
  const bool restored = keeper_.restored();
  if (!restored) {
    // The drop point becomes the bottom edge: a picture 32 high dropped at y 100 gets its centre
    // at 84. This comes before keeper_.drops, which records the position, and is left out for a
    // restored crop, whose record already holds the centre; otherwise it would rise with every
    // visit.
    set_position(position() - engine::Vec2{0.0f, half_extents_.y});
    // The cast cuts the fraction off, so a draw of 120.9 weighs 120.
    weight = static_cast<std::int64_t>(random.randf_range(
        static_cast<double>(statscrops->min_weight), static_cast<double>(statscrops->max_weight)));
    keeper_.drops(*this, *statscrops, weight);
  }

  engine::PhysicsWorld* world = map_level::world_of(*this);
  // Without a world or a picture no body is made and the crop stays where it was put; its weight
  // and record exist by now all the same.
  if (world == nullptr || size.x <= 0.0f || size.y <= 0.0f) return;
  body_ = world->create_body({.type = engine::BodyType::Dynamic,
                              .position = global_position(),
                              .fixed_rotation = false,
                              .gravity_scale = 1.0f,
                              .linear_damping = 0.0f,
                              .owner = this});
  // Dividing mass_kg by the area gives every crop the same mass whatever the size of its picture:
  // one covering 0.25 square metres gets a density of 4 times mass_kg.
  const float area_m2 = (size.x / engine::pixels_per_metre) * (size.y / engine::pixels_per_metre);
  // Tiles and border only: a harvested row must not tumble over itself, the animals or feed.
  body_.add_box(size, {},
                {.density = mass_kg / area_m2,
                 .friction = 0.8f,
                 .restitution = 0.15f,
                 .category = physics_layers::pickups,
                 .mask = physics_layers::world});
  // Only a new crop jumps; a restored one starts without an impulse, where it lay.
  if (!restored)
    body_.apply_impulse({0.0f, static_cast<float>(random.randf_range(jump_from, jump_to))});
}

void CropsAbstract::process(double dt) {
  if (!body_.valid()) return;
  set_global_position(body_.position());
  // The turn goes to the sprite, not the node, with radians made degrees: pi / 2 becomes 90.
  sprite_->set_rotation_degrees(static_cast<double>(body_.rotation()) * 180.0 / std::numbers::pi);
  // The node outlives its collection by removal_delay, and watching it in that time could write
  // back the record that forget has removed.
  if (!collected_) keeper_.watch(*this, body_, dt);
}

void CropsAbstract::draw(engine::Renderer& renderer) {
  if (half_extents_.x <= 0.0f || !is_inside_tree()) return;
  // A soft pulsing glow under the picture tells the pickup from the ripe plants around it.
  const double phase = tree()->time() * 2.0 * std::numbers::pi / glow_period;
  // The radius is half the longer side, swinging by 8 percent: a 40 by 30 picture gives 18.4 to
  // 21.6 before the two circles scale it.
  const float r = std::max(half_extents_.x, half_extents_.y) *
                  (1.0f + 0.08f * static_cast<float>(std::sin(phase)));
  renderer.fill_circle(global_position(), r * 1.15f, {255, 226, 120, 95});
  renderer.fill_circle(global_position(), r * 0.8f, {255, 246, 200, 120});
}

bool CropsAbstract::tap_area_has_point(engine::Vec2 p) const {
  if (half_extents_.x <= 0.0f || half_extents_.y <= 0.0f) return false;
  const engine::Vec2 d = p - global_position();
  // Into the body's own frame: the box turns with it.
  const float angle = body_.valid() ? -body_.rotation() : 0.0f;
  // Turns the offset back by the body's angle. For a 40 by 10 crop turned by 90 degrees, a tap 15
  // below the centre becomes (15, 0), inside the half extents 20 and 5; unturned, its y of 15
  // would miss.
  const float x = d.x * std::cos(angle) - d.y * std::sin(angle);
  const float y = d.x * std::sin(angle) + d.y * std::cos(angle);
  return std::abs(x) <= half_extents_.x && std::abs(y) <= half_extents_.y;
}

std::optional<engine::Rect> CropsAbstract::screen_rect() const {
  if (half_extents_.x <= 0.0f) return std::nullopt;
  // This is the box of the unturned picture around the centre; the body's rotation is not taken
  // in.
  const engine::Vec2 at = global_position() - half_extents_;
  return engine::Rect{at.x, at.y, half_extents_.x * 2.0f, half_extents_.y * 2.0f};
}

bool CropsAbstract::unhandled_input(const engine::InputEvent& event) {
  if (event.kind != engine::InputEvent::Kind::Pointer ||
      event.pointer.type != engine::PointerEvent::Type::Press || collected_ ||
      !tap_area_has_point(event.pointer.position))
    return false;
  // The press counts as handled even if the inventory refuses the crop, so it is not passed on as
  // a tap on something else.
  add_to_inventory();
  return true;
}

void CropsAbstract::add_to_inventory() {
  if (collected_ || !statscrops) return;
  Game& game = Game::of(*this);
  sound_->SoundFX_Button_Menu_Play(sounds::happy_pop, -2.0);
  const FarmLevelContext* parts = map_level::find_context(*this);
  if (parts == nullptr || !parts->add_item_function || !parts->plants_grid) {
    game.console().print("Error: Inventory script not found!");
    return;
  }
  ItemCollectedMSGLayer* message = parts->item_collected_msg_layer.get();
  Inventory& plants = game.inventorymanager().inventory(ItemKind::plants);
  FileTransaction transaction(game);
  // Joined before stack changes the inventory, so the change and the removal of the record succeed
  // or fail together; apart, a crop could be lost or come back after being collected.
  plants.keep_in(transaction, statscrops);
  // A crop the inventory refuses stays where it lies, to be picked up once there is room.
  if (!plants.stack(statscrops, weight, true)) {
    // forget has not run at this point, so the record still stands for the crop left on the
    // ground.
    const std::string note = "No room for " + statscrops->name + " in the plants inventory";
    game.console().print(note);
    if (message != nullptr) message->send_note(note);
    return;
  }
  keeper_.forget(*this);
  // So does one whose inventory file or save cannot be written.
  if (!transaction.commit()) return;
  if (message != nullptr) message->send_message(*statscrops, weight, std::nullopt);
  const engine::Vec2 at = to_frame(global_position());
  // GCC 12 sees an overlap in basic_string's operator+ that cannot happen (its bug 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
  game.answer(at, "+" + std::to_string(weight) + " g", theme::coins_earned);
#pragma GCC diagnostic pop
  game.puff(at, theme::gold);
  if (const auto drawn = sprite_->screen_rect(); drawn && parts->floating_button)
    game.fly(sprite_->texture(), to_frame(*drawn), parts->floating_button().rect().center());
  // Set only after the commit, so a crop that could not be saved can be tapped again. From here on
  // it blocks a second tap during the delay before the node goes.
  collected_ = true;
  tree()->after(
      removal_delay, [this] { queue_free(); }, this);
}

}  // namespace game
