// The direct-append buttons' texts.
#include "editor/direct_piece_text.h"

#include <gtest/gtest.h>

namespace yokus {
namespace {

// Each direct-append button turns its fields into one piece of road text, and a table of cases
// compares that text character by character. The cases start from one filled set of fields and
// change only what matters to them, so values a piece does not use stay filled and must not show
// up in its text. A bad field gives a problem naming it and an empty text instead.
DirectFields Filled() {
  DirectFields f;
  f.baslangicX = "30";
  f.baslangicY = "61.17";
  f.baslangicZ = "0";
  f.ilk = "-12";
  f.ilkY = "-24";
  f.ilkEgim = "500";
  f.parcaX = "136";
  f.parcaY = "22";
  f.parcaZ = "-24*35";
  f.parcaAdim = "1000";
  f.cemberEgim = "1000";
  return f;
}

struct DirectCase {
  DirectPiece piece;
  DirectFields fields;
  const char* text;
};

// Works on a fresh copy, so one case cannot leak into the next. The parameter is a plain function
// pointer, so the lambdas passed here cannot capture anything.
DirectFields With(void (*change)(DirectFields&)) {
  DirectFields f = Filled();
  change(f);
  return f;
}

class DirectPieceTextTest : public ::testing::TestWithParam<DirectCase> {};

TEST_P(DirectPieceTextTest, WritesThePiece) {
  const DirectCase& c = GetParam();
  ComposedText composed = DirectPieceText(c.piece, c.fields);
  EXPECT_TRUE(composed.ok()) << composed.problem;
  EXPECT_EQ(composed.text, c.text);
}

using D = DirectPiece;
INSTANTIATE_TEST_SUITE_P(
    Buttons, DirectPieceTextTest,
    ::testing::Values(
        DirectCase{D::BaslangicOlustur, Filled(), "Baslangic30,61.17,0BaslangicYol"},
        // Without fields of their own, y and z repeat the x field's text.
        DirectCase{D::BaslangicOlustur, With([](DirectFields& f) {
                     f.baslangicX = "5";
                     f.baslangicY.reset();
                     f.baslangicZ.reset();
                   }),
                   "Baslangic5,5,5BaslangicYol"},
        // The slope is entered positive and written with a "-" before it.
        DirectCase{D::BaslangicOvalKenar, Filled(),
                   "-12|-11|0.1|sabityukseklik|-24,-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500"},
        DirectCase{D::BitisOvalKenar, With([](DirectFields& f) { f.ilk = "290"; }),
                   ",290|302|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500"},
        DirectCase{D::DuzYol, With([](DirectFields& f) {
                     f.parcaX = "0";
                     f.parcaY = "290";
                     f.parcaAdim = "0.2";
                   }),
                   ",0|290|0.2|yukseklikbos"},
        DirectCase{D::CemberUst, Filled(), ",136|22|1000*-24*35|cemberalttan|bitisyuksekliksabitdegil|1000"},
        DirectCase{D::CemberAlt, Filled(), ",136|22|1000*-24*35|cemberustten|bitisyuksekliksabitdegil|1000"},
        DirectCase{D::SabitYatayKutu, With([](DirectFields& f) {
                     // Decimals are allowed for this piece, while YukariArtanYukselik refuses
                     // 290.5 in the same field: what a field accepts depends on the piece being
                     // written.
                     f.parcaX = "79.7";
                     f.parcaY = "62";
                     f.parcaAdim = "6";
                   }),
                   ",79.7|62|6|sabityataykutu"},
        DirectCase{D::YukariArtanYukselik, With([](DirectFields& f) {
                     // The leading plus is gone from the expected text, so the field is read as a
                     // number and written anew, not copied. The slope keeps the sign it was
                     // entered with, unlike the one in BaslangicOvalKenar.
                     f.parcaX = "+290";
                     f.parcaY = "302";
                     f.parcaAdim = "0.2";
                     f.cemberEgim = "-500";
                   }),
                   ",290|302|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500"}));

TEST(DirectPieceText, NamesTheFirstBadField) {
  DirectFields f = Filled();
  f.baslangicY = "";
  EXPECT_EQ(DirectPieceText(D::BaslangicOlustur, f).problem, "InputFieldBaslangicY is empty");
  f = Filled();
  f.parcaX = "290.5";
  EXPECT_EQ(DirectPieceText(D::YukariArtanYukselik, f).problem, "InputFieldParcaX: \"290.5\" is not an integer");
  f = Filled();
  // A lone sign has no digits and is refused, although this field's minus is added by the writer.
  f.ilkEgim = "-";
  ComposedText edge = DirectPieceText(D::BaslangicOvalKenar, f);
  EXPECT_EQ(edge.problem, "InputFieldIlkEgim: \"-\" is not an integer");
  EXPECT_EQ(edge.text, "");
}

}  // namespace
}  // namespace yokus
