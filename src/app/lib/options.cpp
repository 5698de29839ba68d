/*
 * Turns the argument list into an Options value, or into one error message for the player. A
 * single pass from left to right reads each option and checks its value on the spot; a command
 * word ends that pass and takes the rest of the line. Rules about which options go together wait
 * until the pass is over, so the order in which options are given does not matter to them. Nothing
 * is opened or run here: file names, scene names and scripts are handed on as text.
 */
#include "app/lib/options.h"

#include <charconv>

#include "platform/core/quoted_input.h"

namespace yokus {
namespace {

// Accepts a whole decimal number from lo to hi, both included, and leaves out alone on failure.
// The end check refuses trailing text such as "12x"; from_chars itself refuses empty text, leading
// blanks, a plus sign and numbers too large for long long.
bool ParseInt(const std::string& text, long long lo, long long hi, long long& out) {
  long long v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi) return false;
  out = v;
  return true;
}

// Splits at the first small x, so "1280x720" gives 1280 and 720, while "1280x720x2" fails because
// "720x2" is not a number. Width and height are set together or not at all, which keeps the
// defaults whole after a bad value.
bool ParseSize(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  long long a, b;
  if (!ParseInt(text.substr(0, x), 160, 16384, a) || !ParseInt(text.substr(x + 1), 120, 16384, b)) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

// Options that mean the same to the designer commands as to the game.
bool AppliesToCommands(const std::string& option) {
  return option == "--verbose" || option == "--data-dir" || option == "--help" || option == "-h";
}

}  // namespace

// The defaults named in this text (1280x720, seed 1) are set in Options, and the option names are
// matched in ParseOptions, so a change there needs one here too.
std::string HelpText() {
  return "Usage: yokus [options]\n"
         "       yokus [--verbose] level check TEXT|@FILE | level points TEXT|@FILE | level catalogue\n"
         "       yokus [--verbose] level verify TEXT|@FILE   can the autopilot finish the level? exit 0\n"
         "                                  finished, 1 not finished, 3 unsure\n"
         "       yokus [--verbose] verify [--world W]   let the autopilot drive every level; exit 0\n"
         "                                  when every level of worlds 0, 1 and 3 is won\n"
         "       yokus [--verbose] soak --world W --minutes N [--seed S] [--screenshot FILE]\n"
         "                                  one long autopilot run of an endless world: what the\n"
         "                                  scene holds, memory and frame cost every minute\n"
         "       The level commands, verify and soak never touch the saved game (a --data-dir given\n"
         "       to them is not used). @FILE reads at most 4 MiB, from a pipe or a device too.\n"
         "\n"
         "Options:\n"
         "  --help               show this text\n"
         "  --data-dir DIR       folder of the saved game (also YOKUS_DATA_DIR;\n"
         "                       default $XDG_DATA_HOME/yokus or ~/.local/share/yokus)\n"
         "  --headless           run without a window or sound, at a fixed frame time\n"
         "  --frames N           stop after N frames\n"
         "  --scene NAME         start in scene NAME (ilkmenu, DunyaSec, Yukleniyor, Level0,\n"
         "                       LevelOlusturucu)\n"
         "  --world W --level L  open level L of world W directly\n"
         "  --level-file FILE    play the level description in FILE (a level of your own)\n"
         "  --drive SCRIPT       press the pedals: comma-separated PEDAL SECONDS steps with PEDAL\n"
         "                       gas, brake, both or none, e.g. \"gas 12, brake 2, none 6\"; then print\n"
         "                       the car's x, y, speed and the level's state\n"
         "  --bot                let the autopilot drive the level; print world, level, won, failed\n"
         "                       (with the cause) or running, the simulated time and the distance;\n"
         "                       with --frames N it stops after N frames\n"
         "  --press LIST         click UI buttons by object name, in order, each once it is shown\n"
         "                       (comma-separated, e.g. \"PlayButton, Dunya1, 0|1\"); headless runs\n"
         "                       print the active scene's name at exit\n"
         "  --record FILE        write the last level run played to FILE as a replay\n"
         "  --replay FILE        watch a recorded run again (in the window, or headless: then\n"
         "                       print where the car ended and whether it matches the recording;\n"
         "                       status 1 when it does not or the file has no result to match);\n"
         "                       a replay file holds at most 64 MiB\n"
         "  --screenshot FILE    render offscreen and write a PNG after the last frame\n"
         "  --size WxH           window size (default 1280x720)\n"
         "  --fullscreen         fill the screen\n"
         "  --seed N             seed of the random generator (default 1)\n"
         "  --verbose            write the game's diagnostic log lines\n"
         "  --leaderboard-url URL  post scored runs to this score server and show its boards\n"
         "                       (also YOKUS_LEADERBOARD_URL; without it only this machine's boards)\n";
}

// Help and designer commands count as windowless as well. --press, --record and --replay do not
// close the window by themselves.
bool OpensWindow(const Options& o) {
  return !o.help && o.command.empty() && !o.headless && !o.screenshot && !o.drive && !o.bot;
}

// Stops at the first problem. An option given twice keeps its last value: "--frames 5 --frames 9"
// stops after 9.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  // The result returned with an error still carries the options read so far, so callers have to
  // look at error first.
  auto fail = [&](std::string message) {
    r.error = std::move(message);
    return r;
  };
  std::vector<std::string> given;  // the options before a command, if one follows
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like and moves i past it, so "--frames --bot"
    // tries to read "--bot" as a number and fails. At the end of the line it returns false and
    // leaves out untouched, so a message quoting v then quotes empty text.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    // Seen only where an option could stand: in "--scene level" the word was already taken as a
    // value. "--verbose level check X" leaves --verbose in given and puts level, check and X in
    // command.
    if (a == "level" || a == "verify" || a == "soak") {
      o.command.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
      break;
    }
    // Names only; values are skipped, since value() moves past them.
    given.push_back(a);
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--data-dir") {
      if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
      o.dataDir = v;
    } else if (a == "--frames") {
      // The upper limit also keeps the number within an int, so the cast below loses nothing.
      if (!value(v) || !ParseInt(v, 0, 100000000, n))
        return fail("--frames needs a whole number of frames, got " + QuoteInput(v));
      o.frames = static_cast<int>(n);
    } else if (a == "--scene") {
      if (!value(v) || v.empty()) return fail("--scene needs a scene name");
      o.scene = v;
    } else if (a == "--world") {
      // Negative numbers pass here and for --level; whether such a level exists is not checked at
      // this point.
      if (!value(v) || !ParseInt(v, -1000, 1000, n)) return fail("--world needs a world number, got " + QuoteInput(v));
      o.world = static_cast<int>(n);
    } else if (a == "--level") {
      if (!value(v) || !ParseInt(v, -1000, 1000, n)) return fail("--level needs a level number, got " + QuoteInput(v));
      o.level = static_cast<int>(n);
    } else if (a == "--level-file") {
      if (!value(v) || v.empty()) return fail("--level-file needs a file holding a level description");
      o.levelFile = v;
    } else if (a == "--drive") {
      // Only a missing argument is refused; the script is kept as raw text and not parsed here.
      if (!value(v)) return fail("--drive needs a pedal script, for example \"gas 12, brake 2, none 6\"");
      o.drive = v;
    } else if (a == "--bot") {
      o.bot = true;
    } else if (a == "--press") {
      if (!value(v)) return fail("--press needs button names, for example \"PlayButton, Dunya1, 0|1\"");
      o.press = v;
    } else if (a == "--screenshot") {
      if (!value(v) || v.empty()) return fail("--screenshot needs a PNG file name");
      o.screenshot = v;
    } else if (a == "--record") {
      if (!value(v) || v.empty()) return fail("--record needs a file name");
      o.record = v;
    } else if (a == "--replay") {
      if (!value(v) || v.empty()) return fail("--replay needs a replay file");
      o.replay = v;
    } else if (a == "--size") {
      if (!value(v) || !ParseSize(v, o.width, o.height))
        return fail("--size needs WIDTHxHEIGHT, for example 1280x720, got " + QuoteInput(v));
    } else if (a == "--leaderboard-url") {
      if (!value(v) || (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0))
        return fail("--leaderboard-url needs an http:// or https:// address, got " + QuoteInput(v));
      o.leaderboardUrl = v;
    } else if (a == "--seed") {
      // Parsed as a signed number, so the largest seed is that of long long, although the field is
      // unsigned.
      if (!value(v) || !ParseInt(v, 0, 0x7fffffffffffffffLL, n))
        return fail("--seed needs a whole number, got " + QuoteInput(v));
      o.seed = static_cast<unsigned long long>(n);
    } else {
      return fail("unknown option " + QuoteInput(a) + " (see yokus --help)");
    }
  }
  // Checked after the loop because a command is known only once it is reached. Unknown options
  // have already failed by then, so what is refused here is a real option of the game. The early
  // return skips the pairing rules below, which concern the game alone.
  if (!o.command.empty()) {
    for (const std::string& option : given)
      if (!AppliesToCommands(option))
        return fail(option + " is an option of the game, not of \"yokus " + o.command[0] +
                    "\" (only --verbose and --data-dir may come before a command)");
    return r;
  }
  if (o.world.has_value() != o.level.has_value()) return fail("--world and --level go together");
  // Testing world is enough, since the line above made sure that level is set whenever world is.
  if (o.levelFile && o.world) return fail("--level-file is a level of its own: it takes no --world or --level");
  const bool level = o.world || o.levelFile;
  if (o.drive && !level) return fail("--drive needs a level: add --world W --level L or --level-file FILE");
  if (o.bot && !level) return fail("--bot needs a level: add --world W --level L or --level-file FILE");
  if (o.bot && o.drive) return fail("--bot and --drive both drive the car: choose one");
  // A run to replay already settles the level and the driving. Options about how it is shown or
  // how long it lasts, such as --headless, --size, --frames and --screenshot, may still be added.
  if (o.replay && (o.world || o.levelFile || o.scene || o.drive || o.press || o.bot || o.record))
    return fail(
        "--replay plays a recorded run as it was: it takes no --world, --level, --level-file, --scene, "
        "--drive, --press, --bot or --record");
  return r;
}

}  // namespace yokus
