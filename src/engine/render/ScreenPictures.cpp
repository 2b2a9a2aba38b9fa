/*
 * Keeps a set of picture keys for each screen name. A screen's set is filled from its JSON file on
 * first use, grows as pictures are noted, and goes back to the file when another screen begins or
 * the object is destroyed. Only names marked as grown are written, so a screen that asks for
 * nothing new causes no write.
 */
#include "engine/render/ScreenPictures.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/io/AtomicFile.h"

namespace engine {
namespace {

constexpr int list_version = 1;

}  // namespace

ScreenPictures::ScreenPictures(std::optional<std::filesystem::path> dir) : dir_(std::move(dir)) {
  // The writer exists exactly when there is a folder. save() relies on this: it uses writer_ only
  // after file_of() gave a path.
  if (dir_) writer_.emplace();
}

ScreenPictures::~ScreenPictures() { save(current_); }

std::optional<std::filesystem::path> ScreenPictures::file_of(const std::string& screen) const {
  if (!dir_ || screen.empty()) return std::nullopt;
  std::string name = screen;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') c = '_';
  return *dir_ / (name + ".json");
}

void ScreenPictures::begin(const std::string& screen) {
  if (screen == current_) return;
  // Saving must come before current_ changes, while it still names the screen being left.
  save(current_);
  current_ = screen;
  // Loads the earlier list before note() can add to it. Otherwise note() would create an empty
  // entry, of() would find that and skip the file, and the next save would drop the older keys.
  of(current_);
}

void ScreenPictures::note(const PictureKey& key) {
  if (current_.empty()) return;
  if (lists_[current_].insert(key).second) grown_.insert(current_);
}

const std::set<PictureKey>& ScreenPictures::of(const std::string& screen) {
  if (auto it = lists_.find(screen); it != lists_.end()) return it->second;
  std::set<PictureKey>& list = lists_[screen];
  const auto file = file_of(screen);
  const auto text = file ? read_file(*file) : std::nullopt;
  if (!text) return list;
  // A damaged list is only a missed head start: what it held is made when asked for, and the
  // list is written anew once the screen asks for anything.
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object() || json.value("version", 0) != list_version) return list;
  const auto pictures = json.find("pictures");
  if (pictures == json.end() || !pictures->is_array()) return list;
  for (const auto& entry : *pictures) {
    if (!entry.is_array() || entry.size() != 3 || !entry[0].is_string() ||
        !entry[1].is_number_integer() || !entry[2].is_number_integer())
      continue;
    const auto w = entry[1].get<long long>();
    const auto h = entry[2].get<long long>();
    // Checked as long long before narrowing to int: 4096 passes, 4097 and -1 skip just this entry.
    if (w < 0 || h < 0 || w > largest_side || h > largest_side) continue;
    list.insert({entry[0].get<std::string>(), static_cast<int>(w), static_cast<int>(h)});
  }
  return list;
}

void ScreenPictures::save(const std::string& screen) {
  if (grown_.erase(screen) == 0) return;
  const auto file = file_of(screen);
  if (!file) return;
  nlohmann::json pictures = nlohmann::json::array();
  for (const PictureKey& k : lists_[screen]) pictures.push_back({k.path, k.width, k.height});
  writer_->write(*file,
                 nlohmann::json{{"version", list_version}, {"pictures", pictures}}.dump() + "\n");
}

}  // namespace engine
