#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/BackgroundTask.h"
#include "engine/core/Signal.h"
#include "engine/render/PictureStore.h"
#include "engine/render/Texture.h"
#include "engine/tilemap/TileMapData.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace game {

class map_level;

// The panel shown while a farm's level loads. The level file is read, its ambience decoded and
// the pictures the level asked for when last shown made, on a worker thread; the level's nodes are
// made on the main loop on the frame the read is taken. The shown progress rises at 50 % a second
// but never passes the real load, so the panel stays at least two seconds. The level's entry is
// spread over the panel's last frames, so that no frame pays for more than one part: some frames
// before the mark the entry's line is printed and the FarmRecord written, on the next the level
// enters the tree held (its records restored), on the next ones its first draw's one-time work
// is done, one of its children's subtrees on each, and on the mark's frame the screen switches to
// it. With fixed frames (see GameOptions) the read is waited for on the panel's first frame, so the
// level comes at the 2 s mark exactly.
class LoadingPanel final : public engine::Control {
 public:
  static constexpr double shown_speed = 0.5;  // shown progress per second

  LoadingPanel();
  ~LoadingPanel() override;

  void ready() override;
  void exit_tree() override;
  void process(double dt) override;
  void draw(engine::Renderer& renderer) override;
  std::string class_name() const override { return "LoadingPanel"; }

  // Sets create_time of GetGlobal to `create_time` and starts loading the level of selected_map.
  // When no level is set, or it cannot be read or built, the panel says so and emits
  // loading_failed instead; it never waits forever.
  void start_loading(const std::string& farm_id, const std::string& create_time);

  // From 0 to 1.
  double shown_progress() const { return shown_; }
  bool has_failed() const { return failed_; }

  // The level could not be loaded; emitted at once, with the panel still showing why.
  engine::Signal<> loading_failed;

 private:
  struct LevelRead {
    std::optional<engine::TileMapData> data;
    std::string error;
    // The level's ambience, decoded off the main loop.
    std::vector<std::shared_ptr<const engine::Sound>> sounds;
    engine::PreparedPictures pictures;
  };

  // Takes the worker's read and builds the level from it; false when the read failed.
  bool take_read();
  // The entry line and the FarmRecord's write, the entry's first frame.
  void begin_entry();
  // The level enters the tree held.
  void hold_level();
  // Switches to the held level.
  void finish();
  // By value: the reason may live in the read that this drops.
  void fail(std::string why);
  // Drops the level built or held, and the read.
  void drop_level();
  void set_percent();

  std::unique_ptr<engine::BackgroundTask<LevelRead>> task_;
  std::optional<LevelRead> read_;
  // Built from the read until it is held; then the tree holds it and `held_` points at it.
  std::unique_ptr<map_level> level_;
  engine::Node* held_ = nullptr;
  // The entry's frames so far, from its start; 0 before it.
  int entering_ = 0;
  // Frames from the entry's start to the switch to the level: the line and the FarmRecord's
  // write, the held entry, then one for each of the level's children, whose first draw's work
  // is done a child at a time (the tile map's layers, the sunshine, each cost a frame's share).
  int entry_frames_ = 0;
  std::string farm_id_;
  double shown_ = 0.0;
  // Frames the panel has run since start_loading, for the trace line on entering.
  long frames_loading_ = 0;
  bool failed_ = false;
  engine::Label* title_label_ = nullptr;
  engine::Label* percent_label_ = nullptr;
  std::shared_ptr<engine::Texture> board_;
  std::shared_ptr<engine::Texture> bar_back_;
  std::shared_ptr<engine::Texture> bar_fill_;
};

}  // namespace game
