#pragma once
// Where the saved game lives.
#include <filesystem>
#include <optional>
#include <string>

namespace yokus {

// --data-dir, else YOKUS_DATA_DIR, else $XDG_DATA_HOME/yokus, else ~/.local/share/yokus.
std::filesystem::path ResolveDataDir(const std::optional<std::string>& fromCommandLine);
// The generated assets: YOKUS_ASSET_DIR, else "assets" beside the executable.
std::filesystem::path ResolveAssetDir();

}  // namespace yokus
