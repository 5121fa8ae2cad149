/*
 * Wraps OpenSSL, Qt's Base64 and the kernel's random source behind functions that take byte views
 * and return new buffers. OpenSSL's status codes mostly pass through Check, which turns a failure
 * into an exception, so a caller never receives a half-made result. Both AES directions share
 * RunAes, and SHA-256 and HMAC share one fetched method. The only state kept between calls is that
 * method and one HMAC context per thread.
 */
#include "platform/base/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/random.h>

#include <QByteArray>
#include <cerrno>
#include <memory>
#include <stdexcept>

namespace pt::Crypto {

namespace {

constexpr size_t AesKeySize = 32;
constexpr size_t AesBlockSize = 16;

// OpenSSL reports success as exactly 1 and failure as 0 or a negative number, so testing for
// non-zero would let some errors through. Conditions can be passed as well, since true converts to
// 1.
void Check(int result, const char* what) {
  if (result != 1) throw std::runtime_error(what);
}

int SizeOf(ByteView data) { return static_cast<int>(data.size()); }

Bytes Digest(const EVP_MD* algorithm, ByteView data) {
  Bytes digest(static_cast<size_t>(EVP_MD_get_size(algorithm)));
  Check(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr), "Hashing failed");
  return digest;
}

Bytes RunAes(ByteView input, ByteView key, ByteView vector, bool encrypt) {
  // The cipher reads 32 and 16 bytes from bare pointers and is not told their lengths, so both
  // sizes have to be checked before it starts.
  Check(key.size() == AesKeySize && vector.size() == AesBlockSize,
        "The key or the vector has the wrong size");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  Check(EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), vector.data(), encrypt),
        "The cipher is not available");
  // Padding adds 1 to 16 bytes when enciphering, so one spare block is enough: 16 bytes of input
  // become 32.
  Bytes output(input.size() + AesBlockSize);
  int body = 0;
  int tail = 0;
  Check(EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), SizeOf(input)),
        "The cipher failed");
  // Writes the last block behind the body. When deciphering, this is where the padding is
  // examined, so a wrong key usually shows up here and not in the update above. Passing shows only
  // that the padding fits, not that the data is genuine.
  Check(EVP_CipherFinal_ex(context.get(), output.data() + body, &tail), "Wrong password or damaged data");
  // Cuts the buffer to what was written. Twenty plain bytes encipher to 16 + 16 = 32; deciphering
  // those gives 16 + 4 = 20.
  output.resize(static_cast<size_t>(body) + static_cast<size_t>(tail));
  return output;
}

QByteArray ToQt(ByteView data) { return QByteArrayView(data.data(), SizeOf(data)).toByteArray(); }

// Fetched once: looking the method up again on every call costs more than hashing a short text.
const EVP_MD* Sha256Method() {
  // Initialised by the first caller and kept until the program ends, so it is not freed. If the
  // fetch gives nothing, the built-in method takes its place.
  static EVP_MD* const method = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  return method ? method : EVP_sha256();
}

}  // namespace

Bytes Sha256(ByteView data) { return Digest(Sha256Method(), data); }
Bytes Md5(ByteView data) { return Digest(EVP_md5(), data); }

Bytes Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, size_t length) {
  Bytes key(length);
  // The password's length is passed explicitly, so a zero byte inside it does not end it early.
  Check(PKCS5_PBKDF2_HMAC_SHA1(BytesToText(password).c_str(), SizeOf(password), salt.data(), SizeOf(salt),
                               iterations, SizeOf(key), key.data()),
        "Key derivation failed");
  return key;
}

Bytes EncryptAes256Cbc(ByteView plain, ByteView key, ByteView vector) {
  return RunAes(plain, key, vector, true);
}

Bytes DecryptAes256Cbc(ByteView enciphered, ByteView key, ByteView vector) {
  return RunAes(enciphered, key, vector, false);
}

// Each thread keeps its context, which a server checking every sign-in's proof would otherwise make anew.
Bytes HmacSha256(ByteView key, ByteView data) {
  thread_local const std::unique_ptr<HMAC_CTX, decltype(&HMAC_CTX_free)> context(HMAC_CTX_new(),
                                                                                 HMAC_CTX_free);
  // Room for the largest digest OpenSSL can produce; the size that the last step reports then
  // trims it to the 32 bytes of SHA-256.
  Bytes digest(EVP_MAX_MD_SIZE);
  unsigned size = 0;
  if (!context || !HMAC_Init_ex(context.get(), key.data(), SizeOf(key), Sha256Method(), nullptr) ||
      !HMAC_Update(context.get(), data.data(), data.size()) ||
      !HMAC_Final(context.get(), digest.data(), &size))
    throw std::runtime_error("Signing failed");
  digest.resize(size);
  return digest;
}

bool SameSecret(std::string_view a, std::string_view b) {
  // The lengths must match first, because CRYPTO_memcmp reads the same number of bytes from both
  // texts.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string ToBase64(ByteView data) { return ToQt(data).toBase64().toStdString(); }

Bytes FromBase64(std::string_view text) {
  std::string compact(text);
  std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  const auto result = QByteArray::fromBase64Encoding(QByteArray::fromStdString(compact),
                                                     QByteArray::AbortOnBase64DecodingErrors);
  // Insists on full padding: "QQ==" decodes to the single byte 65, while "QQ" has only two
  // characters and is refused. The length is taken after white space is removed, so line breaks do
  // not upset it.
  Check(result && compact.size() % 4 == 0, "The text is not valid Base64");
  return {result.decoded.begin(), result.decoded.end()};
}

std::string ToHex(ByteView data) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string text(data.size() * 2, '0');
  for (size_t i = 0; i < data.size(); ++i) {
    // High half first: 0x3F becomes "3f".
    text[2 * i] = Digits[data[i] >> 4];
    text[2 * i + 1] = Digits[data[i] & 0xF];
  }
  return text;
}

// Straight from the kernel's generator, which every server's session and account asks of.
Bytes SecureRandom(size_t length) {
  Bytes bytes(length);
  // The kernel may deliver fewer bytes than asked for, so the loop continues from what is already
  // filled. A length of zero asks for nothing and gives an empty result.
  for (size_t filled = 0; filled < length;) {
    const ssize_t count = getrandom(bytes.data() + filled, length - filled, 0);
    // An interrupted call delivered nothing and is repeated; this has to come before the check,
    // which would throw.
    if (count < 0 && errno == EINTR) continue;
    Check(count > 0 ? 1 : 0, "The system gives no random numbers");
    filled += static_cast<size_t>(count);
  }
  return bytes;
}

}  // namespace pt::Crypto
