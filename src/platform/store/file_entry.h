#pragma once
// What lies where the game keeps one of its own files in the data folder, looked at without
// following a symbolic link: the game writes only regular files inside that folder.
#include <filesystem>
#include <string>

namespace yokus {

struct FileEntry {
  enum class Kind { Absent, Empty, File, Link, Other };
  Kind kind = Kind::Absent;
  std::string what;  // for Link and Other, for messages: "a folder", "a symbolic link to \"x\"" ...
};

FileEntry InspectEntry(const std::filesystem::path& file);

// The file at the same place reached through the folder's real path, so that SQLite's
// no-follow opening refuses only a link at the file itself, not a linked data folder.
std::filesystem::path InRealFolder(const std::filesystem::path& file);

// Makes the place of one of the game's files fit to open: a symbolic link there is moved aside
// as a damaged file would be; a folder, pipe or device there is refused. False when refused or
// the link cannot be moved; `notice` says what was done or found (empty when nothing was).
bool ClearFileEntry(const std::filesystem::path& file, std::string* notice);

// The same for a SQLite file, whose -wal, -shm and -journal beside it must not be links either.
bool ClearDatabaseEntry(const std::filesystem::path& file, std::string* notice);

}  // namespace yokus
