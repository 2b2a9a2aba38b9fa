/*
 * Turns a dropped item into something the player can tap to collect. The constructor builds
 * picture, tap area and sound, ready() sizes them from statsresources and makes the physics body,
 * and process() copies the body's position and turn to the node on each frame. A tap runs
 * add_to_inventory(), which moves the pieces under a file transaction and sets collected_ only
 * once they are stored. That flag then ends both tapping and record keeping until the node is
 * freed.
 */
#include "ResourcesProduce/ResourcesProduceAbstract.h"

#include <cmath>

#include "CustomResourceScripts/ResourcesProduce.h"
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
#include "engine/render/Sprite.h"
#include "engine/ui/TouchArea.h"

namespace game {

ResourcesProduceAbstract::ResourcesProduceAbstract() : Node("ProducePickup") {
  sprite_ = &add<engine::Sprite>("Picture");
  tap_area_ = &add<engine::TouchArea>("TapArea");
  tap_area_->on_pointer = [this](const engine::PointerEvent& p) {
    // False leaves the event unhandled, as for a release or a press during the removal delay. A
    // press taken here returns true even when the inventory then refuses the pieces.
    if (p.type != engine::PointerEvent::Type::Press || collected_) return false;
    add_to_inventory();
    return true;
  };
  sound_ = &add<SoundPlayer>("PickupSoundFX", "SoundFX", false);
}

ResourcesProduceAbstract::~ResourcesProduceAbstract() = default;

void ResourcesProduceAbstract::ready() {
  if (!statsresources) return;
  Game& game = Game::of(*this);
  sprite_->set_texture(game.renderer().texture(statsresources->producing_item_texture));
  const engine::Vec2 size = sprite_->draw_size();
  // A picture without area gives neither a tap box nor a finite density, so the pickup stops here
  // with no record and no body.
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  tap_area_->set_box(size);
  const bool restored = keeper_.restored();
  if (!restored) keeper_.drops(*this, *statsresources, quantity);
  engine::PhysicsWorld* world = map_level::world_of(*this);
  // Without a physics world the pickup stays where it was placed and can still be tapped, since
  // process() does nothing without a valid body.
  if (world == nullptr) return;
  body_ = world->create_body(
      {.type = engine::BodyType::Dynamic, .position = global_position(), .owner = this});
  // One kilogram whatever its size, so the jump's impulse is its speed in pixels per second.
  const float square_metres =
      (size.x / engine::pixels_per_metre) * (size.y / engine::pixels_per_metre);
  // Density times area gives the mass: a picture of 0.25 square metres gets density 4, so 4 * 0.25
  // = 1 kg, and an impulse of -400 starts it upward at 400 pixels per second.
  body_.add_box(size, {},
                {.density = 1.0f / square_metres,
                 .friction = 0.8f,
                 .restitution = 0.25f,
                 .category = physics_layers::pickups,
                 .mask = physics_layers::world});
  if (restored) return;
  const double up = game.random().randf_range(jump_impulse_min, jump_impulse_max);
  body_.apply_impulse({0.0f, static_cast<float>(up)});
}

void ResourcesProduceAbstract::process(double dt) {
  if (!body_.valid()) return;
  set_global_position(body_.position());
  sprite_->set_rotation_degrees(body_.rotation() * 180.0 / M_PI);
  // The body still moves the picture during the removal delay, but the keeper no longer follows
  // it: its record was given up in add_to_inventory().
  if (!collected_) keeper_.watch(*this, body_, dt);
}

std::optional<engine::Rect> ResourcesProduceAbstract::screen_rect() const {
  return tap_area_->rect();
}

void ResourcesProduceAbstract::add_to_inventory() {
  if (collected_ || !statsresources) return;
  sound_->SoundFX_Button_Menu_Play(sounds::happy_pop, collect_db);
  Game& game = Game::of(*this);
  const FarmLevelContext* level = map_level::find_context(*this);
  if (level == nullptr || !level->add_item_function || !level->resources_grid) {
    game.console().print("Error: Inventory script not found!");
    return;
  }
  // May be null, as may the floating button below: the pieces are added all the same, only without
  // the message or the flying picture.
  ItemCollectedMSGLayer* message = level->item_collected_msg_layer.get();
  // A write the disk refuses takes the pieces back out, and the pickup stays to be tapped again.
  FileTransaction transaction(game);
  Inventory& resources = game.inventorymanager().inventory(ItemKind::resources);
  resources.keep_in(transaction, statsresources);
  const bool taken = resources.stack(statsresources, quantity, false);
  // Dropped only when the stack took the pieces, and before the commit; a refused pickup keeps its
  // record.
  if (taken) keeper_.forget(*this);
  if (!transaction.commit()) return;
  if (!taken) {
    // Nothing is lost: the pickup stays where it lies, to be tapped once there is room.
    if (message != nullptr)
      message->send_note("No room in the inventory for " + statsresources->name + ".");
    return;
  }
  if (message != nullptr) message->send_message(*statsresources, std::nullopt, quantity);
  const engine::Vec2 at = to_frame(global_position());
  // GCC 12 sees an overlap in basic_string's operator+ that cannot happen (its bug 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
  game.answer(at, "+" + std::to_string(quantity), theme::coins_earned);
#pragma GCC diagnostic pop
  game.puff(at, theme::gold);
  if (const auto drawn = sprite_->screen_rect(); drawn && level->floating_button)
    game.fly(sprite_->texture(), to_frame(*drawn), level->floating_button().rect().center());
  // Set past every early return, so a failed attempt can be repeated, while a second tap within
  // the 0.2 s delay cannot add the quantity twice.
  collected_ = true;
  tree()->after(
      removal_delay, [this] { queue_free(); }, this);
}

}  // namespace game
