#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace yokus {

// The name a damaged store file is moved to: "<file>.damaged-<UTC time>", for example
// "yokus.db.damaged-20250131T235959Z"; attempts after the first add "-<attempt>".
std::filesystem::path DamagedFileName(const std::filesystem::path& file, std::chrono::system_clock::time_point when,
                                      int attempt);

// Renames file, with SQLite's journal and WAL beside it, to a free damaged name, so that
// a new store can start in its place while the old content stays for inspection.
// Returns the new name, or an empty path with the reason in `error`.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string* error);

// SQLite's integrity check report on one line, for a message, without the heading that names
// the only database it checked.
std::string OneLine(std::string report);

}  // namespace yokus
