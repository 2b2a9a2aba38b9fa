#include "engine/app/App.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

#ifdef SKYACRE_HAVE_X11
#include <X11/Xlib.h>
#include <unistd.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/io/AssetPath.h"
#include "engine/ui/Control.h"
#ifdef __EMSCRIPTEN__
#include <nlohmann/json.hpp>
#endif

namespace engine {
namespace {

// Frame pacing of a window nobody looks at: an unfocused window draws a few times a second, a
// minimised or hidden one not at all and waits for the platform in long sleeps.
constexpr Uint32 unfocused_frame_ms = 200;
constexpr int hidden_wait_ms = 250;

#ifdef SKYACRE_HAVE_X11
// Every change is on disk when it is made, so a lost display ends the game with nothing to save.
// Xlib ends the process once this returns, so it ends it here, quietly and with success.
int display_lost(Display* /*display*/) {
  static constexpr char message[] = "skyacre: the display connection was lost; the game is saved\n";
  [[maybe_unused]] const auto written = ::write(2, message, sizeof message - 1);
  ::_exit(0);
}

// A request about a window destroyed from outside fails; the game ends at the next frame.
bool x_error_seen = false;
int x_error(Display* /*display*/, XErrorEvent* event) {
  if (event->error_code == BadWindow || event->error_code == BadDrawable) x_error_seen = true;
  return 0;
}
#endif

// The largest window of the frame's proportions that fits the display's usable area. In the
// browser the canvas is the frame itself, and the page letterboxes it to the screen.
void window_size_for_display(int& w, int& h) {
#ifdef __EMSCRIPTEN__
  w = Renderer::logical_width;
  h = Renderer::logical_height;
  return;
#endif
  SDL_Rect usable{0, 0, Renderer::logical_width, Renderer::logical_height};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  const double scale = std::min(
      {1.0, usable.w * 0.95 / Renderer::logical_width, usable.h * 0.92 / Renderer::logical_height});
  w = std::max(160, static_cast<int>(Renderer::logical_width * scale));
  h = std::max(356, static_cast<int>(Renderer::logical_height * scale));
}

// SDL falls back to its offscreen driver when there is no display; that is no window to a player
// unless someone asked for it by name.
bool has_real_display() {
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "offscreen" && driver != "dummy") return true;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked != nullptr && driver == asked;
}

}  // namespace

App::App(SDL_Window* window, std::unique_ptr<Renderer> renderer)
    : window_(window), renderer_(std::move(renderer)) {}

std::unique_ptr<App> App::open(bool headless, const std::filesystem::path& assets_dir,
                               const std::optional<std::filesystem::path>& cache_dir,
                               std::string& error) {
  // One tap is one press: SDL must not make mouse events of touches, nor touches of the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (headless) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      error = std::string("cannot start SDL: ") + SDL_GetError();
      return nullptr;
    }
    auto renderer = Renderer::create_headless(assets_dir, cache_dir);
    if (!renderer) {
      error = std::string("cannot create the software renderer: ") + SDL_GetError();
      return nullptr;
    }
    return std::unique_ptr<App>(new App(nullptr, std::move(renderer)));
  }
  // Without a Wayland session, probing Wayland only prints noise before our one-line message.
#ifndef __EMSCRIPTEN__
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  if ((wayland == nullptr || *wayland == '\0') && SDL_getenv("SDL_VIDEODRIVER") == nullptr)
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
#ifdef SKYACRE_HAVE_X11
  // Before SDL opens the display: SDL keeps the handler it finds and puts it back when it closes
  // the display, where the last requests about a window destroyed from outside fail too.
  XSetIOErrorHandler(display_lost);
  XSetErrorHandler(x_error);
#endif
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0 ||
      SDL_GetNumVideoDisplays() < 1 || !has_real_display()) {
    error = "skyacre: no display found; run with --headless, or start it on a desktop";
    SDL_Quit();
    return nullptr;
  }
  int w = 0;
  int h = 0;
  window_size_for_display(w, h);
  SDL_Window* window = SDL_CreateWindow("Skyacre", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    error = std::string("skyacre: cannot open a window: ") + SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, 160, 356);
  if (const auto icon_file = resolve_asset_path(assets_dir, window_icon)) {
    if (SDL_Surface* icon = IMG_Load(icon_file->c_str())) {
      SDL_SetWindowIcon(window, icon);
      SDL_FreeSurface(icon);
    }
  }

  auto renderer = Renderer::create_for_window(window, assets_dir, cache_dir);
  if (!renderer) {
    error = std::string("skyacre: cannot draw in the window: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  SDL_StopTextInput();
  return std::unique_ptr<App>(new App(window, std::move(renderer)));
}

App::~App() {
  renderer_.reset();
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void App::set_title(const std::string& title) {
  if (window_ != nullptr) SDL_SetWindowTitle(window_, title.c_str());
}

void App::toggle_fullscreen() {
  if (window_ == nullptr) return;
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Vec2 App::finger_to_logical(float x, float y) const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  float lx = 0;
  float ly = 0;
  SDL_RenderWindowToLogical(renderer_->sdl(), static_cast<int>(x * static_cast<float>(w)),
                            static_cast<int>(y * static_cast<float>(h)), &lx, &ly);
  return {lx, ly};
}

void App::poll_events() {
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        tree_->quit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          focused_ = false;
          tree_->notify_focus(false);
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          focused_ = true;
          tree_->notify_focus(true);
        }
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) tree_->quit();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        held_ = e.type == SDL_MOUSEBUTTONDOWN;
        tree_->push_input(InputEvent::make_pointer(
            held_ ? PointerEvent::Type::Press : PointerEvent::Type::Release,
            {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, held_));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        tree_->push_input(InputEvent::make_pointer(
            PointerEvent::Type::Motion,
            {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}, held_));
        break;
      case SDL_FINGERDOWN:
        fingers_.down(static_cast<long>(e.tfinger.fingerId),
                      finger_to_logical(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERMOTION:
        fingers_.motion(static_cast<long>(e.tfinger.fingerId),
                        finger_to_logical(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        fingers_.up(static_cast<long>(e.tfinger.fingerId),
                    finger_to_logical(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const std::string name = SDL_GetKeyName(e.key.keysym.sym);
        if (name == "F11" && e.type == SDL_KEYDOWN && e.key.repeat == 0) toggle_fullscreen();
        InputEvent ev = InputEvent::make_key(name, e.type == SDL_KEYDOWN);
        ev.key.repeat = e.key.repeat != 0;
        ev.key.shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
        ev.key.ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
        tree_->push_input(std::move(ev));
        break;
      }
      case SDL_TEXTINPUT:
        tree_->push_input(InputEvent::make_text(e.text.text));
        break;
      case SDL_MOUSEWHEEL: {
        // "Flipped" wheels report the other way.
        const float notches =
            e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
        tree_->push_input(InputEvent::make_scroll(tree_->pointer_position(),
                                                  -notches * ScrollEvent::units_per_notch));
        break;
      }
      default:
        break;
    }
  }
}

bool App::window_shown() const {
  const Uint32 flags = SDL_GetWindowFlags(window_);
  return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void App::draw() {
  renderer_->clear(Color{20, 28, 40, 255});
  tree_->draw(*renderer_);
}

void App::poll_quit() {
  SDL_PumpEvents();
  if (SDL_HasEvent(SDL_QUIT) == SDL_TRUE) tree_->quit();
}

void App::frame() {
  double dt = headless_frame_time;
  if (window_ == nullptr) poll_quit();
  if (window_ != nullptr) {
    poll_events();
    // The on-screen keyboard and IME follow the focused control.
    Control* focused = tree_->focused();
    const bool wants_text = focused != nullptr && focused->wants_text_input();
    if (wants_text != text_input_on_) {
      text_input_on_ = wants_text;
      if (wants_text) {
        SDL_StartTextInput();
      } else {
        SDL_StopTextInput();
      }
#ifdef __EMSCRIPTEN__
      // A phone shows its keyboard only for a text field of the page's own (skyacre_text).
      EM_ASM(if (Module.textInput) Module.textInput($0);, wants_text);
#endif
    }
    const std::uint64_t now = SDL_GetTicks64();
    dt = last_ticks_ == 0 ? headless_frame_time
                          : std::clamp(static_cast<double>(now - last_ticks_) / 1000.0, 0.0, 0.25);
    last_ticks_ = now;
  }
  if (fake_clock_ != nullptr) fake_clock_->advance(dt);
  tree_->frame(dt);
  ++frames_run_;
  if (window_ == nullptr) return;
#ifdef SKYACRE_HAVE_X11
  if (x_error_seen) {
    console_->print("skyacre: the window was closed from outside; the game is saved");
    tree_->quit();
    return;
  }
#endif
#ifdef __EMSCRIPTEN__
  // The browser paces the frames (one an animation frame) and stops them in a hidden tab.
  draw();
  renderer_->present();
  if (frames_run_ == 1) EM_ASM(if (Module.onFirstFrame) Module.onFirstFrame(););
  return;
#endif
  if (!window_shown()) {
    // Nothing to draw: sleep until the platform has news (the window shown again, a quit).
    SDL_WaitEventTimeout(nullptr, hidden_wait_ms);
    return;
  }
  draw();
  renderer_->present();
  // Without vsync (a software renderer) keep to about 60 frames a second; unfocused, to a few.
  const Uint32 frame_ms = focused_ ? 16 : unfocused_frame_ms;
  const std::uint64_t spent = SDL_GetTicks64() - last_ticks_;
  if (spent < frame_ms) SDL_Delay(static_cast<Uint32>(frame_ms - spent));
}

void App::run_frames(long n) {
  for (long i = 0; i < n && !tree_->quit_requested(); ++i) frame();
}

bool App::screenshot(const std::filesystem::path& file) {
  draw();
  return renderer_->save_png(file);
}

int App::run(SceneTree& tree, Console& console, const RunOptions& options) {
  tree_ = &tree;
  console_ = &console;
  fake_clock_ = options.fake_clock;
  tree.set_frames_drawn(window_ != nullptr);
  int status = 0;
  if (options.script) {
    ScriptRunner runner(*this);
    if (!runner.run_file(*options.script)) {
      console.print("script failed: " + runner.error());
      status = 1;
    }
  }
  if (status == 0) {
    if (options.frames) {
      run_frames(std::max(0L, *options.frames - frames_run_));
    } else if (!options.script) {
#ifdef __EMSCRIPTEN__
      // The browser owns the loop: run() does not return, and the tree lives on with main's frame.
      EM_ASM(Module.skyacreApp = $0;, this);
      emscripten_set_main_loop_arg(
          [](void* app) {
            auto& self = *static_cast<App*>(app);
            if (self.tree_->quit_requested()) {
              // A page cannot close its own tab: it says the game has stopped, and how to go on.
              emscripten_cancel_main_loop();
              EM_ASM(if (Module.onQuit) Module.onQuit(););
              return;
            }
            self.frame();
          },
          this, 0, true);
#else
      while (!tree.quit_requested()) frame();
#endif
    }
  }
  if (options.screenshot && !screenshot(*options.screenshot)) {
    console.print("cannot write the screenshot " + options.screenshot->string());
    status = 1;
  }
  return status;
}

}  // namespace engine

#ifdef __EMSCRIPTEN__
// For the page and its browser tests, which wait on the game's own state: whether the first visible
// node of that name or path has the focus, what it shows and where it can be tapped (logical
// pixels, when it covers an area), as JSON in Module.probed; null when there is no such node.
extern "C" EMSCRIPTEN_KEEPALIVE void skyacre_probe(engine::App* app, const char* path) {
  engine::ScriptRunner finder(*app);
  std::string why;
  nlohmann::json out;
  if (engine::Node* node = finder.find_visible(path)) {
    out = {{"focused", node == app->tree().focused()}};
    if (const auto text = node->shown_text()) out["text"] = *text;
    if (const auto r = finder.tap_area(path, why)) {
      out.update({{"x", r->x}, {"y", r->y}, {"w", r->w}, {"h", r->h}});
    }
  }
  EM_ASM(Module.probed = JSON.parse(UTF8ToString($0));, out.dump().c_str());
}

// What a phone's on-screen keyboard typed into the page's text field, as the keys' text.
extern "C" EMSCRIPTEN_KEEPALIVE void skyacre_text(engine::App* app, const char* text) {
  app->tree().push_input(engine::InputEvent::make_text(text));
}

// A key the on-screen keyboard pressed ("Backspace", "Return"), down and up.
extern "C" EMSCRIPTEN_KEEPALIVE void skyacre_key(engine::App* app, const char* name) {
  app->tree().push_input(engine::InputEvent::make_key(name, true));
  app->tree().push_input(engine::InputEvent::make_key(name, false));
}
#endif
