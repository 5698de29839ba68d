#pragma once
// The analytics service of a machine without a phone platform: every event becomes one
// JSON line in a file of the data folder, for example
//   {"time":"2025-01-31T23:59:59.123Z","name":"OyunEkranı","values":{"hangilevel":7,"levelismi":"Kargo"}}
// A line is written by a single write() to a file opened for appending, so a crash at any
// moment leaves whole lines only; a write cut short (a full disk) is taken back.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/services/analytics.h"

namespace yokus {

// The line of one event, its "\n" included; `unixMilliseconds` is its time.
std::string EventLine(std::string_view name, const EventValues& values, long long unixMilliseconds);

// Appends `line` to `file` (made when absent) in one write. A file whose last line lost its
// end gets one first, so that the new line stays a line of its own. A file of `rotateAt` bytes
// or more first becomes "<file>.1" (replacing the one before) and a new one is started. Only a
// regular file is written: a link in its place is moved aside (`notice` says so), anything
// else refused. False, with the reason, when the line could not be written whole; then the
// file is as it was.
bool AppendLine(const std::filesystem::path& file, std::string_view line, std::uintmax_t rotateAt, std::string* notice,
                std::string* error);

class JsonLinesAnalytics : public Analytics {
 public:
  struct Config {
    std::filesystem::path file;
    bool enabled = true;               // off: no event is written and no file is made
    std::function<long long()> clock;  // milliseconds since 1970; the system clock when unset
    // About 40 000 level starts; the file before is kept as "<file>.1".
    std::uintmax_t rotateAtBytes = 4 * 1024 * 1024;
  };
  explicit JsonLinesAnalytics(Config config);

  // A failure is logged and otherwise ignored.
  void CustomEvent(std::string_view name, const EventValues& values) override;

 private:
  Config config_;
  std::string lastError_;  // the failure last logged
};

}  // namespace yokus
