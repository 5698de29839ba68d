/*
 * Replaces the platform's log sink with one that stores lines, and puts the earlier sink back on
 * destruction. Nested captures must therefore end in reverse order.
 */
#pragma once
// Collects the platform log lines written while it lives.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace yokus {

class LogCapture {
 public:
  LogCapture() : previous_(SetLogSink([this](std::string_view line) { lines.emplace_back(line); })) {}
  ~LogCapture() { SetLogSink(std::move(previous_)); }
  // The installed sink holds this object's address, so the object must stay in place.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  long Count(std::string_view part) const {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.find(part) != std::string::npos; });
  }

  std::vector<std::string> lines;

 private:
  // Declared after lines, so the list exists before the sink is installed.
  LogSink previous_;
};

}  // namespace yokus
