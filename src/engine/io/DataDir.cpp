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

bool ensure_dir(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return std::filesystem::is_directory(dir, ec);
}

}  // namespace engine
