// Player-made levels on their shelf: names spelled as safe file names and back, the texts
// that are levels, damaged entries listed as such, and a saved description split back into
// the editor's work and its finish.
#include "level/player_levels.h"

#include <gtest/gtest.h>

namespace yokus {
namespace {

// One block of four comma-separated segments: a flat lip at -24, a rounded edge, a flat run to x =
// 290 and a last curve from 290 to 302. A start triple stands before the first "Yol" and a finish
// triple after the second, so the text passes every check that SaveLevel makes.
const std::string kLevel =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|"
    "-500,0|290|0.2|yukseklikbos,290|302|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis279,73,0Bitis";

// Escaping works on bytes, so the two-byte "ğ" becomes "%C4%9F". Dots and slashes are escaped too,
// which keeps "../" from ever reaching the file system as a path. Reading back is strict: "%41" is
// refused because "A" is written plainly, "%g1" and "a%2" are not whole hex pairs, and "%0A" and
// "%20lead" decode to names that LevelNameProblem refuses.
TEST(PlayerLevelsTest, NamesAreSpelledAsPlainFileNamesAndBack) {
  struct Case {
    std::string name, stem;
  } cases[] = {{"Tepe", "Tepe"},
               {"Dağ yolu", "Da%C4%9F%20yolu"},
               {"../../etc/passwd", "%2E%2E%2F%2E%2E%2Fetc%2Fpasswd"},
               {"100%", "100%25"},
               {"a-b_c", "a-b_c"}};
  for (const Case& c : cases) {
    EXPECT_EQ(LevelFileStem(c.name), c.stem);
    EXPECT_EQ(LevelNameOfStem(c.stem).value_or("?"), c.name);
    EXPECT_TRUE(TextShelf::ValidName(c.stem)) << c.stem;
  }
  // One name, one spelling: stems no name makes spell nothing.
  for (const char* stem : {"%41", "%g1", "a%2", "%", "%0A", "%20lead"}) EXPECT_FALSE(LevelNameOfStem(stem)) << stem;
}

// An empty problem text means the name is accepted. The blank name "   " also starts with a space
// but is reported as missing, so that check has to come before the one for outer spaces. The
// length limit counts bytes, not letters: the "ş" in "Yokuş 2" uses two of the 40.
TEST(PlayerLevelsTest, ANameMustBeShortPrintableAndTrimmed) {
  struct Case {
    std::string name, problem;
  } cases[] = {{"", "a level needs a name"},
               {"   ", "a level needs a name"},
               {std::string(41, 'a'), "a name has at most 40 bytes"},
               {"a\tb", "a name cannot hold control characters"},
               {" Tepe", "a name cannot start or end with a space"},
               {"Tepe", ""},
               {"Yokuş 2", ""}};
  for (const Case& c : cases) EXPECT_EQ(LevelNameProblem(c.name), c.problem) << c.name;
}

TEST(PlayerLevelsTest, OnlyTextsTheGameCanBuildAndFinishAreSaved) {
  LevelShelf shelf({}, 1 << 20);
  struct Case {
    std::string text, error;
  } cases[] = {{"garbage", "no road was found: a level holds its road between two \"Yol\" markers"},
               {"Baslangic30,61.17,0BaslangicYol0|290|0.2|yukseklikbos", "the level has no finish"},
               {"Baslangic30,61.17,0BaslangicYol0|290|0|yukseklikbosYolBitis1,2,0Bitis",
                "block 1, segment 1, field 3: step \"0\" must be greater than 0 when field 1 < field 2"}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(SaveLevel(shelf, "x", c.text, &error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
  std::string error;
  // White space around the text is cut off before it is stored, so the shelf gives back kLevel
  // exactly.
  EXPECT_TRUE(SaveLevel(shelf, "Tepe", "\n " + kLevel + "\r\n", &error)) << error;
  EXPECT_EQ(shelf.Read("Tepe", &error).value_or("?"), kLevel);
  EXPECT_FALSE(SaveLevel(shelf, "", kLevel, &error));
  EXPECT_EQ(error, "a level needs a name");
}

TEST(PlayerLevelsTest, DamagedEntriesAreListedWithWhatIsWrong) {
  LevelShelf shelf({}, 1 << 20);
  std::string error;
  // Writing straight to the shelf skips the checks of SaveLevel, which is how the damaged entries
  // get in.
  ASSERT_TRUE(shelf.Write("Tepe", kLevel, &error));
  ASSERT_TRUE(shelf.Write("Bozuk", "garbage", &error));
  ASSERT_TRUE(shelf.Write("%41", kLevel, &error));
  std::vector<SavedLevel> levels = ListSavedLevels(shelf);
  ASSERT_EQ(levels.size(), 3u);
  // With no name to show, the entry is listed under its stem. "%" sorts before "B" and "T", so it
  // comes first.
  EXPECT_EQ(levels[0].name, "%41");
  EXPECT_EQ(levels[0].problem, "the file name \"%41.txt\" spells no level name");
  EXPECT_EQ(levels[1].name, "Bozuk");  // sorted by name
  EXPECT_NE(levels[1].problem.find("no road"), std::string::npos);
  EXPECT_EQ(levels[1].text, "");
  EXPECT_EQ(levels[2].name, "Tepe");
  EXPECT_EQ(levels[2].problem, "");
  EXPECT_EQ(levels[2].text, kLevel);
  EXPECT_EQ(FreeLevelName(shelf, "Tepe"), "Tepe 1");
  // The stem of "Tepe 1" is "Tepe%201". FreeLevelName must look for that spelling to see the name
  // as taken and count on to 2.
  ASSERT_TRUE(shelf.Write(LevelFileStem("Tepe 1"), kLevel, &error));
  EXPECT_EQ(FreeLevelName(shelf, "Tepe"), "Tepe 2");
}

TEST(PlayerLevelsTest, ASavedLevelSplitsBackIntoTheEditorsWorkAndItsFinish) {
  EditorWork work = SplitFinish(kLevel);
  // The working text stops before the closing "Yol", so both that marker and the finish have to be
  // put back to get the saved text.
  EXPECT_EQ(work.working + "YolBitis279,73,0Bitis", kLevel);
  EXPECT_EQ(work.finishX, "279");
  EXPECT_EQ(work.finishY, "73");
  EXPECT_EQ(work.finishZ, "0");
  for (std::string text :
       {std::string("Baslangic30,61.17,0BaslangicYol0|9|1|yukseklikbos"), std::string("BaslangicYolBitis1,2Bitis")}) {
    // Without a complete finish the text is kept whole and the finish falls back to 213, 70.
    // "Bitis1,2Bitis" lands here too, as it follows a single "Yol" and so closes no road.
    EditorWork kept = SplitFinish(text);
    EXPECT_EQ(kept.working, text);
    EXPECT_EQ(kept.finishX, "213");
    EXPECT_EQ(kept.finishY, "70");
  }
}

}  // namespace
}  // namespace yokus
