#include "GameLevel/LevelPreview.h"

#include <filesystem>
#include <system_error>

#include "Game.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/GetGlobal.h"

namespace game {
namespace {

// A file on disk inside the assets folder becomes its asset path; anything else is taken as
// an asset path already (and checked as one when the map is read).
std::string asset_path_of(const std::filesystem::path& assets_dir, std::string_view level_path) {
  std::error_code ec;
  const std::filesystem::path file(level_path);
  if (!std::filesystem::is_regular_file(file, ec)) return std::string(level_path);
  const auto root = std::filesystem::weakly_canonical(assets_dir, ec);
  const auto full = std::filesystem::weakly_canonical(file, ec);
  const auto relative = full.lexically_relative(root);
  if (ec || relative.empty() || *relative.begin() == "..") return std::string(level_path);
  return relative.generic_string();
}

}  // namespace

std::string level_preview_farm_id(std::string_view level_path) {
  return "level-preview-" + std::filesystem::path(level_path).stem().string();
}

bool open_level_preview(Game& game, std::string_view level_path, std::string& error) {
  const std::string path = asset_path_of(game.assets_dir(), level_path);
  auto level = map_level::load(game.assets_dir(), path, game.renderer(), error);
  if (!level) return false;
  GetGlobal& globals = game.get_global();
  globals.farm_id = level_preview_farm_id(path);
  globals.farm_name = "Level preview";
  globals.selected_map = path;
  game.tree().change_screen(std::move(level));
  return true;
}

}  // namespace game
