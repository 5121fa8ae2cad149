#pragma once

#include "platform/base/Bytes.h"

namespace pt {

// The cipher of the temporary save file. Its salt is fixed by that file's format, so the same text and
// password always give the same result. Deciphering throws for a wrong password or a damaged text.
class Cipher {
 public:
  // The enciphered text is Base64.
  static std::string Encrypt(std::string_view plainText, std::string_view password);
  static std::string Decrypt(std::string_view encryptedText, std::string_view password);

  // `passwordBytes` is the SHA-256 digest of the password.
  static Bytes Encrypt(ByteView bytesToBeEncrypted, ByteView passwordBytes);
  static Bytes Decrypt(ByteView bytesToBeDecrypted, ByteView passwordBytes);
};

}  // namespace pt
