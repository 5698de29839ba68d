/*
 * Sends each line to one replaceable sink. The sink is a function-local static, so it is built on
 * first use, even by another static initialiser.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace yokus {
namespace {
LogSink& Sink() {
  static LogSink sink = [](std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  };
  return sink;
}
bool verbose = false;
}  // namespace

void Log(std::string_view line) {
  // An empty sink drops the line.
  if (Sink()) Sink()(line);
}

LogSink SetLogSink(LogSink sink) {
  LogSink old = std::move(Sink());
  Sink() = std::move(sink);
  return old;
}

void LogDiagnostic(std::string_view line) {
  if (verbose) Log(line);
}

void SetVerboseLog(bool on) { verbose = on; }

bool VerboseLog() { return verbose; }

}  // namespace yokus
