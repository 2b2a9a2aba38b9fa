// An intent record left in the data folder by a killed transaction: it is followed only when whole
// and naming the game's own files, and nothing is ever written outside the folder.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/FileTransaction.h"

namespace {

const std::filesystem::path& folder() {
  static const std::filesystem::path dir = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "skyacre-fuzz-intent-XXXXXX").string();
    return std::filesystem::path(::mkdtemp(pattern.data()));
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& dir = folder();
  std::ofstream(dir / engine::intent_file_name, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const auto outcome = engine::roll_forward_intent(dir, {"a.json", "b.json", "a.json.bak"});
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    const bool ours =
        name == "a.json" || name == "b.json" || name == "a.json.bak" ||
        (name == engine::intent_file_name && (outcome == engine::IntentOutcome::failed ||
                                              outcome == engine::IntentOutcome::unreadable));
    if (!ours) __builtin_trap();
    std::filesystem::remove_all(e.path());
  }
  return 0;
}
