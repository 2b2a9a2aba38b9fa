#include "engine/io/KeyDerivation.h"

#include <sodium.h>

#include <cerrno>
#include <cstddef>

#include "engine/io/SealedContainer.h"

#ifndef __EMSCRIPTEN__
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

constexpr std::size_t key_size = 32;

bool derive_here(unsigned char* key, std::string_view pass_phrase, const unsigned char* salt,
                 Argon2Cost cost) {
  return crypto_pwhash(key, key_size, pass_phrase.data(), pass_phrase.size(), salt, cost.opslimit,
                       static_cast<std::size_t>(cost.memlimit), crypto_pwhash_ALG_ARGON2ID13) == 0;
}

#ifndef __EMSCRIPTEN__
// The child derives and writes the key into the pipe, nothing else: after a fork of a process
// with threads only what libsodium itself needs may run.
bool derive_in_child(unsigned char* key, std::string_view pass_phrase, const unsigned char* salt,
                     Argon2Cost cost, bool& ran) {
  int ends[2];
  if (::pipe(ends) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(ends[0]);
    ::close(ends[1]);
    return false;
  }
  if (child == 0) {
    ::close(ends[0]);
    unsigned char derived[key_size];
    int status = 1;
    if (derive_here(derived, pass_phrase, salt, cost) &&
        ::write(ends[1], derived, key_size) == static_cast<ssize_t>(key_size))
      status = 0;
    sodium_memzero(derived, key_size);
    ::_exit(status);
  }
  ran = true;
  ::close(ends[1]);
  std::size_t got = 0;
  while (got < key_size) {
    const ssize_t n = ::read(ends[0], key + got, key_size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(ends[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return got == key_size && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

}  // namespace

bool derive_argon2id(unsigned char* key, std::string_view pass_phrase, const unsigned char* salt,
                     Argon2Cost cost) {
#ifndef __EMSCRIPTEN__
  if (cost.memlimit >= apart_from_memory) {
    bool ran = false;
    if (derive_in_child(key, pass_phrase, salt, cost, ran)) return true;
    sodium_memzero(key, key_size);
    // A child that ran and failed would fail here too; one that never started gets its turn here.
    if (ran) return false;
  }
#endif
  return derive_here(key, pass_phrase, salt, cost);
}

}  // namespace engine
