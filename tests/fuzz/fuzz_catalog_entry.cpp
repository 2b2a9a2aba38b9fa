// A catalog file, read as the registry reads one; the definitions it names load from the
// shipped catalog.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "BuildSettings.h"
#include "CustomResourceScripts/ResourceRegistry.h"
#include "engine/core/Console.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Console quiet(nullptr);
  static game::ResourceRegistry registry(build::assets_dir, quiet);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string problem;
  const auto definition = registry.parse("Catalog/Fuzz/Entry.json", text, problem);
  if (!definition && problem.empty()) __builtin_trap();
  if (definition) definition->used_block();
  return 0;
}
