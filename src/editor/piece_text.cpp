/*
 * Translates between the editor's piece buttons and the text of a level description, without
 * touching scene or store. A button's name is turned into a piece, the piece into the setup of the
 * five input rows, and the rows' texts into the segment to append. The setup and the composing
 * step depend on each other: composing takes the row labels from the setup, so that a problem can
 * be reported under the label the designer sees. Both rely on the row order X, Y, Z, Adim, Egim.
 */
#include "editor/piece_text.h"

#include <charconv>
#include <utility>

#include "editor/field_reader.h"
#include "level/level_number.h"

namespace yokus {

namespace {

RowSetup Shown(std::string value, std::string label) { return {true, std::move(value), std::move(label)}; }
// Shows the row and sets its label but leaves the field's text alone.
RowSetup ShownKeeping(std::string label) { return {true, std::nullopt, std::move(label)}; }
const RowSetup kHidden{};

std::string Decimal(long long v) { return std::to_string(v); }

}  // namespace

std::string_view PieceName(EditorPiece piece) { return kPieceNames[static_cast<int>(piece)]; }

// The index found is cast to the enum, so kPieceNames, kPieceCount and EditorPiece must be changed
// together. The match is exact, including case.
std::optional<EditorPiece> PieceNamed(std::string_view name) {
  for (int i = 0; i < kPieceCount; ++i)
    if (kPieceNames[i] == name) return static_cast<EditorPiece>(i);
  return std::nullopt;
}

// Labels are compared byte for byte, with their mix of dotted and dotless letters. A label changed
// in SetupOfPiece must be changed here too, or it loses its key and is no longer translated.
std::string_view RowLabelKey(std::string_view label) {
  static constexpr std::pair<std::string_view, std::string_view> kKeys[] = {
      {"X", "editor_satir_x"},
      {"Y", "editor_satir_y"},
      {"Z", "editor_satir_z"},
      {"BAŞLAGıÇX", "editor_satir_baslagicx"},
      {"BAŞLANGıÇX", "editor_satir_baslangicx"},
      {"BiTiŞX", "editor_satir_bitisx"},
      {"Adım", "editor_satir_adim"},
      {"Egim", "editor_satir_egim"},
      {"FOR(baslangic,bitis)", "editor_satir_aralik"},
      {"Karekök", "editor_satir_karekok"},
      {"1-12 arası", "editor_satir_kutu"},
      {"1-2 arası", "editor_satir_araba"},
  };
  for (auto [text, key] : kKeys)
    if (text == label) return key;
  return {};
}

PieceSetup SetupOfPiece(EditorPiece piece, int sonX, int sonY) {
  const std::string sx = Decimal(sonX), sy = Decimal(sonY);
  switch (piece) {
    case EditorPiece::BaslangicDuvar: return {Shown("30", "X"), Shown("61.17", "Y"), Shown("0", "Z"), kHidden, kHidden};
    case EditorPiece::BaslangicEgim:
      return {Shown("-12", "BAŞLAGıÇX"), Shown("-24", "BiTiŞX"), kHidden, Shown("0.2", "Adım"), Shown("-500", "Egim")};
    case EditorPiece::BitisEgim:
      return {Shown("-12", "BAŞLANGıÇX"), Shown("-24", "BiTiŞX"), kHidden, ShownKeeping("Adım"), Shown("500", "Egim")};
    case EditorPiece::DuzYol:
      return {Shown(sx, "BAŞLANGıÇX"), Shown(sy, "BiTiŞX"), kHidden, Shown("0.2", "Adım"), kHidden};
    case EditorPiece::CemberUst:
    case EditorPiece::CemberAlt:
      // The circles reuse rows for other values: Z holds the range, and Adim the number that
      // PieceText writes in front of it.
      return {Shown(sx, "X"), Shown(sy, "Y"), Shown("-24*35", "FOR(baslangic,bitis)"), Shown("1000", "Karekök"),
              Shown("500", "Egim")};
    case EditorPiece::Kutu: return {Shown(sx, "X"), Shown(sy, "Y"), kHidden, Shown("1", "1-12 arası"), kHidden};
    case EditorPiece::YukariArtanYukseklik:
    case EditorPiece::AsagiAzalanYukseklik:
      return {Shown(sx, "X"), Shown(sy, "Y"), kHidden, Shown("0.2", "Adım"), Shown("500", "Egim")};
    case EditorPiece::ArabaOlustur: return {Shown(sx, "X"), Shown(sy, "Y"), kHidden, Shown("1", "1-2 arası"), kHidden};
  }
  return {};
}

std::string EdgeStepText(float adim) {
  char buf[40];
  auto [end, ec] =
      std::to_chars(buf, buf + sizeof buf, static_cast<double>(adim) - 0.1, std::chars_format::general, 15);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// The texts go in just as given, with no check; three empty ones make "YolBitis,,Bitis".
std::string FinishSection(std::string_view x, std::string_view y, std::string_view z) {
  return "YolBitis" + std::string(x) + "," + std::string(y) + "," + std::string(z) + "Bitis";
}

// Each case reads its rows through one FieldReader and builds the text regardless of failures. The
// reader remembers a problem, so a single check at the end covers every field.
ComposedText PieceText(EditorPiece piece, const RowTexts& rows) {
  // Each row names its field and the label the piece shows beside it.
  const PieceSetup setup = SetupOfPiece(piece, 0, 0);
  auto row = [&](PieceRow r) {
    int i = static_cast<int>(r);
    return FieldText{kRowFieldNames[i], setup[i].label ? std::string_view(*setup[i].label) : std::string_view(),
                     rows[i]};
  };
  FieldReader read;
  std::string t;
  switch (piece) {
    case EditorPiece::BaslangicDuvar: {
      std::string x = read.Number(row(PieceRow::X));
      std::string y = read.Number(row(PieceRow::Y));
      std::string z = read.Number(row(PieceRow::Z));
      t = "Baslangic" + x + "," + y + "," + z + "BaslangicYol";
      break;
    }
    case EditorPiece::BaslangicEgim: {
      long long x = read.Int(row(PieceRow::X));
      long long y = read.Int(row(PieceRow::Y));
      float adim = read.Float(row(PieceRow::Adim));
      long long egim = read.Int(row(PieceRow::Egim));
      // Two segments: a flat one a single unit long, then a curve over the next 11. With -12, -24,
      // 0.2 and -500 they are "-12|-11|0.100000002980232|sabityukseklik|-24" and
      // "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500". There is no leading comma, because
      // this piece comes first in its block.
      t = Decimal(x) + "|" + Decimal(x + 1) + "|" + EdgeStepText(adim) + "|sabityukseklik|" + Decimal(y) + "," +
          Decimal(x + 1) + "|" + Decimal(x + 12) + "|" + FormatShortest(adim) +
          "|asagicukur|bitisyuksekliksabitdegil|" + Decimal(egim);
      break;
    }
    case EditorPiece::BitisEgim: {
      long long x = read.Int(row(PieceRow::X));
      float adim = read.Float(row(PieceRow::Adim));
      long long egim = read.Int(row(PieceRow::Egim));
      // The end is always 12 past the start, so X -12 runs from -12 to 0.
      t = "," + Decimal(x) + "|" + Decimal(x + 12) + "|" + FormatShortest(adim) +
          "|yukariartanyukseklik|bitisyuksekliksabitdegil|" + Decimal(egim);
      break;
    }
    case EditorPiece::CemberUst:
    case EditorPiece::CemberAlt: {
      std::string x = read.Number(row(PieceRow::X));
      std::string y = read.Number(row(PieceRow::Y));
      std::string r2 = read.Number(row(PieceRow::Adim));
      std::string range = read.ArcRange(row(PieceRow::Z));
      long long egim = read.Int(row(PieceRow::Egim));
      // The kinds are named for the side the circle is seen from: the upper half is "cemberalttan".
      const char* kind = piece == EditorPiece::CemberUst ? "|cemberalttan" : "|cemberustten";
      // With X 0, Y 100 and the other defaults, the upper half takes the form
      // ",0|100|1000*-24*35|cemberalttan|bitisyuksekliksabitdegil|500".
      t = "," + x + "|" + y + "|" + r2 + "*" + range + kind + "|bitisyuksekliksabitdegil|" + Decimal(egim);
      break;
    }
    case EditorPiece::YukariArtanYukseklik:
    case EditorPiece::AsagiAzalanYukseklik: {
      std::string x = read.Number(row(PieceRow::X));
      std::string y = read.Number(row(PieceRow::Y));
      std::string adim = read.Number(row(PieceRow::Adim));
      long long egim = read.Int(row(PieceRow::Egim));
      const char* kind = piece == EditorPiece::YukariArtanYukseklik ? "|yukariartanyukseklik" : "|asagicukur";
      t = "," + x + "|" + y + "|" + adim + kind + "|bitisyuksekliksabitdegil|" + Decimal(egim);
      break;
    }
    case EditorPiece::DuzYol:
    case EditorPiece::Kutu:
    case EditorPiece::ArabaOlustur: {
      std::string x = read.Number(row(PieceRow::X));
      std::string y = read.Number(row(PieceRow::Y));
      // The third value depends on the piece: the step of a flat run, or the number chosen for a
      // box or a car. A box at 0, 100 with 1 becomes ",0|100|1|sabityataykutu".
      std::string adim = read.Number(row(PieceRow::Adim));
      const char* kind = piece == EditorPiece::DuzYol ? "|yukseklikbos"
                         : piece == EditorPiece::Kutu ? "|sabityataykutu"
                                                      : "|arabaolustur";
      t = "," + x + "|" + y + "|" + adim + kind;
      break;
    }
  }
  // The half-built text is dropped on a problem, so callers never receive a piece with an unread
  // field in it.
  if (!read.ok()) return {"", read.problem()};
  return {t, ""};
}

}  // namespace yokus
