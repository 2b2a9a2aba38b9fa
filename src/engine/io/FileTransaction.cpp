#include "engine/io/FileTransaction.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/io/AtomicFile.h"

namespace engine {
namespace {

// The intent record:
//   magic "SKYACRE-INTENT", version (u32), file count (u32), then per file: name (u32 length,
//   bytes), keep_previous (likewise), 1 if the file existed before (u8), the hash of what it held
//   (32 bytes, zero if it did not exist), the new contents (u64 length, bytes); last the hash of
//   everything before it. Integers little-endian; hashes BLAKE2b-256.
constexpr std::string_view magic = "SKYACRE-INTENT";
constexpr std::uint32_t version = 1;
constexpr std::size_t hash_size = 32;
using Hash = std::array<unsigned char, hash_size>;

Hash hash_of(std::string_view bytes) {
  Hash h{};
  crypto_generichash(h.data(), h.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                     bytes.size(), nullptr, 0);
  return h;
}

struct Entry {
  std::string name;
  std::string keep_previous;
  std::optional<Hash> before;
  std::string bytes;
};

void put_int(std::string& out, std::uint64_t v, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void put_text(std::string& out, std::string_view text) {
  put_int(out, text.size(), 4);
  out.append(text);
}

std::string intent_bytes(const std::vector<Entry>& entries) {
  std::string out(magic);
  put_int(out, version, 4);
  put_int(out, entries.size(), 4);
  for (const Entry& e : entries) {
    put_text(out, e.name);
    put_text(out, e.keep_previous);
    out.push_back(e.before ? 1 : 0);
    const Hash before = e.before.value_or(Hash{});
    out.append(reinterpret_cast<const char*>(before.data()), before.size());
    put_int(out, e.bytes.size(), 8);
    out.append(e.bytes);
  }
  const Hash seal = hash_of(out);
  out.append(reinterpret_cast<const char*>(seal.data()), seal.size());
  return out;
}

// Reads the intent's fields in order; every length is checked against what is left.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}
  std::optional<std::uint64_t> integer(int size) {
    if (rest_.size() < static_cast<std::size_t>(size)) return std::nullopt;
    std::uint64_t v = 0;
    for (int i = 0; i < size; ++i)
      v |= static_cast<std::uint64_t>(static_cast<unsigned char>(rest_[i])) << (8 * i);
    rest_.remove_prefix(static_cast<std::size_t>(size));
    return v;
  }
  std::optional<std::string_view> bytes(std::uint64_t n) {
    if (rest_.size() < n) return std::nullopt;
    const std::string_view out = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return out;
  }
  std::optional<std::string_view> text() {
    const auto n = integer(4);
    return n ? bytes(*n) : std::nullopt;
  }
  bool at_end() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

std::optional<std::vector<Entry>> parse_intent(std::string_view bytes) {
  if (bytes.size() < magic.size() + hash_size) return std::nullopt;
  const std::string_view body = bytes.substr(0, bytes.size() - hash_size);
  const Hash seal = hash_of(body);
  if (std::memcmp(seal.data(), bytes.data() + body.size(), hash_size) != 0) return std::nullopt;
  Reader r(body);
  if (r.bytes(magic.size()) != magic || r.integer(4) != version) return std::nullopt;
  const auto count = r.integer(4);
  if (!count) return std::nullopt;
  std::vector<Entry> entries;
  for (std::uint64_t i = 0; i < *count; ++i) {
    const auto name = r.text();
    const auto keep = r.text();
    const auto existed = r.integer(1);
    const auto before = r.bytes(hash_size);
    const auto size = r.integer(8);
    const auto contents = size ? r.bytes(*size) : std::nullopt;
    if (!name || !keep || !existed || *existed > 1 || !before || !contents) return std::nullopt;
    Entry e{std::string(*name), std::string(*keep), std::nullopt, std::string(*contents)};
    if (*existed == 1) {
      e.before.emplace();
      std::copy(before->begin(), before->end(), e.before->begin());
    }
    entries.push_back(std::move(e));
  }
  if (!r.at_end()) return std::nullopt;
  return entries;
}

bool plain_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

bool names_are_plain(const std::vector<FileWrite>& writes, std::string* error) {
  for (const FileWrite& w : writes) {
    if (!plain_name(w.name) || (!w.keep_previous.empty() && !plain_name(w.keep_previous))) {
      if (error != nullptr) *error = "not a plain file name: " + w.name;
      return false;
    }
  }
  return true;
}

std::optional<std::filesystem::path> kept_at(const std::filesystem::path& dir,
                                             const std::string& keep_previous) {
  if (keep_previous.empty()) return std::nullopt;
  return dir / keep_previous;
}

void fsync_dir(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool remove_intent(const std::filesystem::path& dir) {
  const std::filesystem::path intent = dir / intent_file_name;
  if (::unlink(intent.c_str()) != 0 && errno != ENOENT) return false;
  fsync_dir(dir);
  return true;
}

// What a file holds now: none when it does not exist; false when it exists but cannot be read.
bool current_contents(const std::filesystem::path& file, std::optional<std::string>& out) {
  std::error_code ec;
  out.reset();
  if (!std::filesystem::exists(file, ec)) return !ec;
  out = read_file(file);
  return out.has_value();
}

}  // namespace

bool write_intent(const std::filesystem::path& dir, const std::vector<FileWrite>& writes,
                  std::vector<std::optional<std::string>>* old, std::string* error) {
  if (sodium_init() < 0) {
    if (error != nullptr) *error = "libsodium could not start";
    return false;
  }
  if (!names_are_plain(writes, error)) return false;
  std::vector<Entry> entries;
  std::vector<std::optional<std::string>> before(writes.size());
  for (std::size_t i = 0; i < writes.size(); ++i) {
    const FileWrite& w = writes[i];
    if (!current_contents(dir / w.name, before[i])) {
      if (error != nullptr) *error = "cannot read " + (dir / w.name).string();
      return false;
    }
    entries.push_back({w.name, w.keep_previous,
                       before[i] ? std::optional<Hash>(hash_of(*before[i])) : std::nullopt,
                       w.bytes});
  }
  if (!write_file_atomic(dir / intent_file_name, intent_bytes(entries), error)) return false;
  if (old != nullptr) *old = std::move(before);
  return true;
}

bool commit_files(const std::filesystem::path& dir, const std::vector<FileWrite>& writes,
                  std::string* error) {
  if (writes.empty()) return true;
  if (!names_are_plain(writes, error)) return false;
  // One file is replaced whole by its rename: it needs no intent.
  if (writes.size() == 1) {
    const FileWrite& w = writes.front();
    return write_file_atomic(dir / w.name, w.bytes, error, kept_at(dir, w.keep_previous));
  }
  std::vector<std::optional<std::string>> old;
  if (!write_intent(dir, writes, &old, error)) return false;

  for (std::size_t i = 0; i < writes.size(); ++i) {
    const FileWrite& w = writes[i];
    std::string why;
    if (write_file_atomic(dir / w.name, w.bytes, &why, kept_at(dir, w.keep_previous))) continue;
    bool undone = true;
    for (std::size_t j = i; j-- > 0;) {
      const std::filesystem::path file = dir / writes[j].name;
      if (old[j]) {
        undone = write_file_atomic(file, *old[j]) && undone;
      } else {
        std::error_code ec;
        std::filesystem::remove(file, ec);
        undone = !ec && undone;
      }
    }
    if (undone) undone = remove_intent(dir);
    if (error != nullptr) *error = undone ? why : why + " (the next start completes the change)";
    return false;
  }
  // Should the removal fail, the next start finds every file new and only removes it.
  remove_intent(dir);
  return true;
}

IntentOutcome roll_forward_intent(const std::filesystem::path& dir,
                                  const std::vector<std::string_view>& allowed_names,
                                  std::string* error) {
  const std::filesystem::path intent = dir / intent_file_name;
  remove_stale_temporaries(intent);
  std::error_code ec;
  if (!std::filesystem::exists(intent, ec)) return IntentOutcome::none;
  const auto allowed = [&](const std::string& name) {
    return std::find(allowed_names.begin(), allowed_names.end(), name) != allowed_names.end();
  };
  const auto bytes = read_file(intent);
  auto entries = bytes && sodium_init() >= 0 ? parse_intent(*bytes) : std::nullopt;
  if (entries)
    for (const Entry& e : *entries)
      if (!allowed(e.name) || (!e.keep_previous.empty() && !allowed(e.keep_previous)))
        entries.reset();
  if (!entries) {
    if (!remove_intent(dir) && error != nullptr) *error = "cannot remove " + intent.string();
    return IntentOutcome::unreadable;
  }

  std::vector<bool> done(entries->size());
  for (std::size_t i = 0; i < entries->size(); ++i) {
    const Entry& e = (*entries)[i];
    std::optional<std::string> now;
    const bool read = current_contents(dir / e.name, now);
    const std::optional<Hash> now_hash = now ? std::optional<Hash>(hash_of(*now)) : std::nullopt;
    done[i] = read && now && *now == e.bytes;
    if (!done[i] && (!read || now_hash != e.before)) {
      remove_intent(dir);
      return IntentOutcome::stale;
    }
  }
  for (std::size_t i = 0; i < entries->size(); ++i) {
    if (done[i]) continue;
    const Entry& e = (*entries)[i];
    if (!write_file_atomic(dir / e.name, e.bytes, error, kept_at(dir, e.keep_previous)))
      return IntentOutcome::failed;
  }
  remove_intent(dir);
  return IntentOutcome::rolled_forward;
}

}  // namespace engine
