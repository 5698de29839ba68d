// The pure rules of the menus: world buttons, level buttons, settings rows and panel lines.
#include <gtest/gtest.h>

#include "frontend/switch_rows.h"
#include "frontend/text_lines.h"
#include "frontend/world_buttons.h"

namespace yokus {
namespace {

// The parser judges the form of a name and not its range: two whole numbers joined by one bar.
// "3|24" gives 3 and 24, and "-1|-1" is accepted as well, as -1 and -1.
TEST(ParseLevelButtonName, ReadsWorldAndLevelAndRefusesEverythingElse) {
  struct Good {
    const char* name;
    int world, level;
  };
  for (const Good& g : {Good{"0|7", 0, 7}, Good{"3|24", 3, 24}, Good{"1|1", 1, 1}, Good{"-1|-1", -1, -1}}) {
    auto choice = ParseLevelButtonName(g.name);
    ASSERT_TRUE(choice) << g.name;
    EXPECT_EQ(choice->world, g.world);
    EXPECT_EQ(choice->level, g.level);
  }
  // A missing side, a second bar and any stray character make the whole name fail, so " 0|7" and
  // "0|7x" are not read as 0 and 7. "kilitli" is the name that locked level buttons carry, so a
  // click on one yields no choice.
  for (const char* bad : {"kilitli", "", "|", "0|", "|3", "a|1", "1|b", "1|2|3", "0|7x", " 0|7", "07"})
    EXPECT_FALSE(ParseLevelButtonName(bad)) << bad;
}

// Writer and parser must agree on the format, because a button's name is where its world and level
// are kept.
TEST(LevelButtonName, IsReadBackAsItsWorldAndLevel) {
  EXPECT_EQ(LevelButtonName(3, 12), "3|12");
  auto choice = ParseLevelButtonName(LevelButtonName(1, 24));
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->world, 1);
  EXPECT_EQ(choice->level, 24);
}

// Slots count from 0, while shown and unlocked are counts: slot 23 is open at 24 unlocked and
// locked at 23. Hiding comes first, so slot 10 of 10 shown is Hidden even with 25 unlocked.
TEST(LevelSlotState, HidesBeyondTheCountAndLocksBeyondTheProgress) {
  struct Case {
    int slot, shown, unlocked;
    LevelSlot state;
  };
  for (const Case& c :
       {Case{0, 24, 1, LevelSlot::Unlocked}, Case{1, 24, 1, LevelSlot::Locked}, Case{23, 24, 25, LevelSlot::Unlocked},
        Case{23, 24, 24, LevelSlot::Unlocked}, Case{23, 24, 23, LevelSlot::Locked},
        Case{9, 10, 25, LevelSlot::Unlocked}, Case{10, 10, 25, LevelSlot::Hidden}, Case{0, 24, 0, LevelSlot::Locked}})
    EXPECT_EQ(LevelSlotState(c.slot, c.shown, c.unlocked), c.state) << c.slot << " " << c.shown << " " << c.unlocked;
}

// The stored number is the next open level, which is 25 once level 24 is won. The text prints it
// without a cap.
TEST(ProgressText, IsTheUnlockedCountOverTwentyFour) {
  EXPECT_EQ(ProgressText(1), "1 / 24");
  EXPECT_EQ(ProgressText(25), "25 / 24");
}

// Button and world numbers differ: Dunya3 is world 4 and Dunya4 is world 3. The HangiLeveldeyiz
// keys carry the button's number, the Best keys the world's.
TEST(WorldButtons, ReadTheirProgressOrBestKeys) {
  struct Case {
    const char* button;
    int world;
    const char* key;
  };
  for (const Case& c : {Case{"Dunya1", 0, "HangiLeveldeyizDunya1"}, Case{"Dunya2", 1, "HangiLeveldeyizDunya2"},
                        Case{"Dunya3", 4, "Level4Best"}, Case{"Dunya4", 3, "HangiLeveldeyizDunya4"},
                        Case{"Dunya5", 5, "Level5Best"}, Case{"Dunya6", 6, "Level6Best"}}) {
    const WorldButton* w = FindWorldButton(c.button);
    ASSERT_NE(w, nullptr) << c.button;
    EXPECT_EQ(w->world, c.world);
    EXPECT_EQ(ValueKey(*w), c.key);
  }
  // Dunya7 is a known button with no world behind it, hence -1; an unknown name gives null
  // instead.
  EXPECT_EQ(FindWorldButton("Dunya7")->world, -1);
  EXPECT_EQ(FindWorldButton("Dunya8"), nullptr);
}

// The toggled flag changes the colour only while the switch is on; off is the same green either
// way.
TEST(LookOfSwitchRow, RedWhenOnDarkerAfterAToggleGreenWhenOff) {
  struct Case {
    SettingSwitch which;
    bool on, toggled;
    Color colour;
    const char* text;
    const char* label;
  };
  for (const Case& c :
       {Case{SettingSwitch::Music, true, false, Rgb8(255, 0, 0), "ayarlar_muzikkapat", "ayarlar_muziklabelacik"},
        Case{SettingSwitch::Music, true, true, Rgb8(199, 10, 12), "ayarlar_muzikkapat", "ayarlar_muziklabelacik"},
        Case{SettingSwitch::Music, false, false, Rgb8(123, 179, 70), "ayarlar_muzikac", "ayarlar_muziklabelkapali"},
        Case{SettingSwitch::Music, false, true, Rgb8(123, 179, 70), "ayarlar_muzikac", "ayarlar_muziklabelkapali"},
        Case{SettingSwitch::Sound, true, false, Rgb8(255, 0, 0), "ayarlar_seskapat", "ayarlar_seslabelacik"},
        Case{SettingSwitch::Sound, false, true, Rgb8(123, 179, 70), "ayarlar_sesac", "ayarlar_seslabelkapali"}}) {
    SwitchRowLook look = LookOfSwitchRow(c.which, c.on, c.toggled);
    EXPECT_EQ(look.buttonColour, c.colour) << c.text;
    EXPECT_EQ(look.buttonTextKey, c.text);
    EXPECT_EQ(look.labelKey, c.label);
  }
}

// Lines are filled word by word: "bir iki" is exactly 7 with its blank, so "üç" starts a new line.
// A word over the limit stays whole, blanks at a break are dropped and line breaks in the text are
// kept. The limit counts letters and not bytes: "ğğğ ğğğ" takes 13 bytes in UTF-8 but fits in 7.
TEST(BreakLines, BreaksAtBlanksWithinTheLetterCount) {
  struct Case {
    const char* text;
    int max;
    const char* lines;
  };
  for (const Case& c :
       {Case{"bir iki üç dört", 7, "bir iki\nüç dört"}, Case{"kısa", 40, "kısa"},
        Case{"çok uzunkelimeburada var", 5, "çok\nuzunkelimeburada\nvar"}, Case{"a  b", 1, "a\nb"},
        Case{"satır\nyeni satır", 20, "satır\nyeni satır"}, Case{"", 5, ""}, Case{"ğğğ ğğğ", 7, "ğğğ ğğğ"}})
    EXPECT_EQ(BreakLines(c.text, c.max), c.lines) << c.text;
}

}  // namespace
}  // namespace yokus
