// The JSON text inside the save container: read as the start-up load reads it, then written and
// worked on as the game does.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "GameLevel/CellPos.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "engine/io/JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto container = game::Saveloadmanager::read_container(text);
  if (!container) return 0;
  // The next save writes it back; reading that must give the same container.
  const std::string written = engine::dump_json(*container);
  const auto again = game::Saveloadmanager::read_container(written);
  if (!again || engine::dump_json(*again) != written) __builtin_trap();
  for (const char* kind : {"block_tiles", "crops", "decorations"})
    for (const auto& [farm, list] : (*container)[kind].items())
      for (const auto& record : list)
        if (record.is_object())
          (void)game::CellPos::from_text(
              game::Saveloadmanager::position_key(record.value("position", nlohmann::json())));
  return 0;
}
