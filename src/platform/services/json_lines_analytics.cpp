/*
 * Writes events as JSON lines to a file. CustomEvent builds the text with EventLine and hands it
 * to AppendLine, which clears the path, opens the file, rotates it when full and writes. The file
 * is opened and closed again for each event, and lastError_ is the only state that changes between
 * events. Failures travel back as text in `error` and end in the log.
 */
#include "platform/services/json_lines_analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/core/log.h"
#include "platform/services/json_text.h"
#include "platform/store/file_entry.h"

namespace yokus {
namespace {

long long SystemMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// "2025-01-31T23:59:59.123Z"
std::string UtcStamp(long long unixMilliseconds) {
  // Division truncates toward zero, so a time before 1970 leaves negative milliseconds: -1 gives 0
  // and -1, which become second -1 and 999, stamped 1969-12-31T23:59:59.999Z.
  long long seconds = unixMilliseconds / 1000, millis = unixMilliseconds % 1000;
  if (millis < 0) {
    millis += 1000;
    seconds -= 1;
  }
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char stamp[40];
  // strftime returns the length without the terminator, so the milliseconds overwrite that
  // terminator and continue the same string.
  size_t n = std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
  std::snprintf(stamp + n, sizeof stamp - n, ".%03lldZ", millis);
  return stamp;
}

std::string JsonValue(const EventValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return JsonQuoted(*text);
  return std::to_string(std::get<long long>(value));
}

std::string Reason(const char* what, const std::filesystem::path& file) {
  return std::string(what) + " \"" + file.string() + "\": " + std::strerror(errno);
}

// Closes the descriptor when it goes.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

// Opens `file` for appending, never through a link and never blocking on a pipe; -1 when it is
// not a regular file or cannot be opened.
int OpenForAppending(const std::filesystem::path& file, std::string* error) {
  int fd;
  // O_RDWR because AppendLine also reads the last byte; O_APPEND puts each write at the end of the
  // file as it is then.
  do fd = open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    *error = Reason("cannot open", file);
    return -1;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    *error = "\"" + file.string() + "\" is " + InspectEntry(file).what + ", not a regular file";
    close(fd);
    return -1;
  }
  return fd;
}

// Starts a new file once this one has reached `rotateAt` bytes; the old one becomes "<file>.1",
// in place of the one before.
bool RotateWhenFull(const std::filesystem::path& file, std::uintmax_t rotateAt, Descriptor* d, off_t* size,
                    std::string* error) {
  // The check comes before the write, so a file can pass the limit by its last line: with a limit
  // of 100, one of 99 bytes still takes a line of 30 and moves at the next call.
  if (static_cast<std::uintmax_t>(*size) < rotateAt) return true;
  std::filesystem::path older = file;
  older += ".1";
  std::error_code code;
  std::filesystem::rename(file, older, code);
  if (code) {
    *error = "cannot move \"" + file.string() + "\" to \"" + older.string() + "\": " + code.message();
    return false;
  }
  // The open descriptor follows the renamed file, so without reopening the new line would land in
  // the ".1" file. Should the open fail, fd is -1 and ~Descriptor closes nothing twice.
  close(d->fd);
  d->fd = OpenForAppending(file, error);
  *size = 0;
  return d->fd >= 0;
}

}  // namespace

std::string EventLine(std::string_view name, const EventValues& values, long long unixMilliseconds) {
  std::string line = "{\"time\":\"" + UtcStamp(unixMilliseconds) + "\",\"name\":" + JsonQuoted(name) + ",\"values\":{";
  bool first = true;
  for (const auto& [key, value] : values) {
    if (!first) line += ',';
    first = false;
    line += JsonQuoted(key) + ':' + JsonValue(value);
  }
  line += "}}\n";
  return line;
}

bool AppendLine(const std::filesystem::path& file, std::string_view line, std::uintmax_t rotateAt, std::string* notice,
                std::string* error) {
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  notice->clear();
  if (!ClearFileEntry(file, notice)) {
    *error = "\"" + file.string() + "\": " + *notice;
    notice->clear();
    return false;
  }
  Descriptor d;
  d.fd = OpenForAppending(file, error);
  if (d.fd < 0) return false;
  struct stat info {};
  if (fstat(d.fd, &info) != 0) {
    *error = Reason("cannot read the size of", file);
    return false;
  }
  off_t size = info.st_size;
  if (!RotateWhenFull(file, rotateAt, &d, &size, error)) return false;
  std::string out;
  char last = '\n';
  // A read that fails counts as a finished line. After a rotation size is 0 and nothing is read.
  if (size > 0 && pread(d.fd, &last, 1, size - 1) != 1) last = '\n';
  if (last != '\n') out += '\n';
  out.append(line);
  ssize_t written;
  do written = write(d.fd, out.data(), out.size());
  while (written < 0 && errno == EINTR);
  if (written == static_cast<ssize_t>(out.size())) return true;
  if (written < 0) {
    *error = Reason("cannot write to", file);
    return false;
  }
  // Cut short: take the piece back, so no half line stays behind.
  off_t end = lseek(d.fd, 0, SEEK_CUR);
  *error = "\"" + file.string() + "\": only " + std::to_string(written) + " of " + std::to_string(out.size()) +
           " bytes written";
  // After an appending write the offset is the end of the written piece, so end - written is where
  // it began: 40 bytes added to a file of 1000 give 1040, cut back to 1000. A failed lseek gives
  // -1, which the first test catches.
  if (end < written || ftruncate(d.fd, end - written) != 0) *error += ", and the piece cannot be taken back";
  return false;
}

JsonLinesAnalytics::JsonLinesAnalytics(Config config) : config_(std::move(config)) {
  // CustomEvent calls the clock without a check, and calling an empty std::function throws.
  if (!config_.clock) config_.clock = SystemMilliseconds;
}

// The same failure on every scene start is said once, and again only after writing has worked.
void JsonLinesAnalytics::CustomEvent(std::string_view name, const EventValues& values) {
  if (!config_.enabled) return;
  std::string notice, error;
  const bool written =
      AppendLine(config_.file, EventLine(name, values, config_.clock()), config_.rotateAtBytes, &notice, &error);
  if (!notice.empty()) Log("analytics: " + notice);
  if (written) {
    lastError_.clear();
  } else if (error != lastError_) {
    // Only the latest message is compared, so two failures that take turns are logged each time.
    lastError_ = error;
    Log("analytics: " + error);
  }
}

}  // namespace yokus
