#pragma once

// The desktop's stand-in game service vouches for its player as a phone's game service would: with a proof
// that it signs with a key it shares with the backend's server, and that lasts an hour. Whoever lacks the key
// cannot sign in as another player by naming their account.

#include <string>
#include <string_view>

#include "backend/Accounts.h"

namespace pt::backend::StandInProof {

// Without a key, the empty proof, which no check takes.
std::string Sign(std::string_view key, std::string_view account);

// Accepts only proofs signed with the key; without a key, none.
CredentialCheck Check(std::string key);

}  // namespace pt::backend::StandInProof
