#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// The user data folder: $SKYACRE_DATA_DIR when set and not empty, else SDL's preference path for
// the game (under $XDG_DATA_HOME, or ~/.local/share when that is unset or empty). None when no
// folder can be found.
std::optional<std::filesystem::path> default_data_dir();

// The user cache folder: $SKYACRE_CACHE_DIR when set and not empty, else $XDG_CACHE_HOME/skyacre
// (when that is an absolute path), else ~/.cache/skyacre. None when there is no home folder.
std::optional<std::filesystem::path> default_cache_dir();

// Creates the folder (and its parents) when missing; false when it cannot be made.
bool ensure_dir(const std::filesystem::path& dir);

}  // namespace engine
