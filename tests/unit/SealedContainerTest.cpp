#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/resource.h>

#include <array>

#include "engine/io/KeyDerivation.h"
#include "engine/io/SealedContainer.h"

using engine::Argon2Cost;
using engine::SealedContainer;

namespace {

constexpr const char* phrase = "correct horse battery staple 0123456";
const std::string text = R"({"coinscurrency":8500.0,"farms":[]})";

TEST(SealedContainer, OpensWhatItSealedAndNeverShowsTheText) {
  SealedContainer box(phrase, Argon2Cost::minimum());
  const auto sealed = box.seal(text);
  ASSERT_TRUE(sealed);
  EXPECT_EQ(sealed->substr(0, 12), "SKYACRE-SAVE");
  EXPECT_EQ(sealed->size(), SealedContainer::header_size + text.size() + SealedContainer::tag_size);
  EXPECT_EQ(sealed->find("coinscurrency"), std::string::npos);
  EXPECT_EQ(box.open(*sealed), text);
  // A fresh reader of the same pass phrase opens it too; another pass phrase does not.
  EXPECT_EQ(SealedContainer(phrase, Argon2Cost::minimum()).open(*sealed), text);
  std::string why;
  EXPECT_FALSE(SealedContainer("another pass phrase", Argon2Cost::minimum()).open(*sealed, &why));
  EXPECT_NE(why.find("another pass phrase"), std::string::npos);
  // Two seals of one text differ (fresh nonce).
  EXPECT_NE(box.seal(text), sealed);
  const auto empty = box.seal("");
  ASSERT_TRUE(empty);
  EXPECT_EQ(box.open(*empty), "");
}

TEST(SealedContainer, TextsOfEverySizeOpenWithTheLibrarysOwnDecryption) {
  // A large text is sealed a piece at a time on two threads; the pieces are 64 KiB.
  SealedContainer box(phrase, Argon2Cost::minimum());
  for (const std::size_t size : {1u, 15u, 16u, 17u, 65'535u, 65'536u, 65'537u, 200'003u}) {
    SCOPED_TRACE(size);
    std::string long_text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) long_text[i] = static_cast<char>('a' + i * 7 % 26);
    const auto sealed = box.seal(long_text);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(box.open(*sealed), long_text);
    std::string damaged = *sealed;
    damaged[SealedContainer::header_size + size - 1] ^= 1;
    EXPECT_FALSE(box.open(damaged));
  }
}

TEST(SealedContainer, EveryChangedByteFailsToOpen) {
  // Costs up to a little above the minimum stay readable, so that edits of the cost fields
  // reach authentication instead of the range check.
  const Argon2Cost least = Argon2Cost::minimum();
  SealedContainer box(phrase, least, {least.opslimit + 3, least.memlimit * 4});
  const auto sealed = box.seal(text);
  ASSERT_TRUE(sealed);
  for (std::size_t i = 0; i < sealed->size(); ++i) {
    std::string damaged = *sealed;
    damaged[i] = static_cast<char>(damaged[i] ^ 0x01);
    EXPECT_FALSE(box.open(damaged)) << "byte " << i;
  }
  EXPECT_FALSE(box.open(sealed->substr(0, sealed->size() - 1)));
  EXPECT_FALSE(box.open(*sealed + "x"));
  EXPECT_FALSE(box.open(""));
}

TEST(SealedContainer, DerivesOneKeyPerSaltAndCost) {
  SealedContainer writer(phrase, Argon2Cost::minimum());
  EXPECT_TRUE(writer.prepare());
  EXPECT_EQ(writer.derivations(), 1);
  std::string last;
  for (int i = 0; i < 5; ++i) last = *writer.seal(text);
  EXPECT_TRUE(writer.open(last));
  EXPECT_EQ(writer.derivations(), 1);

  // A reader derives once for the file's salt, and lends that key to its own seals.
  SealedContainer reader(phrase, Argon2Cost::minimum());
  EXPECT_TRUE(reader.open(last));
  EXPECT_TRUE(reader.open(last));
  const auto resealed = reader.seal(text);
  EXPECT_EQ(reader.derivations(), 1);
  EXPECT_EQ(resealed->substr(32, 16), last.substr(32, 16)) << "the salt is kept";

  // A file of another cost is read but does not lend its salt: sealing derives its own key.
  SealedContainer other(phrase, Argon2Cost::interactive());
  EXPECT_TRUE(other.open(last));
  EXPECT_EQ(other.derivations(), 1);
}

TEST(SealedContainer, RefusesCostsOutOfRangeWithoutDeriving) {
  const Argon2Cost least = Argon2Cost::minimum();
  SealedContainer writer(phrase, least);
  const std::string sealed = *writer.seal(text);
  SealedContainer reader(phrase, least, least);
  for (const std::size_t at : {16u, 24u + 3u}) {  // opslimit, memlimit
    std::string costly = sealed;
    costly[at] = static_cast<char>(0x7f);
    std::string why;
    EXPECT_FALSE(reader.open(costly, &why));
    EXPECT_EQ(why, "key cost out of range");
  }
  EXPECT_EQ(reader.derivations(), 0);
}

}  // namespace

// A key derived in a child process is the key derived here, and its memory is the child's: the
// game's own peak never holds Argon2's 64 MiB.
TEST(KeyDerivation, ALargeDerivationRunsApartAndGivesTheSameKey) {
  const engine::Argon2Cost cost = engine::Argon2Cost::interactive();
  ASSERT_GE(cost.memlimit, engine::apart_from_memory);
  const std::array<unsigned char, 16> salt{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  const auto peak_kib = [](int who) {
    rusage use{};
    getrusage(who, &use);
    return use.ru_maxrss;
  };
  const long own_before = peak_kib(RUSAGE_SELF);
  std::array<unsigned char, 32> apart{};
  ASSERT_TRUE(engine::derive_argon2id(apart.data(), "pass phrase", salt.data(), cost));
  EXPECT_LT(peak_kib(RUSAGE_SELF) - own_before, 32 * 1024) << "the derivation's memory was ours";
  EXPECT_GE(peak_kib(RUSAGE_CHILDREN), static_cast<long>(cost.memlimit / 1024));

  std::array<unsigned char, 32> here{};
  ASSERT_EQ(crypto_pwhash(here.data(), here.size(), "pass phrase", 11, salt.data(), cost.opslimit,
                          static_cast<std::size_t>(cost.memlimit), crypto_pwhash_ALG_ARGON2ID13),
            0);
  EXPECT_EQ(apart, here);
}
