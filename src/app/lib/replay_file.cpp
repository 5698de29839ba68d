/*
 * Loads and saves replays as whole files, leaving the text format itself to ParseReplay and
 * FormatReplay. Problems come back as text that names the file, in `error` when reading and as the
 * return value when writing, where empty means success. Writing goes to a ".part" neighbour first
 * and is then renamed over the target, so a failed write leaves the old recording as it was.
 */
#include "app/lib/replay_file.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

namespace yokus {

namespace {

// Far above any real recording (an hour of driving is well under a megabyte).
constexpr std::uintmax_t kLargestFile = 256u << 20;

}  // namespace

ReplayParse ReadReplayFile(const std::filesystem::path& file) {
  ReplayParse out;
  const std::string name = file.string();
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) {
    out.error = name + ": is a folder, not a replay file";
    return out;
  }
  std::uintmax_t size = std::filesystem::file_size(file, ec);
  // A size that can't be told is no error yet: the attempt to open the file below decides.
  if (!ec && size > kLargestFile) {
    out.error = name + ": " + std::to_string(size >> 20) + " MB is too large for a replay";
    return out;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    out.error = name + ": cannot be read";
    return out;
  }
  std::ostringstream text;
  text << in.rdbuf();
  out = ParseReplay(text.str());
  if (!out.error.empty()) out.error = name + ": " + out.error;
  return out;
}

std::string WriteReplayFile(const std::filesystem::path& file, const Replay& replay) {
  const std::string text = FormatReplay(replay);
  std::filesystem::path part = file;
  part += ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write " + part.string();
    out << text;
    out.flush();
    if (!out) {
      out.close();
      std::remove(part.c_str());
      return "could not write all of " + part.string() + " (is the disk full?)";
    }
  }
  // The stream was closed at the end of its block, as Windows can refuse to rename a file that is
  // still open.
  std::error_code ec;
  std::filesystem::rename(part, file, ec);
  if (ec) {
    std::remove(part.c_str());
    return "cannot replace " + file.string() + ": " + ec.message();
  }
  return "";
}

}  // namespace yokus
