/*
 * Reads the save file, opens its container, parses the text and prints it as JSON, with the exit
 * code as the result.
 */
#include "GlobalAccess/DumpSave.h"

#include "BuildSettings.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "engine/core/Console.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonText.h"
#include "engine/io/SealedContainer.h"

namespace game {

int dump_save(const std::filesystem::path& data_dir, engine::Console& console) {
  engine::SealedContainer sealer(build::pass_phrase, engine::Argon2Cost::interactive());
  const auto bytes = engine::read_file(data_dir / Saveloadmanager::save_file_name);
  // Each step runs only on the last one's result, so a failure in any of them ends at the same
  // message.
  const auto text = bytes ? sealer.open(*bytes) : std::nullopt;
  const auto json = text ? engine::parse_json(*text) : std::nullopt;
  if (!json) {
    console.print("Error: Could not open file for loading or file not found.");
    return 1;
  }
  console.print(engine::dump_json(*json));
  return 0;
}

}  // namespace game
