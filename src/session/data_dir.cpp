/*
 * Finds the data and asset folders by trying sources in a fixed order and taking the first that is
 * set. It only builds paths and creates no folder.
 */
#include "session/data_dir.h"

#include <cstdlib>

namespace yokus {

// A variable set to an empty string counts as unset.
static std::optional<std::string> Env(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return std::nullopt;
  return std::string(v);
}

std::filesystem::path ResolveDataDir(const std::optional<std::string>& fromCommandLine) {
  if (fromCommandLine) return *fromCommandLine;
  if (auto v = Env("YOKUS_DATA_DIR")) return *v;
  if (auto v = Env("XDG_DATA_HOME")) return std::filesystem::path(*v) / "yokus";
  if (auto v = Env("HOME")) return std::filesystem::path(*v) / ".local" / "share" / "yokus";
  return std::filesystem::path(".yokus");
}

std::filesystem::path ResolveAssetDir() {
  if (auto v = Env("YOKUS_ASSET_DIR")) return *v;
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // If the link cannot be read or has no assets folder beside its target, the relative path is
  // used, which depends on the working directory.
  if (!ec) {
    auto beside = exe.parent_path() / "assets";
    if (std::filesystem::is_directory(beside, ec)) return beside;
  }
  return std::filesystem::path("assets");
}

}  // namespace yokus
