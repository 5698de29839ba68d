// The texts the piece buttons write, the rows they fill, and their answers to bad fields.
#include "editor/piece_text.h"

#include <gtest/gtest.h>

#include "level/road_profile.h"

namespace yokus {
namespace {

// The rows a piece fills when selected, with the road's end at (sonX, sonY); rows the piece
// leaves alone keep `before`.
RowTexts Selected(EditorPiece piece, int sonX = 0, int sonY = 100, const RowTexts& before = {"", "", "", "", ""}) {
  // A row without a setup value keeps its text from before, which is empty by default. The Adım
  // row of BitisEgim is such a row, so the cases for that piece spell out their rows instead of
  // calling this.
  RowTexts rows = before;
  PieceSetup setup = SetupOfPiece(piece, sonX, sonY);
  for (int i = 0; i < kRowCount; ++i)
    if (setup[i].value) rows[i] = *setup[i].value;
  return rows;
}

// The rows stand in the order X, Y, Z, Adim, Egim. A row the piece doesn't use is left empty.
struct TextCase {
  EditorPiece piece;
  RowTexts rows;
  const char* text;
};

class PieceTextTest : public ::testing::TestWithParam<TextCase> {};

// The problem is printed when composing fails, so a failing case says which field was refused.
TEST_P(PieceTextTest, WritesThePieceOfDescription) {
  const TextCase& c = GetParam();
  ComposedText composed = PieceText(c.piece, c.rows);
  EXPECT_TRUE(composed.ok()) << composed.problem;
  EXPECT_EQ(composed.text, c.text);
}

using P = EditorPiece;
// The start and its edge have no leading comma, because the edge follows BaslangicYol directly;
// every other piece begins with one, so the texts can simply be joined. Edges read their X as an
// integer and write it anew: "+5" becomes 5, and the spans are 5 to 6 and 6 to 17, that is X + 1
// and X + 12. In the same way "-024" becomes -24. The finish edge has one span, 290 to 302, and
// does not use Y, which may be empty.
INSTANTIATE_TEST_SUITE_P(
    Pieces, PieceTextTest,
    ::testing::Values(
        TextCase{P::BaslangicDuvar, Selected(P::BaslangicDuvar), "Baslangic30,61.17,0BaslangicYol"},
        // The rounded left edge of the catalogue: its flat step is Adim − 0.1 in double precision.
        TextCase{P::BaslangicEgim, Selected(P::BaslangicEgim),
                 "-12|-11|0.100000002980232|sabityukseklik|-24,-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500"},
        TextCase{P::BaslangicEgim,
                 {"+5", "-024", "", "0.3", "-0500"},
                 "5|6|0.200000011920929|sabityukseklik|-24,6|17|0.3|asagicukur|bitisyuksekliksabitdegil|-500"},
        TextCase{P::BitisEgim,
                 {"290", "-24", "", "0.2", "500"},
                 ",290|302|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500"},
        TextCase{P::BitisEgim,
                 {"290", "", "", "0.25", "-500"},
                 ",290|302|0.25|yukariartanyukseklik|bitisyuksekliksabitdegil|-500"},
        // Fields not read as numbers are written as typed.
        TextCase{P::DuzYol, {"0", "290", "", "0.2", ""}, ",0|290|0.2|yukseklikbos"},
        TextCase{P::DuzYol, {"0.50", "+290", "", "2e-1", ""}, ",0.50|+290|2e-1|yukseklikbos"},
        // The upper half circle is the kind seen from below, and the other way round.
        TextCase{P::CemberUst, Selected(P::CemberUst, 136, 22),
                 ",136|22|1000*-24*35|cemberalttan|bitisyuksekliksabitdegil|500"},
        TextCase{P::CemberAlt, Selected(P::CemberAlt, 136, 22),
                 ",136|22|1000*-24*35|cemberustten|bitisyuksekliksabitdegil|500"},
        TextCase{P::Kutu, {"79.7", "62", "", "6", ""}, ",79.7|62|6|sabityataykutu"},
        TextCase{P::YukariArtanYukseklik, Selected(P::YukariArtanYukseklik, 290, 61),
                 ",290|61|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500"},
        TextCase{P::AsagiAzalanYukseklik,
                 {"-11", "0", "", "0.2", "-500"},
                 ",-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500"},
        TextCase{P::ArabaOlustur, Selected(P::ArabaOlustur, 180, 83), ",180|83|1|arabaolustur"}));

// The float is widened to double before 0.1 is taken away, so its rounding error becomes visible:
// 0.2f is about 0.200000002980232, which leaves 0.100000002980232. 0.5f is exact and gives a plain
// 0.4. Computing in float, or printing fewer digits, would change the level text. Negative steps
// are not clamped.
TEST(EdgeStepText, IsAdimLessATenthInDoublePrecisionWithFifteenDigits) {
  EXPECT_EQ(EdgeStepText(0.2f), "0.100000002980232");
  EXPECT_EQ(EdgeStepText(0.3f), "0.200000011920929");
  EXPECT_EQ(EdgeStepText(0.5f), "0.4");
  EXPECT_EQ(EdgeStepText(-1.0f), "-1.1");
}

// For a hidden row, values and labels are only placeholders and are not compared.
struct SetupCase {
  EditorPiece piece;
  std::array<bool, kRowCount> shown;
  RowTexts values;                            // of the shown rows; "=" where the row keeps its text
  std::array<const char*, kRowCount> labels;  // of the shown rows
};

class PieceSetupTest : public ::testing::TestWithParam<SetupCase> {};

// The road's end is given as (57, 61), two numbers that are no piece's fixed default. A case that
// expects them therefore proves that the row was filled from the road's end, while the start
// pieces and BitisEgim keep defaults of their own.
TEST_P(PieceSetupTest, ShowsTheRowsWithTheirDefaultsAndLabels) {
  const SetupCase& c = GetParam();
  PieceSetup setup = SetupOfPiece(c.piece, 57, 61);
  for (int i = 0; i < kRowCount; ++i) {
    SCOPED_TRACE(kRowFieldNames[i]);
    EXPECT_EQ(setup[i].shown, c.shown[i]);
    if (!c.shown[i]) continue;
    // The row must carry no value at all. An empty string would be a value and would wipe what the
    // user had typed.
    if (c.values[i] == "=") {
      EXPECT_FALSE(setup[i].value);
    } else {
      // ASSERT, not EXPECT, because the next line dereferences the optional; the label below is
      // handled the same way.
      ASSERT_TRUE(setup[i].value);
      EXPECT_EQ(*setup[i].value, c.values[i]);
    }
    ASSERT_TRUE(setup[i].label);
    EXPECT_EQ(*setup[i].label, c.labels[i]);
  }
}

constexpr bool T = true, F = false;
// Labels are compared byte for byte, so changing one on the panel means changing it here and in
// the messages expected by the bad-field cases.
INSTANTIATE_TEST_SUITE_P(
    Pieces, PieceSetupTest,
    ::testing::Values(
        SetupCase{P::BaslangicDuvar, {T, T, T, F, F}, {"30", "61.17", "0", "", ""}, {"X", "Y", "Z", "", ""}},
        SetupCase{P::BaslangicEgim,
                  {T, T, F, T, T},
                  {"-12", "-24", "", "0.2", "-500"},
                  {"BAŞLAGıÇX", "BiTiŞX", "", "Adım", "Egim"}},
        SetupCase{P::BitisEgim,
                  {T, T, F, T, T},
                  {"-12", "-24", "", "=", "500"},
                  {"BAŞLANGıÇX", "BiTiŞX", "", "Adım", "Egim"}},
        SetupCase{P::DuzYol, {T, T, F, T, F}, {"57", "61", "", "0.2", ""}, {"BAŞLANGıÇX", "BiTiŞX", "", "Adım", ""}},
        SetupCase{P::CemberUst,
                  {T, T, T, T, T},
                  {"57", "61", "-24*35", "1000", "500"},
                  {"X", "Y", "FOR(baslangic,bitis)", "Karekök", "Egim"}},
        SetupCase{P::CemberAlt,
                  {T, T, T, T, T},
                  {"57", "61", "-24*35", "1000", "500"},
                  {"X", "Y", "FOR(baslangic,bitis)", "Karekök", "Egim"}},
        SetupCase{P::Kutu, {T, T, F, T, F}, {"57", "61", "", "1", ""}, {"X", "Y", "", "1-12 arası", ""}},
        SetupCase{
            P::YukariArtanYukseklik, {T, T, F, T, T}, {"57", "61", "", "0.2", "500"}, {"X", "Y", "", "Adım", "Egim"}},
        SetupCase{
            P::AsagiAzalanYukseklik, {T, T, F, T, T}, {"57", "61", "", "0.2", "500"}, {"X", "Y", "", "Adım", "Egim"}},
        SetupCase{P::ArabaOlustur, {T, T, F, T, F}, {"57", "61", "", "1", ""}, {"X", "Y", "", "1-2 arası", ""}}));

// Turning each piece into its name and back must give the same piece, so two pieces can't share a
// name. The cast relies on the enum running from 0 to kPieceCount - 1 without gaps. Lookup is
// case-sensitive: "duzyol" is not DuzYol.
TEST(PieceNames, NameEveryButtonAndNothingElse) {
  for (int i = 0; i < kPieceCount; ++i) {
    auto piece = static_cast<EditorPiece>(i);
    EXPECT_EQ(PieceNamed(PieceName(piece)), piece);
  }
  EXPECT_FALSE(PieceNamed("bos"));
  EXPECT_FALSE(PieceNamed(""));
  EXPECT_FALSE(PieceNamed("duzyol"));
}

// The problem is the whole message: field name, label in brackets, then the refused text in quotes
// unless the field is empty.
struct ProblemCase {
  EditorPiece piece;
  RowTexts rows;
  const char* problem;
};

class PieceProblemTest : public ::testing::TestWithParam<ProblemCase> {};

// One bad field drops the whole piece, so a caller never gets half a description to append.
TEST_P(PieceProblemTest, NamesTheFieldAndWritesNothing) {
  const ProblemCase& c = GetParam();
  ComposedText composed = PieceText(c.piece, c.rows);
  EXPECT_EQ(composed.problem, c.problem);
  EXPECT_EQ(composed.text, "");
}

// What counts as bad depends on the piece. "-12.5" fails for an edge, which needs an integer X,
// while a start accepts 61.17 as its Y. A decimal comma is not a number, and 99999999999 has its
// own message because it is whole but doesn't fit an int. A circle's range needs whole numbers on
// both sides of the "*", so both "-24" and "-24*3.5" are refused.
INSTANTIATE_TEST_SUITE_P(
    BadFields, PieceProblemTest,
    ::testing::Values(
        ProblemCase{P::BaslangicEgim,
                    {"-12.5", "-24", "", "0.2", "-500"},
                    "InputFieldX (BAŞLAGıÇX): \"-12.5\" is not an integer"},
        ProblemCase{P::BaslangicEgim,
                    {"-12", "-24", "", "0.2", "99999999999"},
                    "InputFieldEgim (Egim): \"99999999999\" is out of range for an integer"},
        ProblemCase{P::BaslangicDuvar, {"30", "61,17", "0", "", ""}, "InputFieldY (Y): \"61,17\" is not a number"},
        ProblemCase{P::DuzYol, {"0", "290", "", "", ""}, "InputFieldAdim (Adım) is empty"},
        ProblemCase{P::Kutu, {"abc", "62", "", "6", ""}, "InputFieldX (X): \"abc\" is not a number"},
        // The first bad field in reading order is named.
        ProblemCase{P::ArabaOlustur, {"1", "y", "", "z", ""}, "InputFieldY (Y): \"y\" is not a number"},
        ProblemCase{P::CemberAlt,
                    {"136", "22", "-24", "1000", "500"},
                    "InputFieldZ (FOR(baslangic,bitis)): \"-24\" is not two whole numbers joined by \"*\" "
                    "(from*to, e.g. -24*35)"},
        ProblemCase{P::CemberUst,
                    {"136", "22", "-24*3.5", "1000", "500"},
                    "InputFieldZ (FOR(baslangic,bitis)): \"-24*3.5\" is not two whole numbers joined by \"*\" "
                    "(from*to, e.g. -24*35)"},
        ProblemCase{P::YukariArtanYukseklik,
                    {"290", "302", "", "0.2", "5.5"},
                    "InputFieldEgim (Egim): \"5.5\" is not an integer"}));

TEST(FinishSection, ClosesTheBlockAndAddsTheFinishTriple) {
  // The text begins with Yol, which closes the block opened by BaslangicYol, so it is appended to
  // the last piece without a separator.
  EXPECT_EQ(FinishSection("213", "70", "0"), "YolBitis213,70,0Bitis");
}

// The editor's typical session writes, piece by piece, the first level of the first world.
TEST(PieceText, TypicalSessionComposesTheFirstLevel) {
  // The order matters: the start opens the block, its edge comes next without a comma, and the
  // remaining pieces bring their own.
  std::string work = PieceText(P::BaslangicDuvar, Selected(P::BaslangicDuvar)).text;
  work += PieceText(P::BaslangicEgim, Selected(P::BaslangicEgim)).text;
  work += PieceText(P::DuzYol, {"0", "290", "", "0.2", ""}).text;
  work += PieceText(P::BitisEgim, {"290", "-24", "", "0.2", "-500"}).text;
  std::string level = work + FinishSection("279", "73", "0");
  EXPECT_EQ(level,
            "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,-11|0|0.2|asagicukur|"
            "bitisyuksekliksabitdegil|-500,0|290|0.2|yukseklikbos,290|302|0.2|yukariartanyukseklik|"
            "bitisyuksekliksabitdegil|-500YolBitis279,73,0Bitis");
  // Feeds the composed text to the road generator, so the buttons' output is checked against the
  // code that reads it and not just as a string. The exact size of raw also catches a change in a
  // span or step that the generator would still accept.
  RoadProfileState state;
  LevelBuild build = GenerateRoadProfile(level, state);
  EXPECT_FALSE(build.error);
  // Guards the access to blocks[0] below.
  ASSERT_EQ(build.blocks.size(), 1u);
  EXPECT_EQ(build.blocks[0].raw.size(), 1577u);
}

}  // namespace
}  // namespace yokus
