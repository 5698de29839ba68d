#pragma once
// The server's master key, and the players' secrets derived from it. The database keeps no
// secret at all: a player's secret is HMAC-SHA256(master key, "player " + id), computed when
// the player registers (and sent to the game once) and again for each signed request. Every
// server of a deployment reads the same key file; a leaked database signs nothing.
#include <filesystem>
#include <string>

namespace yokus::server {

// Reads the key file, or makes one (64 random hex digits, readable by its owner only) when
// there is none. Throws std::runtime_error saying what is wrong with the file.
std::string LoadOrCreateMasterKey(const std::filesystem::path& file);

std::string PlayerSecret(const std::string& masterKey, long long player);

}  // namespace yokus::server
