#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class WorkQueue;

// One file of a transaction: a plain name inside the transaction's folder and its whole new
// contents, written as write_file_atomic does (keeping the old file under `keep_previous` when
// that is not empty).
struct FileWrite {
  std::string name;
  std::string bytes;
  std::string keep_previous;
};

// The intent record of the folder's transaction in progress.
inline constexpr const char* intent_file_name = "transaction.intent";

// Writes every file of `writes`, or, as far as any later start can tell, none: first each file's
// new contents are staged in a new file beside it and an intent record naming each staged file
// and what each file was before is written under a temporary name, all fsynced together; then
// the intent takes its name (the folder fsynced), then the staged files are renamed over theirs
// one by one, then the intent is removed. A kill or a power cut at any instant
// leaves either the old files and no intent, or an intent that roll_forward_intent completes at
// the next start.
// When a rename fails, the files already replaced get their old contents back and the intent
// goes; false then, with `error` saying why, and the folder is as it was (if even that undo
// fails, the intent stays and the next start completes the change). Each file's bytes are
// written once. A single file needs no intent: it is only written atomically.
// A file that must not lie in the clear is handed over sealed. Names must be plain file names.
// The old files the change leaves without a name are closed, so freed, by a job on `closer`
// when one is given, off the caller's way.
// Main loop only: one at a time per folder.
bool commit_files(const std::filesystem::path& dir, const std::vector<FileWrite>& writes,
                  std::string* error = nullptr, WorkQueue* closer = nullptr);

// The first steps of commit_files alone: the staged files and the intent record naming them
// (`staged` receives their names, in the order of `writes`). False, leaving nothing, when a file
// cannot be looked at or written.
bool write_intent(const std::filesystem::path& dir, const std::vector<FileWrite>& writes,
                  std::vector<std::string>* staged = nullptr, std::string* error = nullptr);

// An intent record's body followed by its seal, the BLAKE2b-256 hash of the body, which
// roll_forward_intent checks before it reads anything else.
std::string sealed_intent(std::string body);

enum class IntentOutcome {
  none,            // no intent was left
  rolled_forward,  // every file now holds what the intent names
  stale,           // a file or its staged file changed after the intent: dropped, nothing written
  unreadable,      // damaged, not a file, or naming a file outside `allowed_names`: never
                   // committed, and left at its name for the caller to set aside
  failed,          // a file could not be written; the intent stays for the next start
};

// At start, before any file of `dir` is read: completes the change a killed commit_files left,
// when every file it names is still either what it was or its staged file; then removes the
// staged files no intent names. Only files whose names are in `allowed_names` may be written,
// from staged files named after them (the intent is outside input); an intent naming others is
// refused, and the files it staged in `dir` are removed. `error` says why, for `failed`.
IntentOutcome roll_forward_intent(const std::filesystem::path& dir,
                                  const std::vector<std::string_view>& allowed_names,
                                  std::string* error = nullptr);

}  // namespace engine
