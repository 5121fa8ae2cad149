/*
 * Derives an AES-256 key and a CBC start vector from a password and runs data through the cipher.
 * The text overloads hash the password and handle Base64, then call the byte overloads; both
 * directions meet in Apply, which keeps their derivation identical.
 */
#include "foundation/utility/Cipher.h"

#include "platform/base/Crypto.h"

namespace pt {

namespace {

// Changing any of these four values makes existing enciphered data unreadable.
constexpr std::uint8_t Salt[] = {0x5a, 0x1f, 0x9c, 0x3e, 0x77, 0xb2, 0xd4, 0x06};
constexpr int Iterations = 1000;
constexpr std::size_t KeyLength = 32;
constexpr std::size_t VectorLength = 16;

Bytes Apply(Bytes (*cipher)(ByteView, ByteView, ByteView), ByteView data, ByteView passwordBytes) {
  // One derivation yields 48 bytes: the first 32 are the key, the last 16 the vector.
  const Bytes derived = Crypto::Pbkdf2HmacSha1(passwordBytes, Salt, Iterations, KeyLength + VectorLength);
  return cipher(data, ByteView(derived).first(KeyLength), ByteView(derived).last(VectorLength));
}

}  // namespace

std::string Cipher::Encrypt(std::string_view plainText, std::string_view password) {
  return Crypto::ToBase64(Encrypt(ToBytes(plainText), Crypto::Sha256(ToBytes(password))));
}

std::string Cipher::Decrypt(std::string_view encryptedText, std::string_view password) {
  return BytesToText(Decrypt(Crypto::FromBase64(encryptedText), Crypto::Sha256(ToBytes(password))));
}

Bytes Cipher::Encrypt(ByteView bytesToBeEncrypted, ByteView passwordBytes) {
  return Apply(Crypto::EncryptAes256Cbc, bytesToBeEncrypted, passwordBytes);
}

Bytes Cipher::Decrypt(ByteView bytesToBeDecrypted, ByteView passwordBytes) {
  return Apply(Crypto::DecryptAes256Cbc, bytesToBeDecrypted, passwordBytes);
}

}  // namespace pt
