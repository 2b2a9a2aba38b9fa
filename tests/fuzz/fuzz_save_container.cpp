// The sealed container as read from save_game.json: any bytes must open or be refused cleanly.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "BuildSettings.h"
#include "engine/io/SealedContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Only the minimum cost is accepted, so that every input whose header passes derives fast.
  static engine::SealedContainer box(build::pass_phrase, engine::Argon2Cost::minimum(),
                                     engine::Argon2Cost::minimum());
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto text = box.open(bytes)) {
    // Whatever opens must seal and open again to the same text.
    const auto again = box.seal(*text);
    if (!again || box.open(*again) != text) __builtin_trap();
  }
  return 0;
}
