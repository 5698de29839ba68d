/*
 * Builds and compares the signatures of requests. SignRequest joins the parts with SigningText,
 * which hashes the body, and runs the HMAC over the result; digests leave as lowercase hex. A
 * failing OpenSSL call gives an empty string, so callers must check for that.
 */
#include "platform/services/score_signature.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <vector>

namespace yokus {
namespace {

std::string Hex(const unsigned char* data, size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    // High half first: 0xA3 becomes "a3".
    out += kDigits[data[i] >> 4];
    out += kDigits[data[i] & 15];
  }
  return out;
}

}  // namespace

std::string Sha256Hex(std::string_view data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!EVP_Digest(data.data(), data.size(), digest, &size, EVP_sha256(), nullptr)) return {};
  return Hex(digest, size);
}

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
            reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &size))
    return {};
  return Hex(digest, size);
}

// Four lines with no newline at the end; both sides must build them byte for byte alike. An empty
// body still adds its 64-digit hash.
std::string SigningText(std::string_view method, std::string_view pathAndQuery, long long unixSeconds,
                        std::string_view body) {
  std::string text;
  text += method;
  text += '\n';
  text += pathAndQuery;
  text += '\n';
  text += std::to_string(unixSeconds);
  text += '\n';
  text += Sha256Hex(body);
  return text;
}

std::string SignRequest(std::string_view secret, std::string_view method, std::string_view pathAndQuery,
                        long long unixSeconds, std::string_view body) {
  return HmacSha256Hex(secret, SigningText(method, pathAndQuery, unixSeconds, body));
}

// CRYPTO_memcmp reads the same number of bytes from both, so the lengths must match first.
bool SameSecretText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Gives two digits a byte: 16 bytes make 32 digits. The count must not be negative.
std::string RandomHex(int bytes) {
  std::vector<unsigned char> data(static_cast<size_t>(bytes));
  if (RAND_bytes(data.data(), bytes) != 1) return {};
  return Hex(data.data(), data.size());
}

}  // namespace yokus
