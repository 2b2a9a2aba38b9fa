// The audio settings file, as a player or a crash may have left it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/io/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto file = engine::IniFile::parse(text);
  if (!file) return 0;
  // What we write back must never read as a damaged file at the next start.
  if (!engine::IniFile::parse(file->to_string())) __builtin_trap();
  for (const char* key : {"Music", "BackgroundFX", "SoundFX"})
    if (auto v = file->get("Audio", key)) static_cast<void>(engine::IniFile::to_real(*v));
  return 0;
}
