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

namespace yokus {
namespace {

long long SystemMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// "2025-01-31T23:59:59.123Z"
std::string UtcStamp(long long unixMilliseconds) {
  long long seconds = unixMilliseconds / 1000, millis = unixMilliseconds % 1000;
  if (millis < 0) {
    millis += 1000;
    seconds -= 1;
  }
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char stamp[40];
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

bool AppendLine(const std::filesystem::path& file, std::string_view line, std::string* error) {
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  Descriptor d;
  do d.fd = open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  while (d.fd < 0 && errno == EINTR);
  if (d.fd < 0) {
    *error = Reason("cannot open", file);
    return false;
  }
  struct stat info {};
  if (fstat(d.fd, &info) != 0) {
    *error = Reason("cannot read the size of", file);
    return false;
  }
  std::string out;
  char last = '\n';
  if (info.st_size > 0 && pread(d.fd, &last, 1, info.st_size - 1) != 1) last = '\n';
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
  if (end < written || ftruncate(d.fd, end - written) != 0) *error += ", and the piece cannot be taken back";
  return false;
}

JsonLinesAnalytics::JsonLinesAnalytics(Config config) : config_(std::move(config)) {
  if (!config_.clock) config_.clock = SystemMilliseconds;
}

void JsonLinesAnalytics::CustomEvent(std::string_view name, const EventValues& values) {
  if (!config_.enabled) return;
  std::string error;
  if (!AppendLine(config_.file, EventLine(name, values, config_.clock()), &error)) Log("analytics: " + error);
}

}  // namespace yokus
