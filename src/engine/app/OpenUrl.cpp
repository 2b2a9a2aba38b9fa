/*
 * Hands the address to SDL, whose zero result means success.
 */
#include "engine/app/OpenUrl.h"

#include <SDL.h>

namespace engine {

bool open_url(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace engine
