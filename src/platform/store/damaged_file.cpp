/*
 * Moves a broken database out of the way under a dated name, together with its SQLite side files,
 * so that a new one can start at the old path. MoveAside returns the new path, or an empty one
 * with the reason in error.
 */
#include "platform/store/damaged_file.h"

#include <ctime>
#include <string_view>
#include <system_error>

namespace yokus {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
  std::filesystem::path named = file;
  named += suffix;
  return named;
}

}  // namespace

std::filesystem::path DamagedFileName(const std::filesystem::path& file, std::chrono::system_clock::time_point when,
                                      int attempt) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  std::string suffix = std::string(".damaged-") + stamp;
  // The second try at time zero for "a.db" gives "a.db.damaged-19700101T000000Z-2".
  if (attempt > 1) suffix += "-" + std::to_string(attempt);
  return WithSuffix(file, suffix.c_str());
}

std::filesystem::path MoveAside(const std::filesystem::path& file, std::string* error) {
  const auto now = std::chrono::system_clock::now();
  std::filesystem::path target;
  std::error_code code;
  bool free = false;
  for (int attempt = 1; attempt <= 100 && !free; ++attempt) {
    target = DamagedFileName(file, now, attempt);
    // symlink_status does not follow links, so a link that points nowhere also counts as taken.
    free = !std::filesystem::exists(std::filesystem::symlink_status(target, code));
  }
  if (!free) {  // renaming onto a taken name would destroy an earlier damaged file
    *error = "every name for it up to \"" + target.string() + "\" is taken";
    return {};
  }
  std::filesystem::rename(file, target, code);
  if (code) {
    *error = "cannot rename it: " + code.message();
    return {};
  }
  // A new database must not pick up the old one's journal or WAL: SQLite would replay it.
  for (const char* side : {"-wal", "-journal"}) {
    // SQLite finds side files by the database's name, so they take the new name plus the same
    // ending and still belong to the moved file.
    const std::filesystem::path sideFile = WithSuffix(file, side);
    if (!std::filesystem::exists(std::filesystem::symlink_status(sideFile, code))) continue;
    std::filesystem::rename(sideFile, WithSuffix(target, side), code);
    // A side file that cannot be renamed is deleted. If that fails too, the result is empty
    // although the main file has already moved.
    if (code && !std::filesystem::remove(sideFile, code)) {
      *error =
          "moved it to \"" + target.string() + "\" but cannot move \"" + sideFile.string() + "\": " + code.message();
      return {};
    }
  }
  std::filesystem::remove(WithSuffix(file, "-shm"), code);  // an index SQLite rebuilds
  return target;
}

std::string OneLine(std::string report) {
  constexpr std::string_view kHeading = "*** in database main ***\n";
  if (report.rfind(kHeading, 0) == 0) report.erase(0, kHeading.size());
  // Each newline becomes "; ", so "a", newline, "b" reads "a; b". The replacement holds no
  // newline, so the loop ends.
  for (std::size_t at; (at = report.find('\n')) != std::string::npos;) report.replace(at, 1, "; ");
  return report;
}

}  // namespace yokus
