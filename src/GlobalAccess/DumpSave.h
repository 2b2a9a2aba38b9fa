#pragma once

#include <filesystem>

namespace engine {
class Console;
}

namespace game {

// `skyacre --dump-save`: prints the save container of `data_dir` as JSON, opened with the build's
// pass phrase, and returns 0; or prints "Error: Could not open file for loading or file not
// found." and returns 1. Reads only; needs no window.
int dump_save(const std::filesystem::path& data_dir, engine::Console& console);

}  // namespace game
