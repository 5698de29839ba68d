#pragma once
// The platform log: diagnostic lines the game writes; headless tests can capture them.
#include <functional>
#include <string>
#include <string_view>

namespace yokus {

using LogSink = std::function<void(std::string_view line)>;

void Log(std::string_view line);
// Replaces where log lines go (stderr by default); returns the previous sink.
LogSink SetLogSink(LogSink sink);
// Game diagnostics are many per step; they are kept only when verbose logging is on.
void LogDiagnostic(std::string_view line);
void SetVerboseLog(bool on);
bool VerboseLog();
// A diagnostic line in parts, joined only when it is kept: steady frames build no strings.
template <class... Parts>
void LogDiagnostic(std::string_view first, std::string_view second, const Parts&... rest) {
  if (!VerboseLog()) return;
  std::string line(first);
  line += second;
  ((line += std::string_view(rest)), ...);
  Log(line);
}

}  // namespace yokus
