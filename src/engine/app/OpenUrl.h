#pragma once

#include <string>

namespace engine {

// Asks the system to open an address in its browser (no shell is involved). False when it fails.
bool open_url(const std::string& url);

}  // namespace engine
