#pragma once
// Levels the player made: each kept as its description text in "levels/NAME.txt" of the data
// folder. A name may hold any letters (Turkish ones too); the file's name spells every byte
// outside A-Z, a-z, 0-9, '-' and '_' as %XX, so no name becomes a path elsewhere.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/text_shelf.h"

namespace yokus {

// Where the player's levels are kept (an engine service).
class LevelShelf : public TextShelf {
 public:
  using TextShelf::TextShelf;
};

inline constexpr size_t kLevelNameMaxBytes = 40;

// A description without the blanks and line breaks a text editor or a clipboard adds around it
// (a description holds none).
std::string TrimmedDescription(std::string_view text);

// What is wrong with a level name, or empty when it will do.
std::string LevelNameProblem(std::string_view name);
std::string LevelFileStem(std::string_view name);
// The name a file stem spells, or nothing when it spells none.
std::optional<std::string> LevelNameOfStem(std::string_view stem);

// One entry of the shelf as the player sees it.
struct SavedLevel {
  std::string name;
  std::string text;     // the description; empty when it cannot be read
  std::string problem;  // why it is damaged, or empty
};
std::vector<SavedLevel> ListSavedLevels(const LevelShelf& shelf);
// Saves `text` under `name`; false with why in `error` (a bad name, a text that is no level).
bool SaveLevel(LevelShelf& shelf, std::string_view name, std::string_view text, std::string* error);
// What is wrong with a text as a level the game can build and finish ("no road", the
// reader's located message, "no finish"), or empty.
std::string LevelTextProblem(std::string_view text);
// The first name "BASE N" not on the shelf (N from 1).
std::string FreeLevelName(const LevelShelf& shelf, std::string_view base);

// Which page of a list of saved levels is shown, `rows` to a page.
struct LevelPage {
  int rows;
  int page = 0;
  void Next(size_t count) {
    if (static_cast<size_t>((page + 1) * rows) < count) ++page;
  }
  void Back() {
    if (page > 0) --page;
  }
  // Back onto the last page when the list got shorter.
  void Clamp(size_t count) {
    while (page > 0 && static_cast<size_t>(page * rows) >= count) --page;
  }
  size_t At(int row) const { return static_cast<size_t>(page * rows + row); }
};

// A whole description split back into the editor's working text and its finish triple.
struct EditorWork {
  std::string working;  // without the closing "Yol" and the finish section
  std::string finishX = "213", finishY = "70", finishZ = "0";
};
EditorWork SplitFinish(std::string_view description);

}  // namespace yokus
