// A shared inventory file: read, then written back as the next save of that inventory would.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "GlobalAccess/Inventorymanager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto records = game::Inventorymanager::read_records(text);
  if (!records) return 0;
  const auto again = game::Inventorymanager::read_records(
      game::Inventorymanager::file_text(*records, /*with_weight=*/true));
  if (!again || *again != *records) __builtin_trap();
  return 0;
}
