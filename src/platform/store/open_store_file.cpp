/*
 * Turns whatever is at the store's path into a database to write, or into rows and a notice for
 * running in memory. The place is cleared first, then opened for writing; unusable content is
 * moved aside and opening is tried once more, while a file that merely cannot be written stays put
 * and is read if possible. A null database is what marks the fallback, since a notice can also
 * come with a working store.
 */
#include "platform/store/open_store_file.h"

#include <string_view>
#include <system_error>
#include <utility>

#include "platform/store/damaged_file.h"
#include "platform/store/file_entry.h"

namespace yokus {
namespace {

using Problem = StoreDatabase::Problem;

// Built by appending: GCC 12 warns falsely (-Wrestrict) about "\"" + text.
std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted += text;
  quoted += '"';
  return quoted;
}

// Part of the notice on each return that has no database.
constexpr const char* kMemoryOnly = "keeping values in memory only, nothing will be saved";

// For the keys a and b this gives: ignored 2 unreadable value(s): "a", "b". Callers check that the
// list is not empty.
std::string SkippedNotice(const std::vector<std::string>& keys) {
  std::string notice = "ignored " + std::to_string(keys.size()) + " unreadable value(s):";
  for (std::size_t i = 0; i < keys.size(); ++i) {
    notice += i == 0 ? " " : ", ";
    notice += Quoted(keys[i]);
  }
  return notice;
}

// What can still be read from a file that cannot be written.
OpenedStoreFile InMemoryOnly(const std::filesystem::path& file, std::string notice) {
  OpenedStoreFile opened;
  std::error_code code;
  if (std::filesystem::exists(file, code)) {
    StoreDatabase::Attempt read = StoreDatabase::ReadOnly(file);
    if (read.problem == Problem::None) {
      // The count must be taken before the rows are moved out below.
      notice += "; loaded " + std::to_string(read.rows.size()) + " value(s) from it";
      if (!read.skippedKeys.empty()) notice += "; " + SkippedNotice(read.skippedKeys);
      opened.rows = std::move(read.rows);
    } else {
      notice += "; cannot read it either (" + read.reason + "), starting empty";
    }
  }
  opened.notice = std::move(notice);
  return opened;
}

}  // namespace

OpenedStoreFile OpenStoreFile(const std::filesystem::path& file) {
  const std::string where = "persistent store " + Quoted(file.string()) + ": ";
  std::error_code code;
  // A folder that already exists is no error and leaves code clear, as does a bare file name,
  // which skips the call.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), code);
  if (code) {
    return InMemoryOnly(file, where + "cannot create its folder (" + code.message() + "); " + kMemoryOnly);
  }

  std::string notice;
  if (!ClearDatabaseEntry(file, &notice)) {
    // Not even read: a pipe would block, and a folder or device holds no saved game.
    OpenedStoreFile opened;
    opened.notice = where + notice + "; " + kMemoryOnly;
    return opened;
  }
  if (!notice.empty()) notice = where + notice + "; started empty";
  // Has to be asked before OpenForWriting, which creates a missing file and writes the schema into
  // an empty one, after which the two cases look alike.
  if (InspectEntry(file).kind == FileEntry::Kind::Empty) {
    notice = where + "the file was empty (0 bytes), so nothing saved was there; starting from the defaults";
  }

  // Resolved only now because canonical needs the folder to exist, and create_directories has just
  // seen to that.
  const std::filesystem::path real = InRealFolder(file);
  StoreDatabase::Attempt attempt = StoreDatabase::OpenForWriting(real);
  // Only Unusable speaks about the content. A locked or write-protected file comes back as
  // Unavailable and must not be moved, as it may hold good values.
  if (attempt.problem == Problem::Unusable) {
    std::string error;
    const std::filesystem::path movedTo = MoveAside(file, &error);
    if (movedTo.empty()) {
      OpenedStoreFile opened;
      opened.notice = where + "not a usable store (" + attempt.reason + ") and cannot be moved aside (" + error +
                      "); starting empty, " + kMemoryOnly;
      return opened;
    }
    notice = where + "not a usable store (" + attempt.reason + "); moved it to " + Quoted(movedTo.string()) +
             " and started empty";
    // The path is free now, so this creates a new store. Any problem this time ends in memory with
    // no rows, so the Unavailable branch further down handles the first attempt only.
    attempt = StoreDatabase::OpenForWriting(real);
    if (attempt.problem != Problem::None) {
      OpenedStoreFile opened;
      opened.notice = notice + "; cannot create a new one (" + attempt.reason + "); " + kMemoryOnly;
      return opened;
    }
  }
  if (attempt.problem == Problem::Unavailable) {
    // The read-only opening refuses links too, so it also needs the real path. A notice that is
    // not empty already starts with where.
    return InMemoryOnly(
        real, (notice.empty() ? where : notice + "; ") + "cannot write it (" + attempt.reason + "); " + kMemoryOnly);
  }

  // Skipped rows are absent from attempt.rows but remain in the file until a value is written
  // under the same key.
  if (!attempt.skippedKeys.empty()) {
    notice += (notice.empty() ? where : "; ") + SkippedNotice(attempt.skippedKeys);
  }
  return {std::move(attempt.database), std::move(attempt.rows), std::move(notice)};
}

}  // namespace yokus
