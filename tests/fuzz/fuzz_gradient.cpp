// A level file's day-night gradient, and the decoration records of a save.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "OthersFunction/DecorationRecord.h"
#include "engine/render/Gradient.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (const auto g = engine::Gradient::parse(text, error)) {
    for (float v = -0.5f; v <= 1.5f; v += 0.125f) static_cast<void>(g->sample(v));
  } else if (error.empty()) {
    __builtin_trap();  // a refusal always says why
  }
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (const auto record = game::DecorationRecord::from_json(json)) {
    if (game::DecorationRecord::from_json(record->to_json()) != record) __builtin_trap();
  }
  return 0;
}
