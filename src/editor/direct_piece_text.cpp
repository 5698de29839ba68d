/*
 * Composes the description text of one piece from the editor's input fields. All reads of a call
 * share one FieldReader, so the cases need no checks of their own: after the first bad field the
 * reader yields zeros or empty strings, and the test after the switch discards the text and
 * returns the problem instead.
 */
#include "editor/direct_piece_text.h"

#include "editor/field_reader.h"

namespace yokus {

ComposedText DirectPieceText(DirectPiece piece, const DirectFields& f) {
  FieldReader read;
  auto field = [](std::string_view name, const std::string& text) { return FieldText{name, {}, text}; };
  auto d = [](long long v) { return std::to_string(v); };
  std::string t;
  switch (piece) {
    case DirectPiece::BaslangicOlustur: {
      std::string x = read.Number(field("InputFieldBaslangicX", f.baslangicX));
      std::string y = f.baslangicY ? read.Number(field("InputFieldBaslangicY", *f.baslangicY)) : x;
      std::string z = f.baslangicZ ? read.Number(field("InputFieldBaslangicZ", *f.baslangicZ)) : x;
      // With x "-5" and no y or z field this gives "Baslangic-5,-5,-5BaslangicYol".
      t = "Baslangic" + x + "," + y + "," + z + "BaslangicYol";
      break;
    }
    case DirectPiece::BaslangicOvalKenar: {
      // Read as whole numbers because the bounds are computed from them. For 100, 2 and 3 the two
      // pieces are "100|101|0.1|sabityukseklik|2" and
      // "101|112|0.2|asagicukur|bitisyuksekliksabitdegil|-3", which meet at 101.
      long long a = read.Int(field("InputFieldIlk", f.ilk));
      long long b = read.Int(field("InputFieldIlkY", f.ilkY));
      long long e = read.Int(field("InputFieldIlkEgim", f.ilkEgim));
      // The slope is entered as a positive number; the hollow needs it negative.
      t = d(a) + "|" + d(a + 1) + "|0.1|sabityukseklik|" + d(b) + "," + d(a + 1) + "|" + d(a + 12) +
          "|0.2|asagicukur|bitisyuksekliksabitdegil|-" + d(e);
      break;
    }
    case DirectPiece::BitisOvalKenar: {
      long long a = read.Int(field("InputFieldIlk", f.ilk));
      long long e = read.Int(field("InputFieldIlkEgim", f.ilkEgim));
      // The leading comma separates the piece from the text before it; the start pieces have none.
      t = "," + d(a) + "|" + d(a + 12) + "|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|" + d(e);
      break;
    }
    case DirectPiece::DuzYol:
    case DirectPiece::SabitYatayKutu: {
      std::string x = read.Number(field("InputFieldParcaX", f.parcaX));
      std::string y = read.Number(field("InputFieldParcaY", f.parcaY));
      std::string adim = read.Number(field("InputFieldParcaAdim", f.parcaAdim));
      t = "," + x + "|" + y + "|" + adim + (piece == DirectPiece::DuzYol ? "|yukseklikbos" : "|sabityataykutu");
      break;
    }
    case DirectPiece::CemberUst:
    case DirectPiece::CemberAlt: {
      std::string x = read.Number(field("InputFieldParcaX", f.parcaX));
      std::string y = read.Number(field("InputFieldParcaY", f.parcaY));
      std::string r2 = read.Number(field("InputFieldParcaAdim", f.parcaAdim));
      std::string range = read.ArcRange(field("InputFieldParcaZ", f.parcaZ));
      std::string egim = read.Number(field("InputFieldCemberEgim", f.cemberEgim));
      const char* kind = piece == DirectPiece::CemberUst ? "|cemberalttan" : "|cemberustten";
      // CemberUst with 10, 2, 25, "-3*3" and 0.5 gives
      // ",10|2|25*-3*3|cemberalttan|bitisyuksekliksabitdegil|0.5".
      t = "," + x + "|" + y + "|" + r2 + "*" + range + kind + "|bitisyuksekliksabitdegil|" + egim;
      break;
    }
    case DirectPiece::YukariArtanYukselik: {
      long long x = read.Int(field("InputFieldParcaX", f.parcaX));
      long long y = read.Int(field("InputFieldParcaY", f.parcaY));
      std::string adim = read.Number(field("InputFieldParcaAdim", f.parcaAdim));
      std::string egim = read.Number(field("InputFieldCemberEgim", f.cemberEgim));
      // x and y are written back from their parsed values, so "+3" becomes "3", while adim and
      // egim stay as typed.
      t = "," + d(x) + "|" + d(y) + "|" + adim + "|yukariartanyukseklik|bitisyuksekliksabitdegil|" + egim;
      break;
    }
  }
  if (!read.ok()) return {"", read.problem()};
  return {t, ""};
}

}  // namespace yokus
