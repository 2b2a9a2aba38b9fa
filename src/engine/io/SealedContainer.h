#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {

// Argon2id cost of deriving a key from the pass phrase.
struct Argon2Cost {
  std::uint64_t opslimit = 0;
  std::uint64_t memlimit = 0;  // bytes

  constexpr bool operator==(const Argon2Cost&) const = default;
  // libsodium's levels: the smallest allowed (for tests), interactive (tens of milliseconds),
  // moderate and sensitive (the most a file may ask for).
  static Argon2Cost minimum();
  static Argon2Cost interactive();
  static Argon2Cost moderate();
  static Argon2Cost sensitive();
};

// Seals a whole file under a pass phrase and opens it again. The bytes are:
//
//   offset  size  field
//        0    12  magic "SKYACRE-SAVE"
//       12     4  format version, little-endian (1: Argon2id v1.3, XChaCha20-Poly1305)
//       16     8  Argon2id opslimit, little-endian
//       24     8  Argon2id memlimit in bytes, little-endian
//       32    16  salt (random, one per run of the writer)
//       48    24  nonce (random, one per seal)
//       72     -  the sealed text followed by its 16-byte tag; the 72 header bytes are its
//                 associated data, so an edited header fails to open as well.
//
// A key is derived once per salt and cost and kept for the life of this object, so sealing and
// reopening cost no derivation after the first. Not for use from several threads at once.
class SealedContainer final {
 public:
  static constexpr std::string_view magic = "SKYACRE-SAVE";
  static constexpr std::uint32_t version = 1;
  static constexpr std::size_t header_size = 72;
  static constexpr std::size_t tag_size = 16;

  // Seals with `write_cost`; opens files whose cost lies between the minimum and `max_read_cost`
  // (the header is read before it can be checked, so a file must not name any cost it likes).
  SealedContainer(std::string pass_phrase, Argon2Cost write_cost,
                  Argon2Cost max_read_cost = Argon2Cost::sensitive());
  ~SealedContainer();
  SealedContainer(const SealedContainer&) = delete;
  SealedContainer& operator=(const SealedContainer&) = delete;

  // Derives the key for sealing now unless it is there; false when that fails.
  bool prepare();
  // Derives now the key that opening `bytes` (a file about to be opened; anything, or nothing)
  // will need, so that opening derives none; nothing when they are no container of ours. Argon2's
  // memory is taken only for a file there is, and given back as each derivation ends; a sealing
  // key the file cannot lend is derived by the first seal. Made on a worker at start.
  bool prepare_for(std::string_view bytes);
  // The sealed bytes of `text` under a fresh nonce, or none when libsodium fails.
  std::optional<std::string> seal(std::string_view text);
  // The same without a copy: `buffer` holds header_size bytes of any value, then the text; it
  // becomes the sealed bytes. False, leaving it unusable, when libsodium fails.
  bool seal_in_place(std::string& buffer);
  // The text, or none (with `why` set when given) when the bytes are not a container of ours,
  // name a cost out of range, or fail authentication: damaged, altered or another pass phrase.
  // A container sealed with the write cost lends its salt and key to later seals.
  std::optional<std::string> open(std::string_view bytes, std::string* why = nullptr);

  // Key derivations made so far.
  int derivations() const { return derivations_; }

 private:
  using Key = std::array<unsigned char, 32>;
  using Salt = std::array<unsigned char, 16>;
  struct CacheKey {
    Salt salt;
    Argon2Cost cost;
    bool operator<(const CacheKey& o) const {
      return std::tie(salt, cost.opslimit, cost.memlimit) <
             std::tie(o.salt, o.cost.opslimit, o.cost.memlimit);
    }
    bool operator==(const CacheKey&) const = default;
  };

  struct Header {
    Salt salt;
    Argon2Cost cost;
  };

  const Key* key_for(const Salt& salt, Argon2Cost cost);
  // The salt and cost of a container of ours that names a cost in range.
  std::optional<Header> header_of(std::string_view bytes, std::string* why) const;

  bool ready_;
  std::string pass_phrase_;
  Argon2Cost write_cost_;
  Argon2Cost max_read_cost_;
  std::optional<Salt> write_salt_;
  std::map<CacheKey, Key> keys_;
  int derivations_ = 0;
};

}  // namespace engine
