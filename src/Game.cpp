#include "Game.h"

#include <cassert>

namespace game {

Game::Game(GameOptions options, engine::Renderer& renderer, engine::Console& console)
    : data_dir_(std::move(options.data_dir)),
      assets_dir_(std::move(options.assets_dir)),
      clock_(options.clock ? std::move(options.clock) : std::make_unique<engine::RealClock>()),
      random_(options.seed),
      console_(console),
      renderer_(renderer),
      tree_(this) {}

Game::~Game() = default;

Game& Game::of(const engine::Node& node) {
  assert(node.tree() != nullptr);
  return *static_cast<Game*>(node.tree()->context());
}

void Game::start() {}

}  // namespace game
