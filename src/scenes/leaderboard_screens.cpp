/*
 * Builds the leaderboard windows: a list of boards with the player's best on each, and a page with
 * the top entries of one board. Both start from the same modal window, and opening one destroys
 * the one already there, so the two never stack. The rows are built once from the data passed in;
 * showing newer data means building the screen again. What happens on choosing a board or a run to
 * race is left to callbacks from the caller.
 */
#include "scenes/leaderboard_screens.h"

#include <ctime>

#include "frontend/localize.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "play/score_format.h"
#include "scenes/menu_widgets.h"
#include "scenes/ui_builders.h"
#include "services/gpgs_ids.h"

namespace yokus {

namespace {

constexpr Vec2 kWindow{900, 680};
constexpr Vec2 kBoardRow{700, 96};
// Serves as both the height of a ranking row and the step to the next, so rows touch without
// overlapping.
constexpr float kRankPitch = 36;
constexpr Color kHighlight{0.85f, 0.35f, 0.1f, 1};

SceneObject* Ink(Engine& e, const std::string& name, SceneObject* parent, Vec2 anchorAt, Vec2 offset, Vec2 size,
                 const std::string& text, int fontSize, TextAlign align = TextAlign::Center, Color color = kPanelInk) {
  SceneObject* o = MakeLabel(e, name, parent, anchorAt, offset, size, text, fontSize, color, align);
  // Dark text on the light panel is drawn without the outline that MakeLabel's text otherwise
  // keeps.
  o->GetComponent<UiText>()->outline = false;
  return o;
}

// A score as the panels show it, but 0 as a digit: a board row is never blank.
std::string ScoreText(long long score) { return score == 0 ? "0" : FormatScore(score); }

// Without a best entry the line ends in "-"; a score of 0 at rank 3 ends in "0  (3.)".
std::string BestText(Engine& e, const std::optional<BoardEntry>& best) {
  std::string text = Localize(e, "oyun_skorbest") + ": ";
  if (!best) return text + "-";
  return text + ScoreText(best->score) + "  (" + std::to_string(best->rank) + ".)";
}

}  // namespace

std::string ShortDate(long long unixMilliseconds) {
  // The input is in milliseconds and time_t counts seconds, hence the division. The day follows
  // the device's time zone: 86400000 is 02.01.1970 in UTC but still 01.01.1970 further west.
  std::time_t seconds = static_cast<std::time_t>(unixMilliseconds / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[16];
  std::strftime(text, sizeof text, "%d.%m.%Y", &local);
  return text;
}

std::string LeaderboardScreens::BoardTitle(const std::string& board) const {
  // The score panel's titles of the scored worlds 4, 5 and 6.
  static const char* const kTitles[] = {"oyun_dunya4", "oyun_dunya5", "oyun_dunya6"};
  int world = WorldOfBoard(board);
  // A board that belongs to no world is shown under its own name. Otherwise the world must be 4, 5
  // or 6, since world - 4 indexes the table: world 5 reads entry 1.
  return world < 0 ? board : Localize(engine_, kTitles[world - 4]);
}

SceneObject* LeaderboardScreens::NewScreen(const std::string& title) {
  // The search includes inactive objects, so a hidden screen is replaced as well.
  if (SceneObject* open = engine_.FindIncludingInactive(kScreen)) engine_.Destroy(open);
  SceneObject* canvas = UiCanvas(engine_, kScreen);
  ModalPanel panel = BuildModalPanel(engine_, "TabloPanel", canvas, kWindow);
  Ink(engine_, "TabloBaslik", panel.window, anchor::Top, {0, -60}, {800, 60}, title, 44);
  // The action destroys the whole canvas, which takes the window, its rows and this button with
  // it.
  UiButton* close = MenuButton(engine_, "TabloKapat", panel.window, anchor::Bottom, {0, 60}, {260, 80}, "Ui/button",
                               [canvas] { canvas->engine().Destroy(canvas); });
  MakeLabel(engine_, "TabloKapatText", &close->gameObject(), anchor::Center, {0, 0}, {260, 80},
            Localize(engine_, "ayarlar_kapat"), 32);
  panel.root->SetActive(true);
  if (auto* a = panel.root->GetComponent<Animator>()) {
    // The controller is set before Play, because the state "Oyver" is looked up in it.
    a->controller = "Animasyon/OyverEkrani";
    a->Play("Oyver");
  }
  return panel.window;
}

void LeaderboardScreens::ShowBoards(const std::vector<BoardSummary>& boards,
                                    std::function<void(std::string_view)> open) {
  SceneObject* window = NewScreen(Localize(engine_, "sonsuz_tumskor"));
  float y = -160;
  // Rows of 96 with a gap of 20 hang at -160, -276, -392 and so on; the list does not scroll.
  for (size_t i = 0; i < boards.size(); ++i, y -= kBoardRow.y + 20) {
    std::string board = boards[i].board;
    // The callback and the board name are copied into the action, because a click comes long after
    // this call and its arguments have ended.
    UiButton* row = MenuButton(engine_, "Tablo" + std::to_string(i), window, anchor::Top, {0, y}, kBoardRow,
                               "Ui/button", [open, board] { open(board); });
    // The pivot is moved to the text's left edge, so the offset of 30 is the margin from the row's
    // edge; the best score below mirrors this on the right.
    MakeLabel(engine_, "TabloAdi", &row->gameObject(), anchor::Left, {30, 0}, {380, 70}, BoardTitle(board), 34,
              {1, 1, 1, 1}, TextAlign::Left)
        ->GetComponent<UiRect>()
        ->pivot = {0, 0.5f};
    MakeLabel(engine_, "TabloBest", &row->gameObject(), anchor::Right, {-30, 0}, {300, 70},
              BestText(engine_, boards[i].playerBest), 28, {1, 1, 1, 1}, TextAlign::Right)
        ->GetComponent<UiRect>()
        ->pivot = {1, 0.5f};
  }
}

void LeaderboardScreens::ShowBoard(const BoardPage& page) {
  SceneObject* window = NewScreen(BoardTitle(page.board));
  Ink(engine_, "TabloAltBaslik", window, anchor::Top, {0, -105}, {800, 40}, Localize(engine_, "sonsuz_skor"), 28);
  float y = -145;
  for (const BoardEntry& entry : page.top) {
    // The player's row is recognised by rank, not by name. With no best entry, no row is
    // highlighted.
    bool mine = page.playerBest && page.playerBest->rank == entry.rank;
    Color ink = mine ? kHighlight : kPanelInk;
    SceneObject* row =
        UiObject(engine_, "Sira" + std::to_string(entry.rank), window, anchor::Top, {0, y}, {780, kRankPitch});
    Ink(engine_, "SiraNo", row, anchor::Left, {40, 0}, {80, kRankPitch}, std::to_string(entry.rank) + ".", 26,
        TextAlign::Right, ink);
    Ink(engine_, "SiraOyuncu", row, anchor::Left, {250, 0}, {260, kRankPitch}, entry.player, 26, TextAlign::Left, ink);
    // A row with a run to race makes room for its button on the right.
    const bool race = page.race && entry.post > 0;
    // With a race button the score moves 90 to the left and the date 145, which frees the right
    // end of the row for the button's 140.
    Ink(engine_, "SiraSkor", row, anchor::Center, {race ? 20.0f : 110.0f, 0}, {200, kRankPitch}, ScoreText(entry.score),
        26, TextAlign::Right, ink);
    Ink(engine_, "SiraTarih", row, anchor::Right, {race ? -235.0f : -90.0f, 0}, {170, kRankPitch},
        ShortDate(entry.reportedAt), 22, TextAlign::Right, ink);
    if (race) {
      // The action owns copies of the callback and the entry, as the page may be gone by the time
      // of the click.
      UiButton* button = MenuButton(engine_, "SiraYaris", row, anchor::Right, {-75, 0}, {140, kRankPitch - 4},
                                    "Ui/button", [race = page.race, entry] { race(entry); });
      MakeLabel(engine_, "SiraYarisText", &button->gameObject(), anchor::Center, {0, 0}, {136, kRankPitch - 4},
                Localize(engine_, "tablo_yaris"), 15);
    }
    y -= kRankPitch;
  }
  // Shown whether or not the player is among the top entries, and with "-" when there is no best
  // score.
  Ink(engine_, "OyuncuBest", window, anchor::Bottom, {0, 150}, {800, 44}, BestText(engine_, page.playerBest), 32,
      TextAlign::Center, kHighlight);
}

}  // namespace yokus
