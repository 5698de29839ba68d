/*
 * Sends events to an analytics writer and checks the exact bytes it leaves on disk. EventLine is
 * tested alone as the pure formatting step, then the writer is run on files in a temporary folder:
 * appending, rotating, repairing an unfinished end, being switched off and failing to open or
 * write. Time comes from a counting clock passed in the config, so whole lines can be compared.
 * The write failure is staged in a child process, since its file size limit would otherwise hold
 * for the tests that follow.
 */
#include "platform/services/json_lines_analytics.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/log_capture.h"
#include "platform/store/temp_folder.h"
#include "support/child_process.h"

namespace yokus {
namespace {

// A last piece without a newline still counts as a line, while a final newline adds no empty one.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The clock advances by one millisecond per call, so the time stamps also show how often it was
// asked. Each call of At starts a new clock from the same instant.
JsonLinesAnalytics::Config At(const std::filesystem::path& file, bool enabled = true) {
  long long now = 1738367999000;  // 2025-01-31T23:59:59Z
  return {file, enabled, [now]() mutable { return now++; }};
}

TEST(EventLine, NameValuesAndTimeOnOneLine) {
  // The values come out sorted by key, not in the order given: hangilevel is written before
  // levelismi.
  EXPECT_EQ(EventLine("OyunEkranı", {{"levelismi", std::string("Kargo")}, {"hangilevel", 7LL}}, 1738367999123),
            "{\"time\":\"2025-01-31T23:59:59.123Z\",\"name\":\"OyunEkranı\","
            "\"values\":{\"hangilevel\":7,\"levelismi\":\"Kargo\"}}\n");
  // The newline within the name is written as an escape. A raw one would split the event over two
  // lines.
  EXPECT_EQ(EventLine("a\"b\nc", {{"k", std::string("\\")}, {"n", -3LL}}, 0),
            "{\"time\":\"1970-01-01T00:00:00.000Z\",\"name\":\"a\\\"b\\nc\","
            "\"values\":{\"k\":\"\\\\\",\"n\":-3}}\n");
  EXPECT_EQ(EventLine("e", {}, 5), "{\"time\":\"1970-01-01T00:00:00.005Z\",\"name\":\"e\",\"values\":{}}\n");
}

TEST(JsonLinesAnalytics, EveryEventIsOneLineAddedAtTheEnd) {
  testing::TempFolder folder;
  // The "data" folder does not exist yet; the writer has to create it.
  const auto file = folder / "data" / "usage_events.jsonl";
  JsonLinesAnalytics analytics(At(file));
  const char* names[] = {"Giriş Sayfası", "Level Seçme Ekranı", "bos", "OyunEkranı"};
  for (const char* name : names) analytics.CustomEvent(name, {{"levelismi", std::string("bos")}, {"hangilevel", 1LL}});
  const std::string bytes = testing::ReadBytes(file);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.back(), '\n');
  auto lines = Lines(bytes);
  ASSERT_EQ(lines.size(), 4u);
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i], "{\"time\":\"2025-01-31T23:59:59.00" + std::to_string(i) + "Z\",\"name\":\"" + names[i] +
                            "\",\"values\":{\"hangilevel\":1,\"levelismi\":\"bos\"}}");
  // Events of a later run go after these.
  JsonLinesAnalytics(At(file)).CustomEvent("sonra", {});
  // The second writer opens the same file anew, and the bytes already there must stay untouched as
  // its beginning.
  EXPECT_EQ(testing::ReadBytes(file).substr(0, bytes.size()), bytes);
  EXPECT_EQ(Lines(testing::ReadBytes(file)).size(), 5u);
}

// Each event name carries its number, so that the order of all lines kept can be read back.
TEST(JsonLinesAnalytics, AFullFileBecomesTheOneBeforeAndANewOneStarts) {
  testing::TempFolder folder;
  const auto file = folder / "usage_events.jsonl";
  auto config = At(file);
  config.rotateAtBytes = 1000;  // about ten events
  JsonLinesAnalytics analytics(config);
  const std::size_t lineSize = EventLine("olay-000", {}, 0).size();
  for (int i = 0; i < 45; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "olay-%03d", i);
    analytics.CustomEvent(name, {});
    // The file may pass the limit by less than one line: an event that begins below the limit is
    // still written whole.
    ASSERT_LT(std::filesystem::file_size(file), config.rotateAtBytes + lineSize) << i;
  }
  // The 45 lines of 66 bytes come to 2970, enough for more than one rotation, yet just one older
  // file is kept and the earliest events are gone.
  EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"usage_events.jsonl", "usage_events.jsonl.1"}));
  std::vector<std::string> kept = Lines(testing::ReadBytes(folder / "usage_events.jsonl.1"));
  for (const std::string& line : Lines(testing::ReadBytes(file))) kept.push_back(line);
  // The newest events, at least a full file of them, none missing across the two files.
  ASSERT_GE(kept.size(), config.rotateAtBytes / lineSize);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    char name[16];
    // The kept lines must be the last ones, without a gap. With 29 kept, for instance, the first
    // must be olay-016 and the last olay-044.
    std::snprintf(name, sizeof name, "olay-%03zu", 45 - kept.size() + i);
    EXPECT_NE(kept[i].find(name), std::string::npos) << kept[i];
  }
}

TEST(JsonLinesAnalytics, ALineLeftWithoutItsEndDoesNotSwallowTheNext) {
  testing::TempFolder folder;
  const auto file = folder / "usage_events.jsonl";
  // The second line breaks off without a newline, as after a crash. The writer must end it first,
  // so the damaged piece stays alone and the new event remains readable.
  testing::WriteBytes(file, "{\"name\":\"eski\"}\n{\"na");
  JsonLinesAnalytics(At(file)).CustomEvent("yeni", {});
  auto lines = Lines(testing::ReadBytes(file));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "{\"na");
  EXPECT_EQ(lines[2].rfind("{\"time\":", 0), 0u);
}

TEST(JsonLinesAnalytics, SwitchedOffItWritesNothing) {
  testing::TempFolder folder;
  const auto file = folder / "usage_events.jsonl";
  JsonLinesAnalytics analytics(At(file, false));
  analytics.CustomEvent("Giriş Sayfası", {{"hangilevel", 1LL}});
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(folder.FileNames(), std::vector<std::string>{});
}

TEST(JsonLinesAnalytics, AFileThatCannotBeWrittenOnlyCostsALogLine) {
  testing::TempFolder folder;
  // A plain file stands where the path needs a folder, so neither the folder nor the event file
  // can be made.
  testing::WriteBytes(folder / "taken", "not a folder");
  LogCapture log;
  JsonLinesAnalytics analytics(At(folder / "taken" / "usage_events.jsonl"));
  analytics.CustomEvent("bos", {});
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].rfind("analytics: cannot open \"", 0), 0u) << log.lines[0];
}

// A write cut short (here by a file size limit, as by a full disk) is taken back: the file
// holds whole lines only.
TEST(JsonLinesAnalytics, AWriteCutShortLeavesNoHalfLine) {
  testing::TempFolder folder;
  const auto file = folder / "usage_events.jsonl";
  JsonLinesAnalytics(At(file)).CustomEvent("ilk", {});
  const std::string before = testing::ReadBytes(file);
  std::string report = testing::InChild(
      [&] {
        // By default this signal ends the process when the limit is hit; ignored, it lets the
        // write fail in a way the writer can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // Leaves room for exactly 20 more bytes, far fewer than the event with its 200 characters,
        // so the write stops partway.
        rlimit limit{static_cast<rlim_t>(before.size() + 20), static_cast<rlim_t>(before.size() + 20)};
        setrlimit(RLIMIT_FSIZE, &limit);
        LogCapture log;
        JsonLinesAnalytics(At(file)).CustomEvent("uzun", {{"levelismi", std::string(200, 'x')}});
        // The child's memory is not shared with the parent, so its log line travels back as the
        // returned string.
        return log.lines.empty() ? std::string("no log") : log.lines[0];
      },
      false);
  EXPECT_NE(report.find("only 20 of"), std::string::npos) << report;
  EXPECT_EQ(report.find("cannot be taken back"), std::string::npos) << report;
  // The 20 bytes that did get through must have been cut off again.
  EXPECT_EQ(testing::ReadBytes(file), before);
}

}  // namespace
}  // namespace yokus
