/*
 * Signs proofs for accounts and passes them to a check built from a key, expecting a subject for a
 * good proof and a false result for altered ones. The altered proofs are cut and rejoined at the
 * dots, so the tests depend on the text layout that Sign produces.
 */
#include "backend/StandInProof.h"

#include <gtest/gtest.h>

#include "platform/base/Crypto.h"

namespace pt::backend {
namespace {

constexpr char Key[] = "a key of the game service";

TEST(StandInProof, OnlyASignedFreshProofOfTheAccountPasses) {
  const CredentialCheck check = StandInProof::Check(Key);
  const std::string proof = StandInProof::Sign(Key, "ann");
  const auto ann = check("games", proof);
  ASSERT_TRUE(ann);
  // Two separately signed proofs for ann must give one subject, so it may depend on the account
  // but not on the single proof.
  EXPECT_EQ(ann->subject, check("games", StandInProof::Sign(Key, "ann"))->subject);
  EXPECT_NE(ann->subject, check("games", StandInProof::Sign(Key, "bob"))->subject);

  const std::string parts = proof.substr(0, proof.rfind('.'));
  // Cases signed here with Key carry a matching signature, so only their contents, the number 1000
  // or the blank name, can get them refused.
  const auto signedWith = [](std::string_view key, const std::string& part) {
    return part + "." + Crypto::ToHex(Crypto::HmacSha256(ToBytes(std::string(key)), ToBytes(part)));
  };
  // Bob's name before ann's number; ann's signature, added below, was made over different text.
  const std::string bobs = Crypto::ToBase64(ToBytes(std::string("bob"))) + parts.substr(parts.find('.'));
  for (const std::string& forged : {
           std::string("ann"),
           StandInProof::Sign("another key", "ann"),
           bobs + proof.substr(proof.rfind('.')),
           signedWith(Key, Crypto::ToBase64(ToBytes(std::string("ann"))) + ".1000"),
           signedWith(Key, Crypto::ToBase64(ToBytes(std::string(" "))) + ".99999999999"),
           proof + ".x",
           std::string(),
       }) {
    EXPECT_FALSE(check("games", forged)) << forged;
  }
}

// A backend that has no key takes no proof at all, not even an account's bare name.
TEST(StandInProof, WithoutAKeyNothingPasses) {
  const CredentialCheck keyless = StandInProof::Check("");
  // Even a proof signed with the same key as the check is refused here, unlike above.
  for (const std::string& proof :
       {std::string("ann"), StandInProof::Sign("", "ann"), StandInProof::Sign(Key, "ann")})
    EXPECT_FALSE(keyless("games", proof)) << proof;
}

}  // namespace
}  // namespace pt::backend
