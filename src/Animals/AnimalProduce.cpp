/*
 * Puts a button over an animal when produce is ready and turns its press into a pickup in the
 * level. ready() makes the button on first need and reuses it until a collection succeeds.
 * collect() changes the needs, the scene and the save inside one file transaction, and removes the
 * button only once that has committed.
 */
#include "Animals/AnimalProduce.h"

#include <memory>

#include "Animals/AnimalAbstract.h"
#include "CustomResourceScripts/PlacingAnimal.h"
#include "Game.h"
#include "GlobalAccess/FileTransaction.h"
#include "Music/AnimalSoundFX.h"
#include "ResourcesProduce/ResourcesProduceAbstract.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"

namespace game {

AnimalProduce::AnimalProduce(AnimalAbstract& animal) : animal_(animal) {}

void AnimalProduce::show(bool shown) {
  if (button_ != nullptr) button_->set_visible(shown);
}

void AnimalProduce::ready(bool covered) {
  if (button_ == nullptr) make_button();
  button_->set_visible(!covered);
}

void AnimalProduce::make_button() {
  auto& button = animal_.add<engine::Button>("ProduceButton");
  // Over the animal's head: a fingertip's area would take the taps meant for the animal.
  button.set_min_tap_size({button_size, button_size});
  Game& game = Game::of(animal_);
  button.set_textures(game.renderer().texture("GUI/Assets/ProduceBubble.svg"));
  const auto& stats = animal_.animalstats;
  if (stats && !stats->producing_item_texture.empty())
    button.set_icon(game.renderer().texture(stats->producing_item_texture));
  // The button is centred on the picture and stands above it. For a picture 48 by 40 with its
  // middle at 0, x is -24 + 8 = -16 and y is -20 - 40 - 16 + 10 = -66, so its bottom edge at -34
  // is 14 pixels above the picture's top. Without a picture a fixed place is used.
  const engine::Vec2 size = animal_.picture_size();
  const int w = static_cast<int>(size.x);
  const int h = static_cast<int>(size.y);
  const engine::Vec2 s = animal_.sprite().position();
  const int side = static_cast<int>(button_size);
  if (w > 0 && h > 0)
    button.set_rect({s.x - static_cast<float>(w / 2) + static_cast<float>((w - side) / 2),
                     s.y - static_cast<float>(h / 2) - static_cast<float>(h) - 16.0f + 10.0f,
                     button_size, button_size});
  else
    button.set_rect({0.0f, -20.0f, button_size, button_size});
  pressed_ = button.pressed.connect([this] { collect(); });
  button_ = &button;
}

void AnimalProduce::collect() {
  if (button_ == nullptr || animal_.is_sold()) return;
  animal_.sound().Harvest_Sound_Pressed();
  Game& game = Game::of(animal_);
  FileTransaction transaction(game);
  // The needs are copied here, before collected() changes them, so that a refusal can put the old
  // values back.
  transaction.on_refused([this, before = animal_.needs] { animal_.needs = before; });
  if (const auto& stats = animal_.animalstats) {
    const auto& produce = animal_.needs.gives_large_produce() ? stats->producing_large_scene
                                                              : stats->producing_normal_scene;
    if (produce && animal_.parent() != nullptr) {
      auto made = std::make_unique<ResourcesProduceAbstract>();
      made->statsresources = produce;
      made->set_position(animal_.position());
      // A handle rather than a pointer, since the pickup may be gone by the time a refusal looks
      // for it.
      engine::NodeHandle<ResourcesProduceAbstract> pickup(
          &static_cast<ResourcesProduceAbstract&>(animal_.parent()->add_child(std::move(made))));
      transaction.on_refused([pickup] {
        if (ResourcesProduceAbstract* p = pickup.get()) p->queue_free();
      });
    }
  }
  // Must come before save(), so that the saved animal carries the new production time.
  animal_.needs.collected(game.clock().unix_time());
  animal_.save();
  if (!transaction.commit()) return;
  pressed_.disconnect();
  // This runs inside the button's own pressed signal, so the button is queued for removal rather
  // than deleted at once. Clearing button_ lets the next ready() make a new one.
  button_->queue_free();
  button_ = nullptr;
}

}  // namespace game
