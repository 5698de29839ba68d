#pragma once
// The editor's piece buttons: what each shows in the five input rows when it is selected, and
// the piece of level description it writes from them.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace yokus {

enum class EditorPiece {
  BaslangicDuvar,        // the start triple and the opening of the first block
  BaslangicEgim,         // the rounded left edge
  BitisEgim,             // the wall that ends the road
  DuzYol,                // a flat run
  CemberUst,             // an upper half circle
  CemberAlt,             // a lower half circle
  Kutu,                  // a box prop
  YukariArtanYukseklik,  // a curve bending down ever faster
  AsagiAzalanYukseklik,  // a hollow
  ArabaOlustur,          // a parked car
};
inline constexpr int kPieceCount = 10;

// The scene object names of the piece buttons, in the order of EditorPiece.
inline constexpr std::array<std::string_view, kPieceCount> kPieceNames = {
    "BaslangicDuvar",       "BaslangicEgim",        "BitisEgim",   "DuzYol", "CemberUst", "CemberAlt", "Kutu",
    "YukariArtanYukseklik", "AsagiAzalanYukseklik", "ArabaOlustur"};

std::string_view PieceName(EditorPiece piece);
// None for any other name, also "bos" (no piece selected).
std::optional<EditorPiece> PieceNamed(std::string_view name);

// The five input rows of the main flow.
enum class PieceRow { X, Y, Z, Adim, Egim };
inline constexpr int kRowCount = 5;
inline constexpr std::array<std::string_view, kRowCount> kRowFieldNames = {"InputFieldX", "InputFieldY", "InputFieldZ",
                                                                           "InputFieldAdim", "InputFieldEgim"};
inline constexpr std::array<std::string_view, kRowCount> kRowLabelNames = {"TextX", "TextY", "TextZ", "TextAdim",
                                                                           "TextEgim"};

struct RowSetup {
  bool shown = false;
  std::optional<std::string> value;  // the field's new text; none leaves the field as it is
  std::optional<std::string> label;  // the label's new text; none leaves it as it is
};
using PieceSetup = std::array<RowSetup, kRowCount>;

// The language key that shows a row label of SetupOfPiece; empty for a text that has none.
std::string_view RowLabelKey(std::string_view label);

// Rows, defaults and labels of a selected piece; sonX and sonY are where the last drawn
// block ended, the default start of the next piece.
PieceSetup SetupOfPiece(EditorPiece piece, int sonX, int sonY);

using RowTexts = std::array<std::string, kRowCount>;

struct ComposedText {
  std::string text;     // empty when a field could not be read
  std::string problem;  // what is wrong and in which field; empty when all was read
  bool ok() const { return problem.empty(); }
};

// The piece's description text from the rows' texts.
ComposedText PieceText(EditorPiece piece, const RowTexts& rows);

// Adim − 0.1 in double precision from the single-precision Adim, with up to 15 significant
// digits: the step of the rounded edge's first, flat segment (0.2 gives "0.100000002980232").
std::string EdgeStepText(float adim);

// "YolBitis" x "," y "," z "Bitis": closes the last road block and adds the finish triple.
std::string FinishSection(std::string_view x, std::string_view y, std::string_view z);

}  // namespace yokus
