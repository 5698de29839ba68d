#pragma once
// Replay files on disk.
#include <filesystem>
#include <string>

#include "replay/replay_format.h"

namespace yokus {

// The error names the file, and the line when the text is at fault.
ReplayParse ReadReplayFile(const std::filesystem::path& file);
// Writes the whole file or leaves what was there; returns why it could not (empty on success).
std::string WriteReplayFile(const std::filesystem::path& file, const Replay& replay);

}  // namespace yokus
