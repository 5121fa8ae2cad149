#pragma once

#include <string>
#include <string_view>

#include "platform/base/Bytes.h"

// The cryptographic primitives. Input that cannot be decoded or deciphered throws std::runtime_error.
namespace pt::Crypto {

Bytes Sha256(ByteView data);
Bytes Md5(ByteView data);
Bytes Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, size_t length);
Bytes HmacSha256(ByteView key, ByteView data);
// Takes as long whatever the texts hold, so that comparing with a secret gives nothing of it away.
bool SameSecret(std::string_view a, std::string_view b);

// With a 32-byte key, a 16-byte vector and PKCS #7 padding.
Bytes EncryptAes256Cbc(ByteView plain, ByteView key, ByteView vector);
Bytes DecryptAes256Cbc(ByteView enciphered, ByteView key, ByteView vector);

std::string ToBase64(ByteView data);
// White space in the text is skipped.
Bytes FromBase64(std::string_view text);
// Lower case.
std::string ToHex(ByteView data);

// From the operating system, never from the game's seed: for secrets.
Bytes SecureRandom(size_t length);

}  // namespace pt::Crypto
