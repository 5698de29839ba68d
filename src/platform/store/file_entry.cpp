/*
 * Looks at what occupies the path of a game file and clears it before anything opens it. The Clear
 * functions ask InspectEntry for the kind of entry, move a link away through MoveAside and refuse
 * what is neither a link nor a regular file. InRealFolder is separate: it changes only how the
 * path is spelled and touches nothing on disk.
 */
#include "platform/store/file_entry.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "platform/store/damaged_file.h"

namespace yokus {
namespace {

std::string Quoted(const std::string& text) {
  std::string quoted(1, '"');
  quoted += text;
  quoted += '"';
  return quoted;
}

// Expects a mode that is neither a regular file nor a link; InspectEntry has sorted those out
// before calling.
std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// A single call may report several moved links, so the separator goes in only between parts.
void Join(std::string* notice, const std::string& part) {
  if (!notice->empty()) *notice += "; ";
  *notice += part;
}

// Moves a link aside under a damaged name; the place is then free.
bool MoveLinkAside(const std::filesystem::path& link, const FileEntry& entry, std::string* notice) {
  std::string error;
  const std::filesystem::path movedTo = MoveAside(link, &error);
  if (movedTo.empty()) {
    Join(notice, Quoted(link.string()) + " is " + entry.what + " and cannot be moved aside (" + error + ")");
    return false;
  }
  Join(notice, Quoted(link.string()) + " was " + entry.what + ", not a file; moved it to " + Quoted(movedTo.string()));
  return true;
}

}  // namespace

FileEntry InspectEntry(const std::filesystem::path& file) {
  struct stat info {};
  // lstat describes the link itself, so a link whose target is gone still counts as Link, where
  // stat would make it look Absent.
  if (lstat(file.c_str(), &info) != 0) {
    // A folder that may not be searched: opening the file will fail and say why.
    return {errno == ENOENT || errno == ENOTDIR ? FileEntry::Kind::Absent : FileEntry::Kind::File, ""};
  }
  if (S_ISLNK(info.st_mode)) {
    std::error_code code;
    // If the target cannot be read, the path comes back empty and the entry is still reported as a
    // Link.
    const std::filesystem::path target = std::filesystem::read_symlink(file, code);
    return {FileEntry::Kind::Link, "a symbolic link to " + Quoted(target.string())};
  }
  if (!S_ISREG(info.st_mode)) return {FileEntry::Kind::Other, KindOf(info.st_mode)};
  return {info.st_size == 0 ? FileEntry::Kind::Empty : FileEntry::Kind::File, ""};
}

std::filesystem::path InRealFolder(const std::filesystem::path& file) {
  std::error_code code;
  // Only the folder is resolved, never the last name. With /data linked to /mnt/d, /data/yokus.db
  // becomes /mnt/d/yokus.db, and a link at yokus.db itself stays visible. A bare file name has no
  // parent, so "." stands in.
  const std::filesystem::path folder =
      std::filesystem::canonical(file.has_parent_path() ? file.parent_path() : ".", code);
  return code ? file : folder / file.filename();
}

bool ClearFileEntry(const std::filesystem::path& file, std::string* notice) {
  notice->clear();
  const FileEntry entry = InspectEntry(file);
  if (entry.kind == FileEntry::Kind::Other) {
    *notice = "it is " + entry.what + ", not a regular file";
    return false;
  }
  return entry.kind != FileEntry::Kind::Link || MoveLinkAside(file, entry, notice);
}

bool ClearDatabaseEntry(const std::filesystem::path& file, std::string* notice) {
  if (!ClearFileEntry(file, notice)) return false;
  for (const char* side : {"-wal", "-shm", "-journal"}) {
    std::filesystem::path sideFile = file;
    // += extends the file name, giving yokus.db-wal; /= would look for an entry below the file.
    sideFile += side;
    const FileEntry sideEntry = InspectEntry(sideFile);
    if (sideEntry.kind == FileEntry::Kind::Link && !MoveLinkAside(sideFile, sideEntry, notice)) return false;
  }
  return true;
}

}  // namespace yokus
