// The plain SDL side of the window benchmark:
//   window_baseline WIDTH HEIGHT 0       an SDL window alone: one cleared frame presented
//   window_baseline WIDTH HEIGHT FRAMES  the heavy farm's frame as the game issues its picture
//                                        copies, replayed with bare SDL calls FRAMES times
// The farm is entered and one frame recorded before the first present; after that each frame
// is a clear, the recorded copies and a present, paced as the game paces a focused window.
#include <SDL.h>

#include <iostream>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "HeavyFarmSave.h"

namespace {

constexpr Uint32 frame_ms = 16;

std::vector<engine::Renderer::Copy> record_heavy_farm(bench::BenchGame& b) {
  constexpr const char* farm = "bench-farm";
  b.game().get_global().farm_id = farm;
  b.game().saveloadmanager().edit_unsaved(
      [&](nlohmann::json& save) { bench::add_heavy_farm(save, farm, b.clock().unix_time()); });
  std::string error;
  auto level =
      game::map_level::load(build::assets_dir, bench::heavy_farm_level, b.renderer(), error);
  if (!level) {
    std::cerr << "window_baseline: " << error << '\n';
    return {};
  }
  b.tree().change_screen(std::move(level));
  // The animals drop and settle as in the game's first two seconds on the farm.
  for (int i = 0; i < 120; ++i) b.timed_frame(false);
  std::vector<engine::Renderer::Copy> copies;
  b.renderer().record_copies(&copies);
  b.tree().draw(b.renderer());
  b.renderer().record_copies(nullptr);
  return copies;
}

void paced_present(SDL_Renderer* renderer, std::uint64_t& last) {
  SDL_RenderPresent(renderer);
  const std::uint64_t spent = SDL_GetTicks64() - last;
  if (spent < frame_ms) SDL_Delay(static_cast<Uint32>(frame_ms - spent));
  last = SDL_GetTicks64();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: window_baseline WIDTH HEIGHT FRAMES\n";
    return 2;
  }
  const int width = std::stoi(argv[1]);
  const int height = std::stoi(argv[2]);
  const long frames = std::stol(argv[3]);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::cerr << "window_baseline: " << SDL_GetError() << '\n';
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, 0);
  if (window == nullptr) {
    std::cerr << "window_baseline: " << SDL_GetError() << '\n';
    return 1;
  }
  int status = 0;
  if (frames == 0) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_SetRenderDrawColor(renderer, 20, 28, 40, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
  } else {
    bench::BenchGame b({.seed = 3,
                        .clock_start = bench::nine_in_the_evening(),
                        .weather = "thunderstorm",
                        .data_dir = std::nullopt,
                        .cache_dir = std::nullopt,
                        .window = window});
    const auto copies = record_heavy_farm(b);
    SDL_Renderer* renderer = b.renderer().sdl();
    std::uint64_t last = SDL_GetTicks64();
    for (long i = 0; i < frames && !copies.empty(); ++i) {
      SDL_Event e;
      while (SDL_PollEvent(&e) != 0) {
      }
      SDL_SetRenderDrawColor(renderer, 20, 28, 40, 255);
      SDL_RenderClear(renderer);
      b.renderer().replay(copies);
      paced_present(renderer, last);
    }
    status = copies.empty() ? 1 : 0;
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}
