#include "MainMenu/LoadingPanel.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "GUI/Theme.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "Music/IngameBackgroundFX.h"
#include "WeatherSystem/WeatherSystem.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

constexpr engine::Rect board_rect{80, 600, 480, 220};
constexpr engine::Rect bar_rect{120, 700, 400, 36};
constexpr std::chrono::microseconds lent_time{4000};

}  // namespace

LoadingPanel::LoadingPanel() : engine::Control("LoadingPanel", {640, 1424}) {
  set_mouse_filter(MouseFilter::Stop);
  title_label_ = &add<engine::Label>("TitleLabel", "Loading your farm...",
                                     engine::Rect{124, 640, 392, 50}, 30, theme::text_dark);
  title_label_->set_bold(true);
  title_label_->set_align(engine::HAlign::Center);
  title_label_->set_autowrap(true);
  percent_label_ = &add<engine::Label>("PercentLabel", "0%", engine::Rect{120, 746, 400, 44}, 30,
                                       theme::wood_dark);
  percent_label_->set_bold(true);
  percent_label_->set_align(engine::HAlign::Center);
}

LoadingPanel::~LoadingPanel() = default;

void LoadingPanel::ready() {
  engine::Renderer& r = Game::of(*this).renderer();
  board_ = r.texture("UI/Panels/Loading.svg");
  bar_back_ = r.texture("UI/Panels/BarBack.svg");
  bar_fill_ = r.texture("UI/Panels/BarFill.svg");
}

void LoadingPanel::start_loading(const std::string& farm_id, const std::string& create_time) {
  Game& game = Game::of(*this);
  GetGlobal& globals = game.get_global();
  shown_ = 0.0;
  frames_loading_ = 0;
  failed_ = false;
  farm_id_ = farm_id;
  globals.create_time = create_time;
  title_label_->set_text("Loading your farm...");
  set_percent();
  task_.reset();
  drop_level();
  if (!globals.selected_map || globals.selected_map->empty()) {
    fail("no map is set for it");
    return;
  }
  // The worker gets copies and the picture store (safe on any thread): it reads files and builds
  // plain data, nothing the main loop touches.
  engine::Renderer& renderer = game.renderer();
  task_ = std::make_unique<engine::BackgroundTask<LevelRead>>(
      [assets = game.assets_dir(), level = *globals.selected_map, decoder = game.audio().decoder(),
       &pictures = renderer.picture_store(),
       wanted = renderer.pictures_to_prepare(*globals.selected_map)](const auto& report) {
        LevelRead read;
        read.data = engine::TileMapData::load(assets, level, &read.error);
        if (!read.data) return read;
        std::vector<std::string> sounds(WeatherSystem::sounds.begin(), WeatherSystem::sounds.end());
        if (const auto ambience = IngameBackgroundFX::ambience_of(read.data->property("type"));
            !ambience.empty())
          sounds.emplace_back(ambience);
        read.sounds = decoder.decode(sounds);
        // The read is the small part; the pictures fill the rest of the bar.
        read.pictures = pictures.make_all(wanted, [&](float p) { report(0.1f + 0.9f * p); });
        return read;
      });
}

void LoadingPanel::set_percent() {
  percent_label_->set_text(std::to_string(static_cast<int>(std::floor(shown_ * 100.0))) + "%");
}

void LoadingPanel::process(double dt) {
  if (!task_) return;
  ++frames_loading_;
  if (shown_ < 1.0) {
    shown_ += shown_speed * dt;
    // 120 steps of 1/120 add up to a hair under 1: the 2 s mark must land on its own frame.
    if (shown_ > 1.0 - 1e-9) shown_ = 1.0;
    set_percent();
  }
  if (entering_ > 0) {
    // The entry's frames: the line and the FarmRecord, the held entry, its first draw's work in
    // shares, then the switch.
    ++entering_;
    if (entering_ == 2) {
      hold_level();
    } else if (entering_ < entry_frames_ + 1) {
      Game::of(*this).tree().prepare_held(Game::of(*this).renderer(), entering_ - 3,
                                          entry_frames_ - 2);
    } else {
      shown_ = 1.0;
      set_percent();
      finish();
    }
    return;
  }
  if (!task_->done()) {
    // Frames of no real time wait for the read on the first frame, so it ends at a frame fixed
    // by the run, whatever the machine's load. In a window, the frame lends the worker a few
    // milliseconds it would idle anyway.
    if (Game::of(*this).fixed_frames())
      task_->wait();
    else if (shown_ >= task_->progress())
      task_->wait_for(lent_time);
  }
  const double real = task_->progress();
  if (task_->done() && !read_) {
    // The level is built on this frame and enters on a later one.
    if (!take_read()) return;
  } else if (level_ && shown_ + entry_frames_ * shown_speed * dt > 1.0 - 1e-9) {
    // The mark comes after the entry's frames at this pace.
    begin_entry();
    return;
  }
  if (shown_ >= real) shown_ = real;
}

bool LoadingPanel::take_read() {
  try {
    read_ = task_->take();
  } catch (const std::exception& e) {
    read_ = LevelRead{.data = std::nullopt, .error = e.what(), .sounds = {}, .pictures = {}};
  }
  // A level that cannot be read is told at once, not after the bar has filled.
  if (!read_->data) {
    fail(read_->error);
    return false;
  }
  Game& game = Game::of(*this);
  game.audio().adopt(std::move(read_->sounds));
  game.renderer().adopt(std::move(read_->pictures));
  level_ = map_level::create(*read_->data, game.renderer());
  // What the menu asks for until the level enters stays the menu's.
  if (const engine::Node* screen = game.tree().current_screen())
    game.renderer().note_pictures_for(screen->pictures_name());
  if (!level_) {
    fail("the level could not be built");
    return false;
  }
  entry_frames_ = 2 + static_cast<int>(level_->children().size());
  return true;
}

void LoadingPanel::begin_entry() {
  Game& game = Game::of(*this);
  const GetGlobal& globals = game.get_global();
  // Counted to the switch, which comes a fixed number of frames from now.
  game.console().print("Entering farm " + globals.farm_id + " after " +
                       std::to_string(frames_loading_ + entry_frames_) + " frames of loading.");
  game.saveloadmanager().save_farm_data(globals.farm_id, globals.farm_name,
                                        nlohmann::json::object(), globals.create_time);
  entering_ = 1;
}

void LoadingPanel::hold_level() {
  held_ = level_.get();
  Game::of(*this).tree().hold_screen(std::move(level_));
}

void LoadingPanel::finish() {
  task_.reset();
  read_.reset();
  held_ = nullptr;
  entering_ = 0;
  Game::of(*this).tree().change_to_held();
}

void LoadingPanel::drop_level() {
  entering_ = 0;
  read_.reset();
  level_.reset();
  if (held_ != nullptr && is_inside_tree() && tree()->held_screen() == held_) tree()->drop_held();
  held_ = nullptr;
}

void LoadingPanel::exit_tree() {
  // Left before the switch (the menu dropped): the load is given up and the level goes with it.
  task_.reset();
  drop_level();
}

void LoadingPanel::fail(std::string why) {
  failed_ = true;
  task_.reset();
  drop_level();
  Game::of(*this).console().print("Could not load the map of farm " + farm_id_ + ": " + why);
  title_label_->set_text("This farm's map could not be loaded.");
  percent_label_->set_text("Back to your farms...");
  loading_failed.emit();
}

void LoadingPanel::draw(engine::Renderer& renderer) {
  renderer.fill_rect({0, 0, 640, 1424}, theme::shade);
  if (board_) renderer.draw_texture(*board_, board_rect);
  if (failed_) return;
  if (bar_back_) renderer.draw_texture(*bar_back_, bar_rect);
  const float part = static_cast<float>(std::clamp(shown_, 0.0, 1.0));
  if (bar_fill_ && part > 0.0f) {
    // The fill picture is cut, not squeezed, and its round right end is put back on the cut.
    const float tex_w = static_cast<float>(bar_fill_->width());
    const float tex_h = static_cast<float>(bar_fill_->height());
    const float w = bar_rect.w * part;
    const float cap = bar_rect.h * 0.5f;
    if (w <= 2 * cap) {
      renderer.draw_texture(*bar_fill_, {bar_rect.x, bar_rect.y, w, bar_rect.h});
    } else {
      const float scale = tex_w / bar_rect.w;
      renderer.draw_texture(*bar_fill_, {bar_rect.x, bar_rect.y, w - cap, bar_rect.h},
                            engine::Rect{0, 0, (w - cap) * scale, tex_h});
      renderer.draw_texture(*bar_fill_, {bar_rect.x + w - cap, bar_rect.y, cap, bar_rect.h},
                            engine::Rect{tex_w - cap * scale, 0, cap * scale, tex_h});
    }
  }
}

}  // namespace game
