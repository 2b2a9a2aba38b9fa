/*
 * Judges a load path by its text alone, without looking at the disk, before joining it to the
 * folder.
 */
#include "engine/io/AssetPath.h"

namespace engine {

std::optional<std::filesystem::path> resolve_asset_path(const std::filesystem::path& assets_dir,
                                                        std::string_view load_path) {
  if (load_path.empty() || load_path.find('\0') != std::string_view::npos) return std::nullopt;
  const std::filesystem::path rel(load_path);
  if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
  // Even a ".." that would stay inside is refused: "a/../b" gives none.
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  return assets_dir / rel.lexically_normal();
}

}  // namespace engine
