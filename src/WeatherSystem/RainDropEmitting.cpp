/*
 * Makes rain from a repeating timer: each timeout adds one drop at a random x along the top edge,
 * while a looping sound and a translucent veil last as long as the node.
 */
#include "WeatherSystem/RainDropEmitting.h"

#include "Game.h"
#include "Music/SoundAssets.h"
#include "Music/SoundPlayer.h"
#include "WeatherSystem/RainDrop.h"
#include "engine/core/Timer.h"
#include "engine/render/Renderer.h"

namespace game {

RainDropEmitting::RainDropEmitting()
    : Node("RainDropEmitting"),
      timer_(&add<engine::Timer>("EmissionTimer", emission_rate, false)),
      sound_(&add<SoundPlayer>("RainSound", "BackgroundFX", true)) {
  timer_->set_autostart(true);
  tick_tie_ = timer_->timeout.connect([this] { emit_drop(); });
}

void RainDropEmitting::ready() {
  // A loop already playing is left alone, so running this step again does not restart the sound
  // from its beginning.
  if (sound_->current_sound() != sounds::rain_loop || !sound_->is_playing())
    sound_->SoundFX_Button_Menu_Play(sounds::rain_loop, sound_db);
}

void RainDropEmitting::draw(engine::Renderer& renderer) {
  const engine::Vec2 at = global_position();
  renderer.fill_rect({at.x, at.y, static_cast<float>(engine::Renderer::logical_width),
                      static_cast<float>(engine::Renderer::logical_height)},
                     engine::Color{50, 62, 85, 60});
}

void RainDropEmitting::emit_drop() {
  engine::Random& random = Game::of(*this).weather_random();
  const double x = random.randf_range(0.0, engine::Renderer::logical_width);
  // The drop draws its scale in its constructor, after x: swapping the two draws would change the
  // rain a given seed produces.
  auto& drop = add<RainDrop>(random);
  drop.set_position({static_cast<float>(x), 0.0f});
}

}  // namespace game
