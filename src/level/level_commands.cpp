#include "level/level_commands.h"

#include <ostream>

#include "level/level_catalogue_command.h"
#include "level/level_number.h"
#include "level/level_summary.h"
#include "level/road_profile.h"
#include "platform/core/bounded_file.h"
#include "platform/core/quoted_input.h"

namespace yokus {
namespace {

constexpr const char* kUsage =
    "usage: level check TEXT|@FILE    summarise each road block of a level description\n"
    "       level points TEXT|@FILE   print the kept road points, one \"block,x,y\" a line\n"
    "       level catalogue           summarise every stored level\n"
    "       level verify TEXT|@FILE   let the autopilot try to finish the level\n"
    "Blocks are counted from 1. @FILE reads the description from FILE.\n";

// Every problem line starts like the game's own.
constexpr const char* kPrefix = "yokus: level: ";

int UsageError(std::ostream& err, const std::string& problem) {
  err << kPrefix << problem << '\n' << kUsage;
  return 2;
}

const char* PropWord(PropKind kind) { return kind == PropKind::Araba ? "car" : "box"; }

void PrintCheck(const LevelBuild& build, std::ostream& out) {
  for (std::size_t i = 0; i < build.blocks.size(); ++i) {
    const BuiltBlock& block = build.blocks[i];
    out << "block " << i + 1 << ": segments " << block.segmentCount << ", raw " << block.raw.size() << ", kept "
        << block.kept.size() << ", kept x " << FormatRange(RangeOfX(block.kept)) << '\n';
    if (block.start) out << "  start " << FormatPoint(*block.start) << '\n';
    for (const PlacedProp& prop : block.props) {
      out << "  " << PropWord(prop.kind) << ' ' << static_cast<int>(prop.kututipi) << " at "
          << FormatPoint(prop.kutukonumu.xy()) << " (segment " << prop.segment << ")\n";
    }
  }
  out << "finish " << (build.finishMarker ? FormatPoint(*build.finishMarker) : std::string("none")) << '\n';
}

void PrintPoints(const LevelBuild& build, std::ostream& out) {
  for (std::size_t i = 0; i < build.blocks.size(); ++i) {
    for (const Vec3& p : build.blocks[i].kept) {
      out << i + 1 << ',' << FormatShortest(p.x) << ',' << FormatShortest(p.y) << '\n';
    }
  }
}

int RunDescriptionCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) return UsageError(err, QuoteInput(args[0]) + " takes one level description");
  std::string text;
  if (!ReadDescriptionArgument(args[1], text, err)) return 1;
  RoadProfileState state;
  const LevelBuild build = GenerateRoadProfile(text, state);
  if (build.error) {
    err << kPrefix << build.error->message << '\n';
    return 1;
  }
  // Any text reads as a description (blocks without "Yol" just have no segments), so a word
  // that is no level at all would pass unnoticed.
  if (text.find("Yol") == std::string::npos) {
    err << kPrefix << "no road was found: a level description holds its road segments between two \"Yol\" markers\n";
    return 1;
  }
  if (args[0] == "check") {
    PrintCheck(build, out);
  } else {
    PrintPoints(build, out);
  }
  return 0;
}

}  // namespace

// A description given on the command line, or read from the file named after "@" (a pipe
// or a device too, read only up to the longest description allowed).
bool ReadDescriptionArgument(const std::string& arg, std::string& text, std::ostream& err) {
  if (arg.empty() || arg[0] != '@') {
    text = arg;
    return true;
  }
  BoundedFile file = ReadFileAtMost(arg.substr(1), kMaxDescriptionBytes, "a level description");
  if (!file.error.empty()) {
    err << kPrefix << file.error << '\n';
    return false;
  }
  text = std::move(file.text);
  // Descriptions hold no white space; an editor's final newline is not part of them.
  const std::size_t end = text.find_last_not_of(" \t\r\n");
  text.erase(end == std::string::npos ? 0 : end + 1);
  return true;
}

int RunLevelCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return UsageError(err, "missing level command");
  if (args[0] == "check" || args[0] == "points") return RunDescriptionCommand(args, out, err);
  if (args[0] == "catalogue") {
    if (args.size() != 1) return UsageError(err, "\"catalogue\" takes no arguments");
    return RunCatalogueCommand(out);
  }
  return UsageError(err, "unknown level command " + QuoteInput(args[0]));
}

}  // namespace yokus
