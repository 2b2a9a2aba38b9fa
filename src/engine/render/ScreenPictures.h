#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/io/BackgroundWriter.h"
#include "engine/render/Picture.h"

namespace engine {

// Which pictures each screen asked for, so that a worker can make them before the screen is built
// the next time. Kept in memory and, with a folder, in a small file per screen there, for the next
// run. A list only grows: a picture asked for once (a dialog opened) is made ahead from then on.
// Main loop only.
class ScreenPictures final {
 public:
  // Sizes past this in a list are taken for damage: no screen draws a picture that large.
  static constexpr int largest_side = 4096;

  // No folder: lists last as long as the process.
  explicit ScreenPictures(std::optional<std::filesystem::path> dir);
  // Writes the list of the screen shown, when it grew.
  ~ScreenPictures();
  ScreenPictures(const ScreenPictures&) = delete;
  ScreenPictures& operator=(const ScreenPictures&) = delete;

  // From now on, what is asked for is noted as `screen`'s; the list of the one before is written
  // when it grew.
  void begin(const std::string& screen);
  void note(const PictureKey& key);
  // What `screen` has asked for, in this run or one before it.
  const std::set<PictureKey>& of(const std::string& screen);

 private:
  void save(const std::string& screen);
  std::optional<std::filesystem::path> file_of(const std::string& screen) const;

  std::optional<std::filesystem::path> dir_;
  std::map<std::string, std::set<PictureKey>> lists_;
  std::set<std::string> grown_;
  std::string current_;
  std::optional<BackgroundWriter> writer_;
};

}  // namespace engine
