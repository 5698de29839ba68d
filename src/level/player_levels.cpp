/*
 * Checks, names, saves and lists the player's levels, and takes a finished description apart for
 * the editor. A level's name and its file stem are converted both ways, and decoding accepts only
 * the spelling that encoding produces. Saving and listing put the text through the same trimming
 * and the same trial build, so a text that saves is judged by the same rules when it is listed
 * again.
 */
#include "level/player_levels.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "level/level_description.h"
#include "level/road_profile.h"

namespace yokus {

namespace {

bool PlainByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr std::string_view kFinishOpen = "YolBitis";
constexpr std::string_view kFinishClose = "Bitis";

}  // namespace

std::string TrimmedDescription(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  // Some other character exists here, so the last search cannot fail.
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first));
}

std::string LevelNameProblem(std::string_view name) {
  if (name.find_first_not_of(' ') == std::string_view::npos) return "a level needs a name";
  // The limit counts bytes, not letters: a Turkish letter such as "ş" takes two in UTF-8.
  if (name.size() > kLevelNameMaxBytes) return "a name has at most " + std::to_string(kLevelNameMaxBytes) + " bytes";
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f) return "a name cannot hold control characters";
  // front() and back() need a non-empty name, which the first check has ensured.
  if (name.front() == ' ' || name.back() == ' ') return "a name cannot start or end with a space";
  return {};
}

std::string LevelFileStem(std::string_view name) {
  std::string stem;
  for (unsigned char c : name) {
    if (PlainByte(c)) {
      stem += static_cast<char>(c);
    } else {
      char hex[4];
      // Three characters and the terminator fill the buffer exactly; a space becomes "%20", so "My
      // Level" gives "My%20Level".
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      stem += hex;
    }
  }
  return stem;
}

std::optional<std::string> LevelNameOfStem(std::string_view stem) {
  std::string name;
  for (size_t i = 0; i < stem.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(stem[i]);
    if (PlainByte(c)) {
      name += static_cast<char>(c);
      continue;
    }
    // Both digits must be present and in upper case, as LevelFileStem writes them: "%2" and "%c5"
    // are refused.
    if (c != '%' || i + 2 >= stem.size() || HexValue(stem[i + 1]) < 0 || HexValue(stem[i + 2]) < 0) return std::nullopt;
    unsigned char byte = static_cast<unsigned char>(HexValue(stem[i + 1]) * 16 + HexValue(stem[i + 2]));
    // Otherwise "%41" and "A" would be two files with the same name.
    if (PlainByte(byte)) return std::nullopt;  // one name, one spelling
    name += static_cast<char>(byte);
    // Skips the two digits; the loop's own step passes the "%".
    i += 2;
  }
  if (!LevelNameProblem(name).empty()) return std::nullopt;
  return name;
}

std::string LevelTextProblem(std::string_view text) {
  if (text.find("Yol") == std::string_view::npos)
    return "no road was found: a level holds its road between two \"Yol\" markers";
  RoadProfileState state;
  // A full trial build on a fresh state, whose points are dropped; only the error and the finish
  // marker matter here.
  const LevelBuild build = GenerateRoadProfile(text, state);
  if (build.error) return build.error->message;
  if (!build.finishMarker) return "the level has no finish";
  return {};
}

std::vector<SavedLevel> ListSavedLevels(const LevelShelf& shelf) {
  std::vector<SavedLevel> levels;
  for (const std::string& stem : shelf.Names()) {
    SavedLevel level;
    std::optional<std::string> name = LevelNameOfStem(stem);
    // A stem that spells no name is listed under the stem itself, so the player still sees the
    // file and its problem.
    level.name = name.value_or(stem);
    std::string error;
    std::optional<std::string> text = shelf.Read(stem, &error);
    if (text) *text = TrimmedDescription(*text);
    if (!name) level.problem = "the file name \"" + stem + ".txt\" spells no level name";
    else if (!text) level.problem = error.empty() ? "it is gone" : error;
    else if (std::string why = LevelTextProblem(*text); !why.empty()) level.problem = why;
    // The text is handed over only when no problem was found, so a damaged entry has an empty one.
    if (text && level.problem.empty()) level.text = std::move(*text);
    levels.push_back(std::move(level));
  }
  // Byte order: upper case sorts before lower case, and letters outside ASCII come last.
  std::sort(levels.begin(), levels.end(), [](const SavedLevel& a, const SavedLevel& b) { return a.name < b.name; });
  return levels;
}

bool SaveLevel(LevelShelf& shelf, std::string_view name, std::string_view text, std::string* error) {
  if (std::string why = LevelNameProblem(name); !why.empty()) {
    *error = why;
    return false;
  }
  const std::string trimmed = TrimmedDescription(text);
  if (std::string why = LevelTextProblem(trimmed); !why.empty()) {
    *error = why;
    return false;
  }
  // Writes the trimmed text, exactly what was checked above.
  return shelf.Write(LevelFileStem(name), trimmed, error);
}

std::string FreeLevelName(const LevelShelf& shelf, std::string_view base) {
  std::vector<std::string> taken = shelf.Names();
  for (int n = 1;; ++n) {
    std::string name = std::string(base) + " " + std::to_string(n);
    // The shelf lists stems, so the candidate is encoded before comparing: "Level 1" is looked up
    // as "Level%201".
    if (std::find(taken.begin(), taken.end(), LevelFileStem(name)) == taken.end()) return name;
  }
}

EditorWork SplitFinish(std::string_view description) {
  EditorWork work;
  // The road's closing "Yol" and the opening "Bitis" stand side by side, so they are found as one;
  // the last match is taken.
  size_t at = description.rfind(kFinishOpen);
  // The length test comes first: in a text ending in "YolBitis" the same "Bitis" would count as
  // both opening and closing marker, and the length of the triple would wrap below zero.
  if (at == std::string_view::npos || description.size() < at + kFinishOpen.size() + kFinishClose.size() ||
      description.substr(description.size() - kFinishClose.size()) != kFinishClose) {
    work.working = std::string(description);
    return work;
  }
  // For "YolBitis213,70,0Bitis" this takes 21 - 5 - 0 - 8 = 8 characters, "213,70,0".
  std::string_view triple =
      description.substr(at + kFinishOpen.size(), description.size() - kFinishClose.size() - at - kFinishOpen.size());
  std::vector<std::string_view> parts = SplitText(triple, ",");
  if (parts.size() != 3) {
    // Without exactly three parts the whole text stays in `working` and the finish keeps its
    // defaults.
    work.working = std::string(description);
    return work;
  }
  // Cut before the closing "Yol", so the marker is left out of the working text. The three parts
  // are kept as text and not checked as numbers.
  work.working = std::string(description.substr(0, at));
  work.finishX = std::string(parts[0]);
  work.finishY = std::string(parts[1]);
  work.finishZ = std::string(parts[2]);
  return work;
}

}  // namespace yokus
