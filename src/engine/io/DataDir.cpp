/*
 * Picks the game's folders from environment variables, in order of preference, and creates a
 * folder on request. SDL's fallback for the data folder also creates it; a path taken from a
 * variable is only named, so its user must call ensure_dir() before writing there.
 */
#include "engine/io/DataDir.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace engine {

std::optional<std::filesystem::path> default_data_dir() {
  if (const char* env = std::getenv("SKYACRE_DATA_DIR"); env != nullptr && *env != '\0')
    return std::filesystem::path(env);
  // SDL would build "/skyacre" from an empty XDG_DATA_HOME; an empty value means unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '\0')
    unsetenv("XDG_DATA_HOME");
  char* pref = SDL_GetPrefPath("", "skyacre");
  if (pref == nullptr) return std::nullopt;
  std::filesystem::path out(pref);
  SDL_free(pref);
  return out;
}

std::optional<std::filesystem::path> default_cache_dir() {
  // An empty variable counts as unset, so the next choice is tried.
  const auto set = [](const char* name) -> std::optional<std::filesystem::path> {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
  };
  if (auto own = set("SKYACRE_CACHE_DIR")) return own;
  // The XDG rules ignore a relative folder.
  if (auto xdg = set("XDG_CACHE_HOME"); xdg && xdg->is_absolute()) return *xdg / "skyacre";
  if (auto home = set("HOME")) return *home / ".cache" / "skyacre";
  return std::nullopt;
}

bool ensure_dir(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // The disk is asked because create_directories() also returns false for a folder that already
  // exists.
  return std::filesystem::is_directory(dir, ec);
}

}  // namespace engine
