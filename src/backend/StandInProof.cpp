/*
 * Makes and checks proofs of three parts joined by dots: the account in base64, the expiry in Unix
 * seconds, and a hex HMAC-SHA256 over the first two. Sign and Check meet in Signature, so a change
 * to the signed text on one side alone makes every proof fail. Nothing is stored between them: all
 * that the check needs besides the key is in the proof.
 */
#include "backend/StandInProof.h"

#include <chrono>

#include "platform/base/Crypto.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace pt::backend::StandInProof {

namespace {

constexpr int64_t LifetimeSeconds = 3600;

std::string Signature(std::string_view key, std::string_view signedPart) {
  return Crypto::ToHex(Crypto::HmacSha256(ToBytes(std::string(key)), ToBytes(std::string(signedPart))));
}

// The game service's own id of the player, the same for either kind of proof.
Identity IdentityOf(const std::string& provider, std::string_view account) {
  return {provider, Crypto::ToHex(Crypto::Sha256(ToBytes(std::string(account)))), "Player"};
}

// The game service keeps its own time, the world's, also for a game that plays on a simulated clock.
int64_t UnixSecondsNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::optional<Identity> CheckSigned(const std::string& key, const std::string& provider,
                                    const std::string& proof) {
  const std::vector<std::string> parts = Strings::Split(proof, '.');
  // Neither base64 nor a decimal number contains a dot, so a proof from Sign has exactly three
  // parts. The empty proof ends here.
  if (parts.size() != 3) return std::nullopt;
  // Covers the expiry too, so a later one cannot be put in without the key.
  if (!Crypto::SameSecret(Signature(key, parts[0] + "." + parts[1]), parts[2])) return std::nullopt;
  const auto expires = Strings::TryParseInt64(parts[1]);
  if (!expires || *expires < UnixSecondsNow()) return std::nullopt;
  const std::string account = BytesToText(Crypto::FromBase64(parts[0]));
  if (Strings::IsBlank(account)) return std::nullopt;
  return IdentityOf(provider, account);
}

}  // namespace

std::string Sign(std::string_view key, std::string_view account) {
  if (key.empty()) return {};
  const std::string signedPart =
      Format("{0}.{1}", Crypto::ToBase64(ToBytes(std::string(account))), UnixSecondsNow() + LifetimeSeconds);
  return signedPart + "." + Signature(key, signedPart);
}

CredentialCheck Check(std::string key) {
  if (key.empty()) return [](const std::string&, const std::string&) { return std::optional<Identity>(); };
  return [key = std::move(key)](const std::string& provider, const std::string& proof) {
    try {
      return CheckSigned(key, provider, proof);
    } catch (const std::exception&) {
      // An exception on the way counts as a refusal, so the caller sees an identity or none.
      return std::optional<Identity>();
    }
  };
}

}  // namespace pt::backend::StandInProof
