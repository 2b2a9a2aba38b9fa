#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The file an asset load path names inside `assets_dir`, or none when the path is empty,
// absolute, or steps outside the folder ("..").
std::optional<std::filesystem::path> resolve_asset_path(const std::filesystem::path& assets_dir,
                                                        std::string_view load_path);

}  // namespace engine
