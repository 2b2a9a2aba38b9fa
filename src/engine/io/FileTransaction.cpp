#include "engine/io/FileTransaction.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/core/WorkQueue.h"
#include "engine/io/AtomicFile.h"

namespace engine {
namespace {

// The intent record:
//   magic "SKYACRE-INTENT", version (u32), file count (u32), then per file: name, keep_previous
//   and the staged file holding the new contents (each a u32 length and bytes), 1 if the file
//   existed before (u8), what it was (device, inode, size, modification time in ns: u64 each,
//   zero if it did not exist), what the staged file is (likewise); last the BLAKE2b-256 hash of
//   everything before it. Integers little-endian.
constexpr std::string_view magic = "SKYACRE-INTENT";
constexpr std::uint32_t version = 2;
constexpr std::size_t hash_size = 32;
constexpr std::string_view staged_tag = "staged";
using Hash = std::array<unsigned char, hash_size>;

Hash hash_of(std::string_view bytes) {
  Hash h{};
  crypto_generichash(h.data(), h.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                     bytes.size(), nullptr, 0);
  return h;
}

// Which file a name stands for, and as written: a rename keeps all four, any write changes one.
struct Identity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::uint64_t modified_ns = 0;
  bool operator==(const Identity&) const = default;
};

// None when the file does not exist; false when it cannot be looked at.
bool identity_of(const std::filesystem::path& file, std::optional<Identity>& out) {
  struct stat st {};
  out.reset();
  if (::lstat(file.c_str(), &st) != 0) return errno == ENOENT;
  out = Identity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                 static_cast<std::uint64_t>(st.st_size),
                 static_cast<std::uint64_t>(st.st_mtim.tv_sec) * 1'000'000'000u +
                     static_cast<std::uint64_t>(st.st_mtim.tv_nsec)};
  return true;
}

struct Entry {
  std::string name;
  std::string keep_previous;
  std::string staged;
  std::optional<Identity> before;
  Identity staged_as;
};

void put_int(std::string& out, std::uint64_t v, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void put_text(std::string& out, std::string_view text) {
  put_int(out, text.size(), 4);
  out.append(text);
}

void put_identity(std::string& out, const Identity& id) {
  for (const std::uint64_t v : {id.device, id.inode, id.size, id.modified_ns}) put_int(out, v, 8);
}

std::string intent_bytes(const std::vector<Entry>& entries) {
  std::string out(magic);
  put_int(out, version, 4);
  put_int(out, entries.size(), 4);
  for (const Entry& e : entries) {
    put_text(out, e.name);
    put_text(out, e.keep_previous);
    put_text(out, e.staged);
    out.push_back(e.before ? 1 : 0);
    put_identity(out, e.before.value_or(Identity{}));
    put_identity(out, e.staged_as);
  }
  return sealed_intent(std::move(out));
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

std::optional<Identity> read_identity(Reader& r) {
  Identity id;
  for (std::uint64_t* v : {&id.device, &id.inode, &id.size, &id.modified_ns}) {
    const auto n = r.integer(8);
    if (!n) return std::nullopt;
    *v = *n;
  }
  return id;
}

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
    const auto staged = r.text();
    const auto existed = r.integer(1);
    const auto before = read_identity(r);
    const auto staged_as = read_identity(r);
    if (!name || !keep || !staged || !existed || *existed > 1 || !before || !staged_as)
      return std::nullopt;
    entries.push_back({std::string(*name), std::string(*keep), std::string(*staged),
                       *existed == 1 ? before : std::nullopt, *staged_as});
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

// Made lasting at once unless `lasting_later`: after a completed change an intent that comes
// back finds every file done and is only removed.
bool remove_intent(const std::filesystem::path& dir, bool lasting_later = false) {
  const std::filesystem::path intent = dir / intent_file_name;
  if (::unlink(intent.c_str()) != 0 && errno != ENOENT) return false;
  if (!lasting_later) fsync_dir(dir);
  return true;
}

// A staged file of `name` is "<name>.staged-...": an intent can make no other file its source.
bool staged_for(const std::string& staged, const std::string& name) {
  const std::string prefix = name + "." + std::string(staged_tag) + "-";
  return plain_name(staged) && staged.size() > prefix.size() && staged.rfind(prefix, 0) == 0;
}

void remove_all(const std::filesystem::path& dir, const std::vector<std::string>& names) {
  for (const std::string& name : names) ::unlink((dir / name).c_str());
}

// The files a commit may leave without a name, held open while it renames and removes, so that
// a job of the closer's frees them off the caller's way.
class HeldOpen {
 public:
  HeldOpen(const std::filesystem::path& dir, const std::vector<FileWrite>& writes,
           WorkQueue* closer)
      : closer_(closer) {
    if (closer_ == nullptr) return;
    hold(dir / intent_file_name);
    for (const FileWrite& w : writes) {
      hold(dir / w.name);
      if (!w.keep_previous.empty()) hold(dir / w.keep_previous);
    }
  }
  ~HeldOpen() {
    if (closer_ != nullptr)
      closer_->post([files = std::move(files_)] {
        for (const int fd : files) ::close(fd);
      });
  }
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;

 private:
  void hold(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) files_.push_back(fd);
  }

  WorkQueue* closer_;
  std::vector<int> files_;
};

IntentOutcome follow_intent(const std::filesystem::path& dir,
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
  if (entries) {
    const bool refused = std::any_of(entries->begin(), entries->end(), [&](const Entry& e) {
      return !allowed(e.name) || (!e.keep_previous.empty() && !allowed(e.keep_previous)) ||
             !staged_for(e.staged, e.name);
    });
    if (refused) {
      // What it staged inside the folder goes with it; nothing outside is touched.
      // Appended piece by piece: GCC 12 takes `"." + std::string(...)` for an overlapping copy.
      std::string tag = ".";
      tag.append(staged_tag).append("-");
      for (const Entry& e : *entries)
        if (plain_name(e.staged) && e.staged.find(tag) != std::string::npos)
          ::unlink((dir / e.staged).c_str());
      entries.reset();
    }
  }
  if (!entries) return IntentOutcome::unreadable;

  // Each file is its staged file already, or still what it was with its staged file waiting.
  std::vector<bool> done(entries->size());
  for (std::size_t i = 0; i < entries->size(); ++i) {
    const Entry& e = (*entries)[i];
    std::optional<Identity> now;
    std::optional<Identity> staged;
    const bool seen = identity_of(dir / e.name, now) && identity_of(dir / e.staged, staged);
    done[i] = seen && now == e.staged_as;
    if (!done[i] && (!seen || now != e.before || staged != e.staged_as)) {
      remove_intent(dir);
      return IntentOutcome::stale;
    }
  }
  for (std::size_t i = 0; i < entries->size(); ++i) {
    if (done[i]) continue;
    const Entry& e = (*entries)[i];
    if (!replace_file(dir / e.staged, dir / e.name, kept_at(dir, e.keep_previous), error))
      return IntentOutcome::failed;
  }
  fsync_dir(dir);
  remove_intent(dir);
  return IntentOutcome::rolled_forward;
}

}  // namespace

std::string sealed_intent(std::string body) {
  const Hash seal = hash_of(body);
  body.append(reinterpret_cast<const char*>(seal.data()), seal.size());
  return body;
}

bool write_intent(const std::filesystem::path& dir, const std::vector<FileWrite>& writes,
                  std::vector<std::string>* staged, std::string* error) {
  if (sodium_init() < 0) {
    if (error != nullptr) *error = "libsodium could not start";
    return false;
  }
  if (!names_are_plain(writes, error)) return false;
  std::vector<Entry> entries;
  std::vector<std::string> written;
  std::vector<int> open_files;
  const auto give_up = [&](const std::string& why) {
    flush_files(open_files);
    remove_all(dir, written);
    if (error != nullptr && !why.empty()) *error = why;
    return false;
  };
  for (const FileWrite& w : writes) {
    const std::filesystem::path file = dir / w.name;
    Entry e{w.name, w.keep_previous, unique_name(file, staged_tag).filename().string(), {}, {}};
    if (!identity_of(file, e.before)) return give_up("cannot read " + file.string());
    std::string why;
    const int fd = write_unflushed(dir / e.staged, w.bytes, &why);
    if (fd < 0) return give_up(why);
    open_files.push_back(fd);
    written.push_back(e.staged);
    std::optional<Identity> staged_as;
    if (!identity_of(dir / e.staged, staged_as) || !staged_as)
      return give_up("cannot read " + (dir / e.staged).string());
    e.staged_as = *staged_as;
    entries.push_back(std::move(e));
  }
  // The intent is flushed with the staged files, but takes its name only once they are all on
  // the disk: the rename and the folder's fsync make their names lasting as well.
  const std::filesystem::path intent = dir / intent_file_name;
  const std::filesystem::path intent_tmp = unique_name(intent, "tmp");
  std::string why;
  const int intent_fd = write_unflushed(intent_tmp, intent_bytes(entries), &why);
  if (intent_fd < 0) return give_up(why);
  open_files.push_back(intent_fd);
  written.push_back(intent_tmp.filename().string());
  const bool flushed = flush_files(open_files);
  open_files.clear();
  if (!flushed)
    return give_up(std::string("cannot flush the staged files: ") + std::strerror(errno));
  written.pop_back();
  if (!replace_file(intent_tmp, intent, std::nullopt, error)) return give_up({});
  fsync_dir(dir);
  if (staged != nullptr) *staged = std::move(written);
  return true;
}

bool commit_files(const std::filesystem::path& dir, const std::vector<FileWrite>& writes,
                  std::string* error, WorkQueue* closer) {
  if (writes.empty()) return true;
  if (!names_are_plain(writes, error)) return false;
  // One file is replaced whole by its rename: it needs no intent.
  if (writes.size() == 1) {
    const FileWrite& w = writes.front();
    return write_file_atomic(dir / w.name, w.bytes, error, kept_at(dir, w.keep_previous));
  }
  std::vector<std::string> staged;
  if (!write_intent(dir, writes, &staged, error)) return false;
  const HeldOpen held(dir, writes, closer);

  // A second name for each old file, so that a refused rename can put back those before it.
  std::vector<std::optional<std::filesystem::path>> old(writes.size());
  for (std::size_t i = 0; i < writes.size(); ++i) {
    const std::filesystem::path file = dir / writes[i].name;
    const std::filesystem::path link = unique_name(file, "tmp");
    if (::link(file.c_str(), link.c_str()) == 0) old[i] = link;
  }
  const auto drop_old = [&] {
    for (const auto& link : old)
      if (link) ::unlink(link->c_str());
  };

  for (std::size_t i = 0; i < writes.size(); ++i) {
    const FileWrite& w = writes[i];
    std::string why;
    if (replace_file(dir / staged[i], dir / w.name, kept_at(dir, w.keep_previous), &why)) continue;
    bool undone = true;
    for (std::size_t j = i; j-- > 0;) {
      const std::filesystem::path file = dir / writes[j].name;
      undone =
          (old[j] ? ::rename(old[j]->c_str(), file.c_str()) == 0 : ::unlink(file.c_str()) == 0) &&
          undone;
      old[j].reset();
    }
    if (undone) {
      remove_all(dir, {staged.begin() + static_cast<std::ptrdiff_t>(i), staged.end()});
      fsync_dir(dir);
      undone = remove_intent(dir);
    }
    drop_old();
    if (error != nullptr) *error = undone ? why : why + " (the next start completes the change)";
    return false;
  }
  drop_old();
  // The renames and the removal need no fsync of their own: until they last, the intent and the
  // staged files (lasting since before the first rename) let the next start complete them, as
  // after a kill. Should the removal fail, the next start finds every file new and only removes it.
  remove_intent(dir, true);
  return true;
}

IntentOutcome roll_forward_intent(const std::filesystem::path& dir,
                                  const std::vector<std::string_view>& allowed_names,
                                  std::string* error) {
  const IntentOutcome outcome = follow_intent(dir, allowed_names, error);
  // Staged files no intent names any more: a kill before the intent was written, or one dropped.
  if (outcome != IntentOutcome::failed)
    for (const std::string_view name : allowed_names)
      remove_stale_temporaries(dir / name, staged_tag);
  return outcome;
}

}  // namespace engine
