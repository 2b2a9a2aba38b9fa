#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

struct Argon2Cost;

// From this much memory a derivation runs apart; a smaller one is not worth a process.
inline constexpr std::uint64_t apart_from_memory = std::uint64_t{16} << 20;

// Argon2id of `pass_phrase` and a 16-byte `salt` into `key` (32 bytes); false when it fails.
// Where the platform can, a derivation of `apart_from_memory` bytes or more runs in a child
// process: its memory, taken whole at once, is never the game's own, and the game's threads do
// not wait on the mapping of it. Without a child (the browser, a refused fork) it runs here.
bool derive_argon2id(unsigned char* key, std::string_view pass_phrase, const unsigned char* salt,
                     Argon2Cost cost);

}  // namespace engine
