/*
 * Seals a text under a key derived from a pass phrase and opens it again. The sealed form is a
 * header (magic, version, key cost, salt, nonce), the cipher, then a tag that covers both. Sealing
 * and opening share a cache of derived keys, looked up by salt and cost, so the slow derivation
 * runs once for each pair that succeeds. The prepare calls fill that cache ahead of time. Opening
 * takes the cost and salt from the header, and nothing is derived until the header has passed its
 * checks.
 */
#include "engine/io/SealedContainer.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>

#include "engine/core/JoiningThread.h"
#include "engine/io/KeyDerivation.h"

namespace engine {
namespace {

// The fixed header offsets below rest on these sizes: the salt fills bytes 32 to 47 and the nonce
// 48 to 71.
static_assert(crypto_pwhash_SALTBYTES == 16);
static_assert(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES == 24);
static_assert(crypto_aead_xchacha20poly1305_ietf_KEYBYTES == 32);
static_assert(crypto_aead_xchacha20poly1305_ietf_ABYTES == SealedContainer::tag_size);

constexpr std::size_t version_at = 12;
constexpr std::size_t ops_at = 16;
constexpr std::size_t mem_at = 24;
constexpr std::size_t salt_at = 32;
constexpr std::size_t nonce_at = 48;
constexpr std::size_t nonce_size = 24;

// Lowest byte first whatever the machine's own order: 0x0102 in four bytes is stored as 02 01 00
// 00. The bytes must already exist in `out`.
void put_le(std::string& out, std::size_t at, std::uint64_t value, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; ++i)
    out[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

// Each char goes through unsigned char first; where char is signed, a byte of 0x80 or more would
// otherwise fill the higher bits with ones.
std::uint64_t get_le(std::string_view in, std::size_t at, std::size_t bytes) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < bytes; ++i)
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return value;
}

const unsigned char* bytes_of(std::string_view s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}

std::nullopt_t fail(std::string* why, const char* what) {
  if (why != nullptr) *why = what;
  return std::nullopt;
}

// What crypto_aead_xchacha20poly1305_ietf_encrypt makes, byte for byte, made from its parts so
// that a large text takes two cores: this thread xors in the key stream a piece at a time while
// a second authenticates the pieces already cipher. `text` becomes the cipher, its tag after it.
bool xchacha20poly1305_in_place(unsigned char* text, std::size_t size, const unsigned char* header,
                                std::size_t header_bytes, const unsigned char* nonce,
                                const unsigned char* key) {
  constexpr std::size_t piece = 64 * 1024;
  static_assert(piece % 64 == 0, "pieces start at a block of the key stream");
  std::array<unsigned char, crypto_stream_chacha20_ietf_KEYBYTES> subkey{};
  std::array<unsigned char, crypto_stream_chacha20_ietf_NONCEBYTES> inner_nonce{};
  std::array<unsigned char, 64> block0{};
  // The extended nonce is used in two parts: its first 16 bytes and the key give a subkey, and its
  // last 8 follow four zero bytes in the 12-byte inner nonce.
  crypto_core_hchacha20(subkey.data(), nonce, key, nullptr);
  std::memcpy(inner_nonce.data() + 4, nonce + crypto_core_hchacha20_INPUTBYTES, 8);
  // Block 0 of the key stream supplies the one-time Poly1305 key, which is why the text's own
  // blocks start at counter 1.
  crypto_stream_chacha20_ietf(block0.data(), block0.size(), inner_nonce.data(), subkey.data());
  crypto_onetimeauth_poly1305_state mac;
  crypto_onetimeauth_poly1305_init(&mac, block0.data());
  sodium_memzero(block0.data(), block0.size());
  constexpr std::array<unsigned char, 16> zeros{};
  crypto_onetimeauth_poly1305_update(&mac, header, header_bytes);
  // Zeros fill the header up to a multiple of 16: for 72 bytes, (16 - 72) & 15 gives 8, making 80.
  // A length that is already a multiple adds none.
  crypto_onetimeauth_poly1305_update(&mac, zeros.data(), (0x10 - header_bytes) & 0xf);

  // `from` must be a multiple of 64 for the counter to fit: the first piece uses blocks 1 to 1024,
  // and the second, from 65536, starts at 1025.
  const auto encrypt = [&](std::size_t from, std::size_t to) {
    crypto_stream_chacha20_ietf_xor_ic(text + from, text + from, to - from, inner_nonce.data(),
                                       static_cast<std::uint32_t>(1 + from / 64), subkey.data());
  };
  // A text of one piece or less is done here, without starting a thread.
  if (size <= piece) {
    encrypt(0, size);
    crypto_onetimeauth_poly1305_update(&mac, text, size);
  } else {
    // Counts the bytes from the start that are already cipher. Until this block ends, `mac`
    // belongs to the authenticator alone; the updates after it need that thread to have finished.
    std::atomic<std::size_t> ciphered{0};
    JoiningThread authenticator([&] {
      for (std::size_t done = 0; done < size;) {
        std::size_t ready = ciphered.load(std::memory_order_acquire);
        // Sleeps while nothing new is ready. If several pieces were finished meanwhile, they are
        // authenticated in one go: from 65536 to 196608 takes 131072 bytes.
        for (; ready == done; ready = ciphered.load(std::memory_order_acquire))
          ciphered.wait(done, std::memory_order_acquire);
        crypto_onetimeauth_poly1305_update(&mac, text + done, ready - done);
        done = ready;
      }
    });
    for (std::size_t from = 0; from < size; from += piece) {
      const std::size_t to = std::min(size, from + piece);
      encrypt(from, to);
      // The release pairs with the acquire loads above, so the authenticator sees the cipher bytes
      // and not the plain text they replaced.
      ciphered.store(to, std::memory_order_release);
      ciphered.notify_one();
    }
  }
  sodium_memzero(subkey.data(), subkey.size());
  crypto_onetimeauth_poly1305_update(&mac, zeros.data(), (0x10 - size) & 0xf);
  // Both lengths close the authenticated data as 64-bit little-endian numbers, header first; a
  // text of 300 bytes puts 2C 01 at bytes 8 and 9.
  std::array<unsigned char, 16> lengths{};
  for (std::size_t i = 0; i < 8; ++i) {
    lengths[i] =
        static_cast<unsigned char>((static_cast<std::uint64_t>(header_bytes) >> (8 * i)) & 0xff);
    lengths[8 + i] =
        static_cast<unsigned char>((static_cast<std::uint64_t>(size) >> (8 * i)) & 0xff);
  }
  crypto_onetimeauth_poly1305_update(&mac, lengths.data(), lengths.size());
  return crypto_onetimeauth_poly1305_final(&mac, text + size) == 0;
}

}  // namespace

Argon2Cost Argon2Cost::minimum() {
  return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}
Argon2Cost Argon2Cost::interactive() {
  return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}
Argon2Cost Argon2Cost::moderate() {
  return {crypto_pwhash_OPSLIMIT_MODERATE, crypto_pwhash_MEMLIMIT_MODERATE};
}
Argon2Cost Argon2Cost::sensitive() {
  return {crypto_pwhash_OPSLIMIT_SENSITIVE, crypto_pwhash_MEMLIMIT_SENSITIVE};
}

SealedContainer::SealedContainer(std::string pass_phrase, Argon2Cost write_cost,
                                 Argon2Cost max_read_cost)
    : ready_(sodium_init() >= 0),
      pass_phrase_(std::move(pass_phrase)),
      write_cost_(write_cost),
      max_read_cost_(max_read_cost) {}

SealedContainer::~SealedContainer() {
  for (auto& [id, key] : keys_) sodium_memzero(key.data(), key.size());
  sodium_memzero(pass_phrase_.data(), pass_phrase_.size());
}

// Returns a pointer into the cache, or null when derivation fails. A failure is not cached, so the
// next call tries again, and `derivations_` counts failed tries as well.
const SealedContainer::Key* SealedContainer::key_for(const Salt& salt, Argon2Cost cost) {
  const CacheKey id{salt, cost};
  if (const auto it = keys_.find(id); it != keys_.end()) return &it->second;
  Key key;
  ++derivations_;
  if (!derive_argon2id(key.data(), pass_phrase_, salt.data(), cost)) return nullptr;
  const Key* stored = &keys_.emplace(id, key).first->second;
  sodium_memzero(key.data(), key.size());
  return stored;
}

// The salt is drawn once and kept for later seals, which then find their key in the cache; what
// differs from seal to seal is the nonce.
bool SealedContainer::prepare() {
  if (!ready_) return false;
  if (!write_salt_) {
    Salt salt;
    randombytes_buf(salt.data(), salt.size());
    write_salt_ = salt;
  }
  return key_for(*write_salt_, write_cost_) != nullptr;
}

std::optional<std::string> SealedContainer::seal(std::string_view text) {
  std::string out;
  out.reserve(header_size + text.size() + tag_size);
  out.assign(header_size, '\0');
  out.append(text);
  if (!seal_in_place(out)) return std::nullopt;
  return out;
}

// The caller leaves `header_size` bytes free in front of the text, and their contents are
// overwritten. A buffer too short for them, or a failed key, returns false with the buffer
// unchanged.
bool SealedContainer::seal_in_place(std::string& buffer) {
  if (buffer.size() < header_size || !prepare()) return false;
  const Key* key = key_for(*write_salt_, write_cost_);
  const std::size_t text_size = buffer.size() - header_size;
  // Room for the tag is made before any pointer into the buffer is taken, since growing may move
  // it.
  buffer.resize(buffer.size() + tag_size);
  std::string& out = buffer;
  std::memcpy(out.data(), magic.data(), magic.size());
  put_le(out, version_at, version, 4);
  put_le(out, ops_at, write_cost_.opslimit, 8);
  put_le(out, mem_at, write_cost_.memlimit, 8);
  std::memcpy(out.data() + salt_at, write_salt_->data(), write_salt_->size());
  randombytes_buf(out.data() + nonce_at, nonce_size);
  auto* text = reinterpret_cast<unsigned char*>(out.data() + header_size);
  // The header must be complete by now: it is authenticated with the text, so changing any of its
  // bytes later makes opening fail.
  return xchacha20poly1305_in_place(text, text_size, bytes_of(out), header_size,
                                    bytes_of(out) + nonce_at, key->data());
}

std::optional<SealedContainer::Header> SealedContainer::header_of(std::string_view bytes,
                                                                  std::string* why) const {
  if (bytes.size() < header_size + tag_size || bytes.substr(0, magic.size()) != magic)
    return fail(why, "not a save container");
  if (get_le(bytes, version_at, 4) != version)
    return fail(why, "a container format this version cannot read");
  const Argon2Cost cost{get_le(bytes, ops_at, 8), get_le(bytes, mem_at, 8)};
  // The cost comes from the file, so it is bounded on both sides before a derivation spends that
  // much time and memory.
  const Argon2Cost least = Argon2Cost::minimum();
  if (cost.opslimit < least.opslimit || cost.opslimit > max_read_cost_.opslimit ||
      cost.memlimit < least.memlimit || cost.memlimit > max_read_cost_.memlimit)
    return fail(why, "key cost out of range");
  Header header{{}, cost};
  std::memcpy(header.salt.data(), bytes.data() + salt_at, header.salt.size());
  return header;
}

bool SealedContainer::prepare_for(std::string_view bytes) {
  if (!ready_) return false;
  const auto header = header_of(bytes, nullptr);
  // Without a usable header there is no key to derive, so this counts as done; `open` reports the
  // reason.
  if (!header) return true;
  return key_for(header->salt, header->cost) != nullptr;
}

std::optional<std::string> SealedContainer::open(std::string_view bytes, std::string* why) {
  if (!ready_) return fail(why, "the crypto library did not start");
  const auto header = header_of(bytes, why);
  if (!header) return std::nullopt;
  const auto& [salt, cost] = *header;
  const Key* key = key_for(salt, cost);
  if (key == nullptr) return fail(why, "key derivation failed");

  const std::string_view cipher = bytes.substr(header_size);
  // header_of has already required room for header and tag, so the subtraction cannot wrap; an
  // empty text gives size 0.
  std::string text(cipher.size() - tag_size, '\0');
  unsigned long long text_size = 0;
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(text.data()),
                                                 &text_size, nullptr, bytes_of(cipher),
                                                 cipher.size(), bytes_of(bytes), header_size,
                                                 bytes_of(bytes) + nonce_at, key->data()) != 0)
    return fail(why, "damaged, altered or sealed under another pass phrase");
  text.resize(static_cast<std::size_t>(text_size));
  // If no write salt is chosen yet, the one from a container that opened at the same cost is
  // adopted, so the next seal reuses its cached key instead of deriving another.
  if (cost == write_cost_ && !write_salt_) write_salt_ = salt;
  return text;
}

}  // namespace engine
