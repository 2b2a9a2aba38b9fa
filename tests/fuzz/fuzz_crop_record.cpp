// One crop record of the save file, read as restoring a farm's plants reads it: a record it takes
// must write back to the same record, and one it refuses must not crash it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "OthersFunction/CropRecord.h"
#include "engine/io/JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto json = engine::parse_json(text);
  if (!json) return 0;
  const auto record = game::CropRecord::from_json(*json);
  if (!record) return 0;
  const auto again = engine::parse_json(engine::dump_json(record->to_json()));
  if (!again || game::CropRecord::from_json(*again) != record) __builtin_trap();
  return 0;
}
