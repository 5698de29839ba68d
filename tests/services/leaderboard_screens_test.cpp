/*
 * Checks the leaderboard screens by the objects and texts they put into a real Engine. Tests hand
 * a BoardPage or a list of BoardSummary to LeaderboardScreens, then find rows by object name and
 * press buttons through ClickButton. No score service takes part, since the data is built by hand.
 */
#include "scenes/leaderboard_screens.h"

#include <gtest/gtest.h>

#include "frontend/log_capture.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "services/gpgs_ids.h"

namespace yokus {
namespace {

class LeaderboardScreensTest : public ::testing::Test {
 protected:
  // `text` may name the object itself or one below it. A missing object or text gives "<missing>",
  // so a test fails with a readable difference instead of following a null pointer.
  std::string TextOf(const std::string& object, const std::string& text) const {
    SceneObject* o = engine.Find(object);
    SceneObject* t = o ? (o->name() == text ? o : o->FindDescendant(text)) : nullptr;
    auto* ui = t ? t->GetComponent<UiText>() : nullptr;
    return ui ? ui->text : "<missing>";
  }
  bool Open() const { return engine.Find(LeaderboardScreens::kScreen) != nullptr; }

  // Comes before the engine so that it is there first and goes last.
  LogCapture quiet;  // no pictures here
  Engine engine;
  LeaderboardScreens screens{engine};
};

TEST_F(LeaderboardScreensTest, ABoardShowsItsTopRowsAndThePlayersBest) {
  BoardPage page{std::string(GPGSIds::leaderboard_wheel_rain), {}, std::nullopt, {}};
  // Row i scores 5000 - 100 * i: 4900 in row 1, 4700 in row 3 and 4000 in row 10. Thousands are
  // set apart by a space.
  for (int i = 1; i <= 10; ++i) page.top.push_back({i, i == 3 ? "Ayse" : "Rakip", 5000 - 100LL * i, 0});
  page.playerBest = page.top[2];
  screens.ShowBoard(page);
  ASSERT_TRUE(Open());
  EXPECT_EQ(TextOf("Sira1", "SiraNo"), "1.");
  EXPECT_EQ(TextOf("Sira1", "SiraSkor"), "4 900");
  EXPECT_EQ(TextOf("Sira3", "SiraOyuncu"), "Ayse");
  EXPECT_EQ(TextOf("Sira10", "SiraSkor"), "4 000");
  // Compared with ShortDate itself because the day shown for time 0 depends on the time zone.
  EXPECT_EQ(TextOf("Sira1", "SiraTarih"), ShortDate(0));
  EXPECT_EQ(engine.Find("Sira11"), nullptr);
  EXPECT_NE(TextOf("OyuncuBest", "OyuncuBest").find("4 700  (3.)"), std::string::npos)
      << TextOf("OyuncuBest", "OyuncuBest");
}

TEST_F(LeaderboardScreensTest, AnEmptyBoardShowsNoRowsAndNoBest) {
  screens.ShowBoard({std::string(GPGSIds::leaderboard_falling), {}, std::nullopt, {}});
  EXPECT_EQ(engine.Find("Sira1"), nullptr);
  std::string best = TextOf("OyuncuBest", "OyuncuBest");
  EXPECT_EQ(best.substr(best.size() - 1), "-");
}

TEST_F(LeaderboardScreensTest, TheListOpensABoardAndEveryScreenCloses) {
  std::vector<std::string> opened;
  std::vector<BoardSummary> boards = {{"kafa", std::nullopt, std::nullopt},
                                      {"teker", BoardEntry{1, "Ayse", 0, 0}, BoardEntry{1, "Ayse", 0, 0}}};
  screens.ShowBoards(boards, [&](std::string_view b) { opened.emplace_back(b); });
  EXPECT_EQ(TextOf("Tablo0", "TabloAdi"), "kafa");  // a board of no world shows its identifier
  std::string best = TextOf("Tablo1", "TabloBest");
  // The last nine characters hold the score and the rank. A best score of 0 must appear as a score
  // and not as the dash for no best.
  EXPECT_EQ(best.substr(best.size() - 9), ": 0  (1.)");
  // Boards are numbered from 0, so this is the second one, "teker", while the rows of a board
  // start at Sira1.
  ASSERT_TRUE(ClickButton(engine, "Tablo1"));
  EXPECT_EQ(opened, std::vector<std::string>{"teker"});
  ASSERT_TRUE(ClickButton(engine, "TabloKapat"));
  EXPECT_FALSE(Open());
}

TEST_F(LeaderboardScreensTest, ANewScreenTakesThePlaceOfTheOpenOne) {
  screens.ShowBoards({{"kafa", std::nullopt, std::nullopt}}, [](std::string_view) {});
  screens.ShowBoard({"kafa", {{1, "Ayse", 9, 0}}, std::nullopt, {}});
  // After one frame the count holds whether the old screen goes at once or at the end of the
  // frame.
  engine.RunFrames(1, 1 / 60.f);
  EXPECT_EQ(engine.FindAllNamed(LeaderboardScreens::kScreen).size(), 1u);
  EXPECT_EQ(engine.Find("Tablo0"), nullptr);
  EXPECT_EQ(TextOf("Sira1", "SiraSkor"), "9");
}

TEST(ShortDate, DayMonthYear) {
  // The date follows the local time zone, so the test fixes it, and tzset makes the change take
  // effect.
  setenv("TZ", "UTC", 1);
  tzset();
  // This is 23:59:59 UTC on 31 January in milliseconds. A zone ahead of UTC would already show 1
  // February.
  EXPECT_EQ(ShortDate(1738367999000), "31.01.2025");
  EXPECT_EQ(ShortDate(0), "01.01.1970");
}

}  // namespace
}  // namespace yokus
