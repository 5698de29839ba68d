#pragma once
// The direct-append buttons: pieces written at once from their own input fields, without a
// preview.
#include <optional>
#include <string>

#include "editor/piece_text.h"

namespace yokus {

enum class DirectPiece {
  BaslangicOlustur,    // replaces the working description with a start triple
  BaslangicOvalKenar,  // the rounded left edge
  BitisOvalKenar,      // the end wall
  DuzYol,
  CemberUst,
  CemberAlt,
  SabitYatayKutu,
  YukariArtanYukselik,
};

// The texts of the direct-append fields.
struct DirectFields {
  std::string baslangicX;                         // "InputFieldBaslangicX"
  std::optional<std::string> baslangicY;          // "InputFieldBaslangicY"; none when the scene has no such field
  std::optional<std::string> baslangicZ;          // "InputFieldBaslangicZ"; likewise
  std::string ilk, ilkY, ilkEgim;                 // "InputFieldIlk", "InputFieldIlkY", "InputFieldIlkEgim"
  std::string parcaX, parcaY, parcaZ, parcaAdim;  // "InputFieldParcaX", ...Y, ...Z, ...Adim
  std::string cemberEgim;                         // "InputFieldCemberEgim"
};

// The start triple takes y and z from their own fields; without those fields every number of
// the triple is the x field's text.
ComposedText DirectPieceText(DirectPiece piece, const DirectFields& f);

}  // namespace yokus
