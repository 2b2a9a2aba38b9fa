#pragma once

#include <string>
#include <string_view>

namespace game {

class Game;

// The farm id of the throwaway farm a level preview plays: "level-preview-" and the level
// file's name without its folder and extension.
std::string level_preview_farm_id(std::string_view level_path);

// Opens a level straight away (`skyacre --level PATH`), for level work and screenshots, on a
// throwaway farm: no farm record is made and the farm list is untouched; the placers keep what
// is painted under the preview's farm id, so the same level comes back with it next time.
// `level_path` is an asset path ("GameLevel/Levels/OceanView.tmj") or a file inside the assets
// folder. False, with `error` set, when the level cannot be read.
bool open_level_preview(Game& game, std::string_view level_path, std::string& error);

}  // namespace game
