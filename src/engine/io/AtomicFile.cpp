/*
 * Replaces a file by writing the new bytes to a temporary beside it, waiting for their fsync and
 * only then renaming it over the old name. The folder's fsync comes last, since it makes the
 * rename itself lasting. write_file_atomic() runs these steps in a row; other writers can call
 * them singly. Causes of failure travel in errno, so cleanup saves and restores it before fail()
 * turns it into text. The remaining functions clear leftovers, read whole files and move a file
 * aside.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "engine/core/JoiningThread.h"

namespace engine {
namespace {

bool fail(std::string* error, const std::string& what) {
  if (error != nullptr) *error = what + ": " + std::strerror(errno);
  return false;
}

}  // namespace

void fsync_dir(const std::filesystem::path& dir) {
  // A bare file name has an empty parent path, which here means the current folder.
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#ifdef __EMSCRIPTEN__
  // In the browser the files live in memory; what a folder's fsync makes last is copied into
  // IndexedDB, all of it in one of its transactions (the page coalesces these requests).
  MAIN_THREAD_ASYNC_EM_ASM(if (Module.persistData) Module.persistData(););
#endif
}

std::filesystem::path unique_name(const std::filesystem::path& file, std::string_view tag) {
  std::random_device rd;
  return file.string() + "." + std::string(tag) + "-" + std::to_string(::getpid()) + "-" +
         std::to_string(rd());
}

bool write_file_atomic(const std::filesystem::path& file, std::string_view bytes,
                       std::string* error,
                       const std::optional<std::filesystem::path>& keep_previous) {
  const std::filesystem::path tmp = unique_name(file, "tmp");
  if (!write_flushed(tmp, bytes, error) || !replace_file(tmp, file, keep_previous, error))
    return false;
  fsync_dir(file.parent_path());
  return true;
}

bool write_flushed(const std::filesystem::path& tmp, std::string_view bytes, std::string* error) {
  const int fd = write_unflushed(tmp, bytes, error);
  if (fd < 0) return false;
  if (!flush_files(std::span(&fd, 1))) {
    const int saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    return fail(error, "cannot flush " + tmp.string());
  }
  return true;
}

int write_unflushed(const std::filesystem::path& tmp, std::string_view bytes, std::string* error) {
  // O_EXCL makes a name already in use an error, so another writer's temporary is not overwritten.
  // The mode goes along with the rename: the replaced file ends up open to its owner alone,
  // whatever its mode was.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    fail(error, "cannot create " + tmp.string());
    return -1;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    // One call may take fewer bytes than asked: if 4,096 of 10,000 go, the next turn offers the
    // remaining 5,904.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      // A signal came before any byte was taken, so the same bytes are offered again.
      if (errno == EINTR) continue;
      const int saved = errno;
      ::close(fd);
      ::unlink(tmp.c_str());
      errno = saved;
      fail(error, "cannot write " + tmp.string());
      return -1;
    }
    done += static_cast<std::size_t>(n);
  }
  // The disk starts on it while the caller prepares the next: the fsync then waits for less.
  // (The browser's files are in memory, with no disk to start.)
#ifndef __EMSCRIPTEN__
  ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
  return fd;
}

bool flush_files(std::span<const int> files) {
  // With no files, size() - 1 below would wrap round to a huge number and back() would have no
  // element.
  if (files.empty()) return true;
  // Flushes waiting at the same time are taken by the disk (and the journal) together.
  std::vector<int> results(files.size(), 0);
  {
    // These threads must be joined by the end of the block: after it the results are read and the
    // files closed.
    std::vector<JoiningThread> others;
    others.reserve(files.size() - 1);
    // Each thread fills only its own slot, so no lock is needed. errno belongs to one thread, so
    // its value has to be carried out through the slot.
    for (std::size_t i = 0; i + 1 < files.size(); ++i)
      others.emplace_back(
          [&results, &files, i] { results[i] = ::fsync(files[i]) == 0 ? 0 : errno; });
    results.back() = ::fsync(files.back()) == 0 ? 0 : errno;
  }
  int failed = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    // A close error counts only where the fsync succeeded, which keeps the earlier cause; the
    // first failed file in order then decides errno.
    if (::close(files[i]) != 0 && results[i] == 0) results[i] = errno;
    if (failed == 0) failed = results[i];
  }
  errno = failed;
  return failed == 0;
}

bool replace_file(const std::filesystem::path& tmp, const std::filesystem::path& file,
                  const std::optional<std::filesystem::path>& keep_previous, std::string* error) {
  if (keep_previous) {
    // A hard link keeps the old file readable under its backup name at every instant.
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
      // link() does not replace an existing name, so the link gets a fresh one and is renamed onto
      // the last backup. A failure here is passed over and the replacement goes on.
      const std::filesystem::path link_tmp = unique_name(*keep_previous, "tmp");
      if (::link(file.c_str(), link_tmp.c_str()) == 0) {
        if (::rename(link_tmp.c_str(), keep_previous->c_str()) != 0) ::unlink(link_tmp.c_str());
      }
    }
  }
  // The name changes over in one step: whoever opens it gets the whole old file or the whole new
  // one.
  if (::rename(tmp.c_str(), file.c_str()) != 0) {
    const int saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    return fail(error, "cannot replace " + file.string());
  }
  return true;
}

void remove_stale_temporaries(const std::filesystem::path& file, std::string_view tag) {
  const std::string prefix = file.filename().string() + "." + std::string(tag) + "-";
  std::error_code ec;
  const std::filesystem::path dir = file.parent_path().empty() ? "." : file.parent_path();
  for (auto it = std::filesystem::directory_iterator(dir, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    // For "a.dat" with the tag "tmp" this takes "a.dat.tmp-12-34" and leaves "a.dat" and
    // "a.dat.staged-12-34".
    if (it->path().filename().string().rfind(prefix, 0) == 0)
      std::filesystem::remove(it->path(), ec);
  }
}

std::optional<std::string> read_file(const std::filesystem::path& file) {
  // A folder opens as a stream of no bytes; it is no file.
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(out).str();
}

std::optional<std::filesystem::path> set_file_aside(const std::filesystem::path& file,
                                                    std::string_view suffix, long unix_seconds) {
  const std::string base =
      file.string() + "." + std::string(suffix) + "-" + std::to_string(unix_seconds);
  std::filesystem::path target = base;
  // rename() would replace a file already there, so a free name is sought first: the base, then
  // "-1", "-2" and on.
  for (int n = 1; std::filesystem::exists(target); ++n) target = base + "-" + std::to_string(n);
  if (::rename(file.c_str(), target.c_str()) != 0) return std::nullopt;
  fsync_dir(file.parent_path());
  return target;
}

}  // namespace engine
