#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Replaces `file` with `bytes` so that a crash or a full disk leaves the old file whole: a
// temporary file in the same folder is written, flushed and fsynced, then renamed over the old
// one, and the folder is fsynced. With `keep_previous`, the old file is first linked to that
// name (the previous good copy). Returns false, leaving the old file as it was, when any step
// fails; `error` then says why.
bool write_file_atomic(const std::filesystem::path& file, std::string_view bytes,
                       std::string* error = nullptr,
                       const std::optional<std::filesystem::path>& keep_previous = std::nullopt);

// The steps of write_file_atomic, for writers that do something between them: `bytes` into the
// new file `tmp` (in the folder of the file it will replace), flushed and fsynced; `tmp` renamed
// over `file` (the old file first linked to `keep_previous`); the folder fsynced, which makes
// the renames before it last.
bool write_flushed(const std::filesystem::path& tmp, std::string_view bytes,
                   std::string* error = nullptr);
// write_flushed in two halves, so that several files wait on the disk together: `bytes` into the
// new file `tmp`, its way to the disk started but not waited for; the open file, or -1 (`error`
// set, no file left) when that fails. flush_files then fsyncs and closes them all, each but the
// last on a thread of its own, and is false when one fails (every file closed either way).
int write_unflushed(const std::filesystem::path& tmp, std::string_view bytes,
                    std::string* error = nullptr);
bool flush_files(std::span<const int> files);
bool replace_file(const std::filesystem::path& tmp, const std::filesystem::path& file,
                  const std::optional<std::filesystem::path>& keep_previous, std::string* error);
void fsync_dir(const std::filesystem::path& dir);
// A name in the folder of `file` that no other is given: "<file>.<tag>-<pid>-<random>".
std::filesystem::path unique_name(const std::filesystem::path& file, std::string_view tag);

// Removes the temporary files that interrupted writes of `file` (with write_file_atomic, or names
// from unique_name with `tag`) left in its folder. Only while no other process may be writing
// that file.
void remove_stale_temporaries(const std::filesystem::path& file, std::string_view tag = "tmp");

// The whole file, or none when it cannot be opened or read (a folder included).
std::optional<std::string> read_file(const std::filesystem::path& file);

// Moves an unreadable file aside, in the same folder, to "<name>.<suffix>-<unix seconds>" (a
// number is added when that name is taken). Returns the new path, or none when it fails.
std::optional<std::filesystem::path> set_file_aside(const std::filesystem::path& file,
                                                    std::string_view suffix, long unix_seconds);

}  // namespace engine
