/*
 * Runs the autopilot in an endless world for a set number of simulated minutes and prints a table
 * row per minute and a line per run. RunSoakCommand reads the arguments, sets up the session and,
 * for a screenshot, the renderer, then hands two printing callbacks to SoakRuns. SoakRuns counts
 * frames across runs, so minutes go on through a restart. The command returns 2 for bad arguments,
 * 1 when painting or writing fails and 0 otherwise.
 */
#include "bot/soak.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>

#include "bot/bot_run.h"
#include "platform/paint/screenshot_painting.h"
#include "platform/render/renderer.h"
#include "session/game_session.h"
#include "session/scene_census.h"
#include "session/screenshot.h"

namespace yokus {

namespace {

constexpr const char* kUsage = "usage: yokus soak --world 4|5|6 --minutes N [--seed S] [--screenshot FILE]";

struct SoakOptions {
  int world = 6;
  int minutes = 30;
  uint64_t seed = 1;
  std::optional<std::string> screenshot;
};

// The whole text must be a number: "30x" stops short of the end, an empty text or "+5" fails to
// parse, and a value too big for long long comes back as an error, not a wrapped number.
bool ParseWhole(const std::string& v, long long lo, long long hi, long long& n) {
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  return ec == std::errc() && end == v.data() + v.size() && n >= lo && n <= hi;
}

// An empty error when the arguments are sound.
std::string ParseSoak(const std::vector<std::string>& args, SoakOptions& o) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool valued = a == "--world" || a == "--minutes" || a == "--seed" || a == "--screenshot";
    if (!valued) return "unknown argument \"" + a + "\" (" + kUsage + ")";
    if (i + 1 >= args.size()) return a + " needs a value (" + kUsage + ")";
    // Steps past the value too, so the loop goes on at the next option. An option given twice
    // keeps its last value.
    const std::string& v = args[++i];
    long long n = 0;
    if (a == "--screenshot") {
      o.screenshot = v;
    } else if (a == "--world") {
      if (!ParseWhole(v, 4, 6, n)) return "--world needs an endless world, 4, 5 or 6, got \"" + v + "\"";
      o.world = static_cast<int>(n);
    } else if (a == "--minutes") {
      if (!ParseWhole(v, 1, 24 * 60, n)) return "--minutes needs a whole number from 1 to 1440, got \"" + v + "\"";
      o.minutes = static_cast<int>(n);
    } else {
      if (!ParseWhole(v, 0, 0x7fffffffffffffffLL, n)) return "--seed needs a whole number, got \"" + v + "\"";
      o.seed = static_cast<uint64_t>(n);
    }
  }
  return "";
}

}  // namespace

void SoakRuns(GameSession& session, int world, int minutes, const std::function<void(int minute)>& onMinute,
              const std::function<void(int run, const BotResult& result)>& onRun) {
  // Rounded, since a frame length that is not exact in binary could otherwise give one frame too
  // few: 1/60 s must make 3600.
  const int framesPerMinute = static_cast<int>(std::lround(60 / GameSession::kFrameSeconds));
  const int total = minutes * framesPerMinute;
  int played = 0;
  BotLimits limits;
  limits.afterFrame = [&](int frames) {
    // `played` holds the frames of finished runs. If the first run ends after 1000 frames at 3600
    // a minute, minute 1 falls on frame 2600 of the second.
    if ((played + frames) % framesPerMinute == 0) onMinute((played + frames) / framesPerMinute);
  };
  for (int run = 1; played < total; ++run) {
    session.OpenLevel(world, 1);
    // The last run gets just the frames that are left, so the total is not overrun.
    limits.frames = total - played;
    BotResult r = RunBot(session, limits);
    // Turns the result's seconds back into whole frames; rounding keeps a small float error from
    // losing one.
    int frames = static_cast<int>(std::lround(r.seconds / GameSession::kFrameSeconds));
    onRun(run, r);
    if (frames == 0) break;  // a level that ends before its first frame would never get anywhere
    played += frames;
  }
}

int RunSoakCommand(const std::vector<std::string>& args, const std::filesystem::path& assetDir, std::ostream& out,
                   std::ostream& err) {
  SoakOptions o;
  if (std::string error = ParseSoak(args, o); !error.empty()) {
    err << "yokus soak: " << error << "\n";
    return 2;
  }
  std::unique_ptr<Renderer> renderer;
  if (o.screenshot) {
    // Painted offscreen, as the screenshot mode paints.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Renderer::Config rc;
    rc.offscreen = true;
    std::string error;
    renderer = Renderer::Create(rc, &error);
    if (!renderer) {
      err << "yokus soak: cannot paint: " << error << "\n";
      return 1;
    }
  }
  SessionConfig config;
  config.headless = true;
  config.seed = o.seed;
  config.assetDir = assetDir;
  GameSession session(config);
  if (renderer) renderer->SetFont(session.engine().resources().FontFile());
  std::unique_ptr<ScreenshotPainting> painting;
  // Made last because it is given both the engine and the renderer; locals go in reverse order, so
  // it is also gone before either of them.
  if (renderer) painting = std::make_unique<ScreenshotPainting>(session.engine(), *renderer);
  out << "world " << o.world << ", seed " << o.seed << ", " << o.minutes << " simulated minutes, "
      << (renderer ? "painted offscreen" : "headless") << "\n"
      << SoakTableHeader() << std::endl;
  auto minuteStart = std::chrono::steady_clock::now();
  const int framesPerMinute = static_cast<int>(std::lround(60 / GameSession::kFrameSeconds));
  SoakRuns(
      session, o.world, o.minutes,
      [&](int minute) {
        auto now = std::chrono::steady_clock::now();
        // Real time for the minute shared over its frames: 7200 ms over 3600 frames shows as 2 ms.
        // `now` is taken before the census, so the cost of census and printing falls in the next
        // minute.
        double ms = std::chrono::duration<double, std::milli>(now - minuteStart).count() / framesPerMinute;
        // The run record is counted in bytes and divided to match the kilobytes beside it.
        const SoakMemory memory{ResidentKilobytes(), HeapInUseKilobytes(), session.RunRecordBytes() / 1024};
        out << SoakTableRow(minute, TakeCensus(session.engine()), memory, ms) << std::endl;
        minuteStart = now;
      },
      [&](int run, const BotResult& r) { out << "run " << run << ": " << FormatBotResult(r) << std::endl; });
  // The per-frame painting ends here, before RunScreenshot uses the same session and renderer for
  // the final picture.
  painting.reset();
  if (renderer && !RunScreenshot(session, *renderer, 1, *o.screenshot)) {
    err << "yokus soak: could not write " << *o.screenshot << "\n";
    return 1;
  }
  return 0;
}

}  // namespace yokus
