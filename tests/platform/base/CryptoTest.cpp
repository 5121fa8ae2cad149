/*
 * Compares hashes, key derivation and Base64 with known results, then checks that AES and Base64
 * throw on input they cannot decode.
 */
#include "platform/base/Crypto.h"

#include <gtest/gtest.h>

namespace pt {
namespace {

TEST(Crypto, MatchesPublishedVectors) {
  EXPECT_TRUE(Crypto::ToHex(Crypto::Sha256(ToBytes("abc"))).starts_with("ba7816bf8f01cfea"));
  EXPECT_EQ(Crypto::ToHex(Crypto::Md5({})), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Crypto::ToHex(Crypto::Pbkdf2HmacSha1(ToBytes("password"), ToBytes("salt"), 2, 20)),
            "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
  EXPECT_EQ(Crypto::ToBase64(ToBytes("foob")), "Zm9vYg==");
  EXPECT_EQ(Crypto::ToHex(Crypto::HmacSha256(ToBytes("Jefe"), ToBytes("what do ya want for nothing?"))),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Crypto, RefusesWhatItCannotRead) {
  // AES-256 takes a key of 32 bytes, and CBC a vector of one block, 16 bytes.
  const Bytes key(32, 1), otherKey(32, 2), vector(16, 3);
  const Bytes secret = Crypto::EncryptAes256Cbc(ToBytes("tuna"), key, vector);
  // The added newline shows that Base64 with a line break at its end is still accepted.
  EXPECT_EQ(
      BytesToText(Crypto::DecryptAes256Cbc(Crypto::FromBase64(Crypto::ToBase64(secret) + "\n"), key, vector)),
      "tuna");
  // Key, vector and text are fixed, so decrypting with the other key gives the same bytes on every
  // run and the refusal does not hang on chance.
  EXPECT_THROW(Crypto::DecryptAes256Cbc(secret, otherKey, vector), std::runtime_error);
  EXPECT_THROW(Crypto::FromBase64("not base64!"), std::runtime_error);
}

}  // namespace
}  // namespace pt
