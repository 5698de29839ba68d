/*
 * Moves replays between disk and the text format. Reading is capped in size before the text goes
 * to ParseReplay. Writing goes to a neighbouring ".part" file that is renamed over the target once
 * complete, so a failed write leaves the earlier replay in place.
 */
#include "replay/replay_file.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/core/bounded_file.h"

namespace yokus {

namespace {

// Far above any real recording (an hour of driving is well under a megabyte).
constexpr std::size_t kLargestFile = 64u << 20;

}  // namespace

ReplayParse ReadReplayFile(const std::filesystem::path& file) {
  ReplayParse out;
  BoundedFile read = ReadFileAtMost(file, kLargestFile, "a replay");
  if (!read.error.empty()) {
    out.error = read.error;
    return out;
  }
  out = ParseReplay(read.text);
  if (!out.error.empty()) out.error = file.string() + ": " + out.error;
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
    // Buffered text may fail only when it is pushed out, so the stream is flushed before it is
    // tested.
    out.flush();
    if (!out) {
      out.close();
      std::remove(part.c_str());
      return "could not write all of " + part.string() + " (is the disk full?)";
    }
  }
  // The inner scope has closed the stream by now; some platforms refuse to rename an open file.
  std::error_code ec;
  std::filesystem::rename(part, file, ec);
  if (ec) {
    std::remove(part.c_str());
    return "cannot replace " + file.string() + ": " + ec.message();
  }
  return "";
}

}  // namespace yokus
