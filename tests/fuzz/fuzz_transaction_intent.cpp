// An intent record left in the data folder by a killed transaction. Each input edits the body of a
// real intent (of a change to a.json, kept as a.json.bak, and the new b.json) and the seal is
// made again, so the damage reaches the reader behind the hash: the change is followed only when
// the record names the game's own files, every file ends as it was or as staged, and nothing is
// left or written outside them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TempFolder.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileTransaction.h"

namespace {

constexpr std::size_t seal_size = 32;
const std::vector<engine::FileWrite> change = {{"a.json", "new a", "a.json.bak"},
                                               {"b.json", "[]", ""}};

// Where each field of a body begins, walking the layout intent_bytes writes (magic, version,
// count, then per file three texts, a flag and eight numbers), so that edits address fields and
// not offsets, which the staged files' random names move.
std::vector<std::size_t> field_starts(std::string_view body) {
  std::vector<std::size_t> starts = {0, 14, 18};
  std::size_t at = 22;
  while (at < body.size()) {
    for (int text = 0; text < 3 && at + 4 <= body.size(); ++text) {
      starts.push_back(at);
      std::size_t n = 0;
      for (int i = 0; i < 4; ++i)
        n |= static_cast<std::size_t>(static_cast<unsigned char>(body[at + i])) << (8 * i);
      at += 4 + n;
    }
    for (int field = 0; field < 9 && at < body.size(); ++field) {
      starts.push_back(at);
      at += field == 0 ? 1 : 8;
    }
  }
  return starts;
}

// Edits of 4 bytes and what follows each: a field, an offset in it, a mode and a length. Modes:
// overwrite with the bytes that follow, insert them, erase, or leave the old seal in place.
bool apply_edits(std::string& body, std::string_view edits) {
  const std::vector<std::size_t> starts = field_starts(body);
  bool reseal = true;
  while (edits.size() >= 4) {
    const std::size_t at = std::min(starts[static_cast<unsigned char>(edits[0]) % starts.size()] +
                                        static_cast<unsigned char>(edits[1]) % 16,
                                    body.size());
    const int mode = static_cast<unsigned char>(edits[2]) % 4;
    const std::size_t n = static_cast<unsigned char>(edits[3]);
    edits.remove_prefix(4);
    const std::string_view bytes = edits.substr(0, mode < 2 ? n : 0);
    edits.remove_prefix(bytes.size());
    if (mode == 0) body.replace(at, std::min(bytes.size(), body.size() - at), bytes);
    if (mode == 1) body.insert(at, bytes);
    if (mode == 2) body.erase(at, n);
    if (mode == 3) reseal = false;
  }
  return reseal;
}

bool is(const std::filesystem::path& file, std::initializer_list<std::optional<std::string>> any) {
  const auto now = engine::read_file(file);
  return std::find(any.begin(), any.end(), now) != any.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::TempFolder folder("skyacre-fuzz-intent");
  const std::filesystem::path& dir = folder.path();
  if (!engine::write_file_atomic(dir / "a.json", "old a") || !engine::write_intent(dir, change))
    __builtin_trap();
  const std::filesystem::path intent = dir / engine::intent_file_name;
  std::string bytes = engine::read_file(intent).value_or("");
  if (bytes.size() < seal_size) __builtin_trap();
  std::string body = bytes.substr(0, bytes.size() - seal_size);
  if (apply_edits(body, {reinterpret_cast<const char*>(data), size}))
    bytes = engine::sealed_intent(std::move(body));
  else
    bytes = body + bytes.substr(bytes.size() - seal_size);
  std::ofstream(intent, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

  const auto outcome = engine::roll_forward_intent(dir, {"a.json", "b.json", "a.json.bak"});
  if (!is(dir / "a.json", {"old a", "new a"}) || !is(dir / "b.json", {std::nullopt, "[]"}) ||
      !is(dir / "a.json.bak", {std::nullopt, "old a"}))
    __builtin_trap();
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
