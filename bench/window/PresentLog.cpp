// Preloaded into a windowed run (LD_PRELOAD) by the window benchmark: after each
// SDL_RenderPresent it notes the monotonic time and the process's CPU time, both in
// nanoseconds, and writes them to $SKYACRE_PRESENT_LOG when the process ends. The program
// itself is not changed, so the game and the baseline are measured the same way. The first line
// gives the size of the frame drawn into.
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

struct SDL_Renderer;

namespace {

struct Present {
  long long wall_ns;
  long long cpu_ns;
};

long long ns_of(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

class Log final {
 public:
  Log() { presents_.reserve(1 << 16); }
  ~Log() {
    const char* file = std::getenv("SKYACRE_PRESENT_LOG");
    if (file == nullptr) return;
    std::FILE* out = std::fopen(file, "w");
    if (out == nullptr) return;
    std::fprintf(out, "size %d %d\n", width_, height_);
    for (const Present& p : presents_) std::fprintf(out, "%lld %lld\n", p.wall_ns, p.cpu_ns);
    std::fclose(out);
  }
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;
  void note_size(int width, int height) {
    width_ = width;
    height_ = height;
  }
  void note() { presents_.push_back({ns_of(CLOCK_MONOTONIC), ns_of(CLOCK_PROCESS_CPUTIME_ID)}); }

 private:
  std::vector<Present> presents_;
  int width_ = 0;
  int height_ = 0;
};

Log& log() {
  static Log the_log;
  return the_log;
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Real = void (*)(SDL_Renderer*);
  static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  using Size = int (*)(SDL_Renderer*, int*, int*);
  static const auto size = reinterpret_cast<Size>(dlsym(RTLD_NEXT, "SDL_GetRendererOutputSize"));
  real(renderer);
  log().note();
  static const bool sized = [&] {
    int w = 0;
    int h = 0;
    size(renderer, &w, &h);
    log().note_size(w, h);
    return true;
  }();
  static_cast<void>(sized);
}
