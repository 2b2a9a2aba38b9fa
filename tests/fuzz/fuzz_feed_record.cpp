// One saved feed, read as restoring reads it; a record read back from its own written form must
// be the same record.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "ResourcesProduce/FeedRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const nlohmann::json saved = nlohmann::json::parse(text, nullptr, false);
  if (saved.is_discarded()) return 0;
  const auto record = game::FeedRecord::from_json(saved);
  if (!record) return 0;

  const nlohmann::json written = record->to_json();
  const auto again = game::FeedRecord::from_json(written);
  if (!again || again->to_json() != written) __builtin_trap();
  return 0;
}
