#include "app/lib/app.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "app/lib/display_check.h"
#include "app/lib/options.h"
#include "app/lib/press_list.h"
#include "app/lib/window_loop.h"
#include "bot/bot_level_judge.h"
#include "bot/bot_run.h"
#include "bot/level_verify_command.h"
#include "bot/soak.h"
#include "bot/verify.h"
#include "level/level_commands.h"
#include "level/level_description.h"
#include "level/player_levels.h"
#include "level/world_tables.h"
#include "online/global_leaderboards.h"
#include "platform/core/bounded_file.h"
#include "platform/core/log.h"
#include "platform/paint/screenshot_painting.h"
#include "platform/render/renderer.h"
#include "platform/services/game_service.h"
#include "replay/drive_script.h"
#include "replay/replay_file.h"
#include "scenes/scenes.h"
#include "services/yuksek_skor.h"
#include "session/data_dir.h"
#include "session/game_session.h"
#include "session/screenshot.h"

namespace yokus {

// A description file played as a level of the player's own, named after the file.
static std::optional<OwnLevel> ReadLevelFile(const std::string& path, std::string* problem) {
  BoundedFile file = ReadFileAtMost(path, kMaxDescriptionBytes, "a level description");
  if (!file.error.empty()) {
    *problem = file.error;
    return std::nullopt;
  }
  const std::string text = TrimmedDescription(file.text);
  if (std::string why = LevelTextProblem(text); !why.empty()) {
    *problem = path + ": " + why;
    return std::nullopt;
  }
  std::string name = std::filesystem::path(path).stem().string().substr(0, kLevelNameMaxBytes);
  if (!LevelNameProblem(name).empty()) name = "?";
  return OwnLevel{name, text};
}

static void PrintCar(GameSession& session) {
  CarState car = session.Car();
  std::printf("x=%.2f y=%.2f speed=%.2f state=%s\n", car.x, car.y, car.speed, car.state.c_str());
}

static int RunDrive(GameSession& session, const DriveScript& script) {
  for (const DriveStep& step : script.steps) {
    session.HoldPedals(step.pedal);
    session.RunSeconds(step.seconds);
  }
  session.HoldPedals(Pedal::None);
  PrintCar(session);
  return 0;
}

static void RunWatch(GameSession& session) {
  while (session.Watching() && !session.engine().quitRequested()) session.Frame(GameSession::kFrameSeconds);
}

// A headless replay says where the car ended and whether that is where the recording ended.
static int ReportWatch(GameSession& session, const Replay& replay) {
  if (!session.watchError().empty()) {
    std::cerr << "yokus: --replay: " << session.watchError() << "\n";
    return 1;
  }
  PrintCar(session);
  if (!replay.result) {
    std::cerr << "yokus: --replay: the recording has no result line, so there is nothing to check this replay "
                 "against\n";
    return 1;
  }
  CarState car = session.Car();
  const ReplayResult& want = *replay.result;
  if (car.exists && car.x == want.x && car.y == want.y && car.state == want.state) {
    std::printf("the replay ends where the recorded run ended\n");
    return 0;
  }
  std::fprintf(stderr, "yokus: --replay: the recorded run ended at x=%.9g y=%.9g (%s); this replay did not\n", want.x,
               want.y, want.state.c_str());
  return 1;
}

static int WriteRecording(GameSession& session, const std::string& file) {
  std::optional<Replay> run = session.LastRun();
  if (!run) {
    std::cerr << "yokus: --record: no level was played, so " << file << " was not written\n";
    return 1;
  }
  if (std::string error = WriteReplayFile(file, *run); !error.empty()) {
    std::cerr << "yokus: --record: " << error << "\n";
    return 1;
  }
  return 0;
}

static int Play(GameSession& session, const Options& o, const std::string& sceneName, const DriveScript& script,
                const PressList& presses, const Replay* replay, const std::optional<OwnLevel>& ownLevel) {
  const bool screenshot = o.screenshot.has_value();
  if (replay) {
    if (!session.engine().HasScene(replay->scene)) {
      std::cerr << "yokus: --replay: the recorded scene \"" << replay->scene << "\" is not in this game\n";
      return 2;
    }
    session.Watch(*replay);
    if (o.headless && !screenshot) {
      RunWatch(session);
      return ReportWatch(session, *replay);
    }
  } else if (!session.engine().HasScene(sceneName)) {
    std::cerr << "yokus: unknown scene \"" << sceneName << "\" (see yokus --help)\n";
    return 2;
  }
  if (o.world) {
    int levels = LevelCountOfWorld(*o.world);
    if (levels == 0 || *o.level < 1 || *o.level > levels) {
      std::cerr << "yokus: there is no level " << *o.level << " in world " << *o.world
                << (levels ? " (it has levels 1 to " + std::to_string(levels) + ")" : " (the worlds are 0 to 6)")
                << "\n";
      return 2;
    }
    // Straight into a level, the player is signed in as the main menu would have done.
    if (!replay)
      if (GameService* games = session.engine().service<GameService>()) ActivateAndSignIn(*games);
    session.OpenLevel(*o.world, *o.level);
  } else if (ownLevel) {
    session.OpenOwnLevel(*ownLevel);
  } else if (!replay) {
    session.LoadScene(sceneName);
  }
  if (o.press && !screenshot) {
    if (std::string error = RunPresses(session, presses); !error.empty()) {
      std::cerr << "yokus: --press: " << error << "\n";
      return 1;
    }
  }
  if (o.drive && !screenshot) return RunDrive(session, script);
  if (o.bot && !screenshot) {
    BotLimits limits;
    limits.verbose = o.verbose;
    limits.frames = o.frames;
    std::cout << FormatBotResult(RunBot(session, limits)) << "\n";
    // The end panel opens and writes the unlock a moment after the win.
    session.RunSeconds(1);
    return 0;
  }
  if (o.headless && !screenshot) {
    session.RunFrames(o.frames.value_or(o.press ? 1 : 600));
    std::cout << session.engine().activeSceneName() << "\n";
    return 0;
  }
  Renderer::Config rc;
  rc.width = o.width;
  rc.height = o.height;
  rc.fullscreen = o.fullscreen;
  rc.offscreen = screenshot;
  rc.letterbox = true;  // the game is laid out for landscape screens
  rc.font = session.engine().resources().FontFile();
  std::string error;
  auto renderer = Renderer::Create(rc, &error);
  if (!renderer) {
    std::cerr << "yokus: cannot show the game: " << error << "\n";
    if (error.find("no display") != std::string::npos) std::cerr << kNoDisplayAdvice;
    return 1;
  }
  if (screenshot) {
    // Frames are painted while the script drives, so the picture shows where it ended.
    // A bot run stops after --frames; the picture is its last frame.
    // A replay with --frames stops there, so any moment of a run can be pictured.
    int frames = o.bot || replay ? 1 : o.frames.value_or(o.drive ? 1 : 5);
    if (o.press) {
      ScreenshotPainting painting(session.engine(), *renderer);
      if (std::string failure = RunPresses(session, presses); !failure.empty()) {
        std::cerr << "yokus: --press: " << failure << "\n";
        return 1;
      }
    }
    if (o.drive) {
      ScreenshotPainting painting(session.engine(), *renderer);
      RunDrive(session, script);
    }
    if (replay) {
      ScreenshotPainting painting(session.engine(), *renderer);
      if (o.frames) session.RunFrames(*o.frames);
      else RunWatch(session);
    }
    if (o.bot) {
      ScreenshotPainting painting(session.engine(), *renderer);
      BotLimits limits;
      limits.frames = o.frames;
      std::cout << FormatBotResult(RunBot(session, limits)) << "\n";
    }
    if (!RunScreenshot(session, *renderer, frames, *o.screenshot)) {
      std::cerr << "yokus: could not write " << *o.screenshot << "\n";
      return 1;
    }
    return 0;
  }
  RunWindow(session, *renderer, o.frames);
  return 0;
}

// `yokus [--verbose] [--data-dir DIR] level …`, `… verify …` and `… soak …`: the options before the
// command are handed to it as if they followed it.
static int RunCommand(const Options& o) {
  std::vector<std::string> args(o.command.begin() + 1, o.command.end());
  if (o.command[0] == "level") {
    if (o.dataDir) std::cerr << "yokus: level: the level commands never touch the saved game; --data-dir is not used\n";
    if (!args.empty() && args[0] == "verify")
      return RunLevelVerifyCommand(std::vector<std::string>(args.begin() + 1, args.end()), ResolveAssetDir(), std::cout,
                                   std::cerr);
    return RunLevelCommand(args, std::cout, std::cerr);
  }
  if (o.command[0] == "soak") {
    if (o.dataDir) std::cerr << "yokus: soak: a soak never touches the saved game; --data-dir is not used\n";
    return RunSoakCommand(args, ResolveAssetDir(), std::cout, std::cerr);
  }
  if (o.dataDir) args.insert(args.begin(), {"--data-dir", *o.dataDir});
  if (o.verbose) args.insert(args.begin(), "--verbose");
  return RunVerifyCommand(args, ResolveAssetDir(), std::cout, std::cerr);
}

int RunApp(int argc, char** argv, const AppHooks& hooks) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = ParseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "yokus: " << parsed.error << "\n";
    return 2;
  }
  const Options& o = parsed.options;
  if (o.help) {
    std::cout << HelpText();
    return 0;
  }
  SetVerboseLog(o.verbose);
  if (!o.command.empty()) return RunCommand(o);

  DriveScript script;
  if (o.drive) {
    script = ParseDriveScript(*o.drive);
    if (!script.error.empty()) {
      std::cerr << "yokus: --drive: " << script.error << "\n";
      return 2;
    }
  }
  PressList presses;
  if (o.press) {
    presses = ParsePressList(*o.press);
    if (!presses.error.empty()) {
      std::cerr << "yokus: --press: " << presses.error << "\n";
      return 2;
    }
  }
  // Said before the game starts, so that nothing else is printed first.
  if (OpensWindow(o))
    if (std::string missing = MissingDisplay(); !missing.empty()) {
      std::cerr << "yokus: cannot show the game: " << missing << "\n" << kNoDisplayAdvice;
      return 1;
    }
  std::optional<OwnLevel> ownLevel;
  if (o.levelFile) {
    std::string problem;
    ownLevel = ReadLevelFile(*o.levelFile, &problem);
    if (!ownLevel) {
      std::cerr << "yokus: --level-file: " << problem << "\n";
      return 1;
    }
  }
  std::string sceneName = o.scene.value_or(kSceneMainMenu);
  bool screenshot = o.screenshot.has_value();
  // A screenshot renders real frames without a display.
  if (screenshot && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SessionConfig config;
  config.headless = o.headless || screenshot;
  config.seed = o.seed;
  config.storeFile = ResolveDataDir(o.dataDir) / "yokus.db";
  config.assetDir = ResolveAssetDir();
  std::string leaderboardServer = LeaderboardServer(o.leaderboardUrl);
  config.saved = hooks.saved;
  Replay replay;
  if (o.replay) {
    ReplayParse read = ReadReplayFile(*o.replay);
    if (!read.error.empty()) {
      std::cerr << "yokus: --replay: " << read.error << "\n";
      return 2;
    }
    replay = std::move(read.replay);
    config.storeFile.reset();  // watching never touches the save
    leaderboardServer.clear();
  }
  GameSession session(config);
  AttachLevelJudge(session, config.assetDir);
  if (!leaderboardServer.empty())
    AttachGlobalLeaderboards(session, leaderboardServer, config.storeFile, config.assetDir);
  if (!session.storeNotice().empty()) std::cerr << "yokus: " << session.storeNotice() << "\n";
  if (hooks.sessionReady) hooks.sessionReady(session);
  int status = Play(session, o, sceneName, script, presses, o.replay ? &replay : nullptr, ownLevel);
  if (o.record && status == 0) status = WriteRecording(session, *o.record);
  return status;
}

}  // namespace yokus
