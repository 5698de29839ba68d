/*
 * Keeps short texts by name, as NAME.txt in one folder, or in a map when the folder path is empty.
 * Read, Write and Remove check the name first and explain a failure in the caller's string; an
 * absent text is no error and leaves that string alone. On disk, Write fills NAME.txt.part, syncs
 * it and renames it over the old file, so a reader finds the old text or the new one. Names goes
 * by the .txt extension, which leaves part files out.
 */
#include "platform/store/text_shelf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace yokus {

namespace {

std::string Why(const std::filesystem::path& file, const std::string& what) { return file.string() + ": " + what; }

// Reads errno as it stands now, so call it before a close or unlink that could change it.
std::string Errno() { return std::strerror(errno); }

std::string NameError(std::string_view name) {
  return "\"" + std::string(name.substr(0, 64)) + "\" is not a shelf name";
}

// write may take fewer bytes than asked, so the loop drops what went out and goes on with the
// rest; after a signal (EINTR) it just repeats the call.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

TextShelf::TextShelf(std::filesystem::path folder, size_t maxBytes) : folder_(std::move(folder)), maxBytes_(maxBytes) {}

// With no dot or slash allowed, a name cannot be ".." or lead out of folder_ once ".txt" is added.
bool TextShelf::ValidName(std::string_view name) {
  if (name.empty() || name.size() > 160) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '%')) return false;
  return true;
}

std::optional<std::string> TextShelf::Read(std::string_view name, std::string* error) const {
  if (!ValidName(name)) {
    *error = NameError(name);
    return std::nullopt;
  }
  if (folder_.empty()) {
    auto it = memory_.find(name);
    if (it == memory_.end()) return std::nullopt;
    return it->second;
  }
  const std::filesystem::path file = folder_ / (std::string(name) + ".txt");
  // O_NONBLOCK: a FIFO put in the file's place must not hang the game.
  int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) *error = Why(file, errno == ELOOP ? "a link, not a file" : Errno());
    return std::nullopt;
  }
  struct stat st {};
  std::string text;
  // Checked on the open descriptor, not the path, so what is tested is what gets read even if the
  // entry is swapped meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    *error = Why(file, "not a regular file");
  } else if (static_cast<size_t>(st.st_size) > maxBytes_) {
    *error = Why(file, "longer than " + std::to_string(maxBytes_) + " bytes");
  } else {
    text.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < text.size()) {
      ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    // A file that shrank after fstat ends the loop early; cutting to the bytes that came leaves no
    // zero padding.
    text.resize(got);
  }
  ::close(fd);
  // The string tells refusal from success, so callers must pass it in empty: old text in it would
  // turn a good read into nothing.
  if (!error->empty()) return std::nullopt;
  return text;
}

bool TextShelf::Write(std::string_view name, std::string_view text, std::string* error) {
  if (!ValidName(name)) {
    *error = NameError(name);
    return false;
  }
  if (folder_.empty()) {
    memory_[std::string(name)] = std::string(text);
    return true;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  // symlink_status does not follow a link, so a folder that is a link is refused. This also
  // catches a failed create_directories, whose error code is not looked at.
  if (!std::filesystem::is_directory(std::filesystem::symlink_status(folder_, ec))) {
    *error = Why(folder_, "not a folder");
    return false;
  }
  const std::filesystem::path file = folder_ / (std::string(name) + ".txt");
  const std::filesystem::path part = folder_ / (std::string(name) + ".txt.part");
  ::unlink(part.c_str());  // left by a run that died while writing
  // O_EXCL with O_NOFOLLOW: the part file is always a new regular file of our own.
  int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = Why(part, Errno());
    return false;
  }
  // The sync comes before the rename: otherwise a crash could leave the final name on a file whose
  // bytes had not reached the disk.
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  if (!ok) *error = Why(part, Errno());
  ::close(fd);
  // rename replaces a link in the file's place, never what it points to.
  if (ok && ::rename(part.c_str(), file.c_str()) != 0) {
    *error = Why(file, Errno());
    ok = false;
  }
  if (!ok) ::unlink(part.c_str());
  return ok;
}

bool TextShelf::Remove(std::string_view name, std::string* error) {
  if (!ValidName(name)) {
    *error = NameError(name);
    return false;
  }
  if (folder_.empty()) {
    // Removing an absent name succeeds, just as ENOENT does below.
    if (auto it = memory_.find(name); it != memory_.end()) memory_.erase(it);
    return true;
  }
  const std::filesystem::path file = folder_ / (std::string(name) + ".txt");
  // unlink removes a link itself; a folder in the file's place is left for the player.
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
    *error = Why(file, Errno());
    return false;
  }
  return true;
}

std::vector<std::string> TextShelf::Names() const {
  std::vector<std::string> names;
  if (folder_.empty()) {
    for (const auto& [name, text] : memory_) names.push_back(name);
    return names;
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(std::filesystem::symlink_status(folder_, ec))) return names;
  for (auto it = std::filesystem::directory_iterator(folder_, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    const std::filesystem::path& p = it->path();
    if (p.extension() == ".txt" && ValidName(p.stem().string())) names.push_back(p.stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace yokus
