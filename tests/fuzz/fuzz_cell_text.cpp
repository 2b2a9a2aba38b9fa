// A cell text from a saved record's "position".
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "GameLevel/CellPos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const game::CellPos cell = game::CellPos::from_text(text);
  if (game::CellPos::from_text(cell.text()) != cell) __builtin_trap();
  return 0;
}
