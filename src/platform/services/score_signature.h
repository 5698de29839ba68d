#pragma once
// How the game signs its requests to the score server, and how the server checks them: an
// HMAC-SHA256, keyed with the player's secret, over the method, the path with its query, the
// time and the SHA-256 of the body. The secret itself never travels after registration.
#include <string>
#include <string_view>

namespace yokus {

// Request headers that carry the signature.
inline constexpr const char* kPlayerHeader = "X-Yokus-Player";
inline constexpr const char* kTimeHeader = "X-Yokus-Time";  // seconds since 1970, UTC
inline constexpr const char* kSignatureHeader = "X-Yokus-Signature";

std::string Sha256Hex(std::string_view data);
std::string HmacSha256Hex(std::string_view key, std::string_view message);
// The text that is signed.
std::string SigningText(std::string_view method, std::string_view pathAndQuery, long long unixSeconds,
                        std::string_view body);
std::string SignRequest(std::string_view secret, std::string_view method, std::string_view pathAndQuery,
                        long long unixSeconds, std::string_view body);
// Compares in time that does not depend on where the texts differ.
bool SameSecretText(std::string_view a, std::string_view b);
// `bytes` random bytes from the system's generator, as hex; empty if it fails.
std::string RandomHex(int bytes);

}  // namespace yokus
