#include "Music/SoundPlayer.h"

#include "Game.h"

namespace game {

SoundPlayer::SoundPlayer(std::string name, std::string bus, bool loop)
    : engine::Node(std::move(name)), bus_(std::move(bus)), loop_(loop) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::SoundFX_Button_Menu_Play(std::string_view sound, double db) {
  if (!is_inside_tree()) return;
  if (!player_)
    player_ = std::make_unique<engine::AudioPlayer>(Game::of(*this).audio(), bus_, loop_);
  if (player_->stream() == sound && player_->is_playing()) player_->stop();
  player_->set_stream(std::string(sound));
  player_->set_volume_db(db);
  // The player of a screen entered ahead of showing sounds as it shows; a later request or a
  // stop before then cancels it.
  const std::uint64_t request = ++requests_;
  tree()->when_shown(*this, [this, request] {
    if (request == requests_) player_->play();
  });
}

void SoundPlayer::stop() {
  ++requests_;
  if (player_) player_->stop();
}

std::string_view SoundPlayer::current_sound() const {
  return player_ ? std::string_view(player_->stream()) : std::string_view();
}

double SoundPlayer::volume_db() const { return player_ ? player_->volume_db() : 0.0; }

bool SoundPlayer::is_playing() const { return player_ && player_->is_playing(); }

void SoundPlayer::exit_tree() { stop(); }

}  // namespace game
