// The editor's ± buttons, camera buttons and direct-append buttons.
#include "editor/level_olusturucu.h"
#include "game/store_keys.h"
#include "level/level_number.h"
#include "platform/core/engine.h"
#include "platform/core/quoted_input.h"
#include "platform/core/rendering.h"
#include "platform/store/store.h"

namespace yokus {

// Works on the field's text alone: "12" stepped by -1 becomes "11". On failure the field is left
// as it was and the message names it.
bool LevelOlusturuCu::StepField(std::string_view name, int by) {
  std::string text = FieldText(name);
  IntParse n = ParseLevelInt(text);
  // Only whole numbers step; "0.2" or "-24*35" leave the press without effect.
  if (n.problem) {
    Tell(std::string(name) + ": " + QuoteInput(text) + " is not a whole number, so ± does not step it", true);
    return false;
  }
  // Added as long long, so stepping a number at the limit of int does not overflow.
  SetFieldText(name, std::to_string(static_cast<long long>(n.value) + by));
  return true;
}

// A refused step must not start a preview: ParcayiCiz clears the drawn road first and would then
// replace the message about the field.
void LevelOlusturuCu::StepAndPreview(std::string_view name, int by) {
  if (StepField(name, by)) ParcayiCiz();
}

// Steps a finish coordinate, stores it so that Start can fill the field with it next time, then
// draws again with the finish moved.
void LevelOlusturuCu::StepFinish(std::string_view name, std::string_view key, int by) {
  if (!StepField(name, by)) return;
  store().SetString(key, FieldText(name));
  ParcayiCiz();
}

// These handlers differ only in field and direction. Each successful press starts a full preview,
// with its one-second wait.
void LevelOlusturuCu::Xileri() { StepAndPreview("InputFieldX", 1); }
void LevelOlusturuCu::XGeri() { StepAndPreview("InputFieldX", -1); }
void LevelOlusturuCu::Yileri() { StepAndPreview("InputFieldY", 1); }
void LevelOlusturuCu::YGeri() { StepAndPreview("InputFieldY", -1); }
void LevelOlusturuCu::Zileri() { StepAndPreview("InputFieldZ", 1); }
void LevelOlusturuCu::ZGeri() { StepAndPreview("InputFieldZ", -1); }
void LevelOlusturuCu::Adimileri() { StepAndPreview("InputFieldAdim", 1); }
void LevelOlusturuCu::AdimGeri() { StepAndPreview("InputFieldAdim", -1); }
void LevelOlusturuCu::Egimileri() { StepAndPreview("InputFieldEgim", 1); }
void LevelOlusturuCu::EgimGeri() { StepAndPreview("InputFieldEgim", -1); }
void LevelOlusturuCu::BXileri() { StepFinish("InputFieldBitisX", keys::YolBitisX, 1); }
void LevelOlusturuCu::BXGeri() { StepFinish("InputFieldBitisX", keys::YolBitisX, -1); }
void LevelOlusturuCu::BYileri() { StepFinish("InputFieldBitisY", keys::YolBitisY, 1); }
void LevelOlusturuCu::BYGeri() { StepFinish("InputFieldBitisY", keys::YolBitisY, -1); }

void LevelOlusturuCu::MoveCamera(float dx, float dy) {
  SceneObject* camera = engine().Find(kMainCamera);
  if (!camera) return;
  // Read at each press, so a changed setting works at once. With the default 10, one press to the
  // right takes the camera from its start at x 104 to x 114; z never changes here.
  float step = static_cast<float>(store().GetInt(keys::KameraHareket, 10));
  Vec3 p = camera->position();
  camera->set_position({p.x + dx * step, p.y + dy * step, p.z});
}

void LevelOlusturuCu::KameraSaga() { MoveCamera(1, 0); }
void LevelOlusturuCu::KameraSola() { MoveCamera(-1, 0); }
void LevelOlusturuCu::KameraYukari() { MoveCamera(0, 1); }
void LevelOlusturuCu::KameraAsagi() { MoveCamera(0, -1); }

// Gathers the direct fields, composes the piece and writes it straight into the working road.
// There is no preview and no accept step, and the drawn road is not refreshed.
void LevelOlusturuCu::AppendDirect(DirectPiece piece) {
  DirectFields f;
  f.baslangicX = FieldText("InputFieldBaslangicX");
  for (auto [name, slot] :
       {std::pair{"InputFieldBaslangicY", &f.baslangicY}, std::pair{"InputFieldBaslangicZ", &f.baslangicZ}})
    if (engine().FindIncludingInactive(name)) *slot = FieldText(name);
  f.ilk = FieldText("InputFieldIlk");
  f.ilkY = FieldText("InputFieldIlkY");
  f.ilkEgim = FieldText("InputFieldIlkEgim");
  f.parcaX = FieldText("InputFieldParcaX");
  f.parcaY = FieldText("InputFieldParcaY");
  f.parcaZ = FieldText("InputFieldParcaZ");
  f.parcaAdim = FieldText("InputFieldParcaAdim");
  f.cemberEgim = FieldText("InputFieldCemberEgim");
  ComposedText composed = DirectPieceText(piece, f);
  // Checked before the store is touched, so a field that cannot be read leaves the working road as
  // it was.
  if (!composed.ok()) {
    Tell(composed.problem + "; nothing was added", true);
    return;
  }
  // The start piece begins a new description and so replaces the whole working road; every other
  // direct piece is added to its end.
  std::string work = piece == DirectPiece::BaslangicOlustur ? "" : store().GetString(keys::YolVeriGecici, "");
  store().SetString(keys::YolVeriGecici, work + composed.text);
  Tell("Added: " + composed.text, false);
}

// Each button only names its piece; they all read the same set of fields, and AppendDirect passes
// the whole set on whichever piece is meant.
void LevelOlusturuCu::BaslangicOlustur() { AppendDirect(DirectPiece::BaslangicOlustur); }
void LevelOlusturuCu::BaslangicOvalKenar() { AppendDirect(DirectPiece::BaslangicOvalKenar); }
void LevelOlusturuCu::BitisOvalKenar() { AppendDirect(DirectPiece::BitisOvalKenar); }
void LevelOlusturuCu::DuzYol() { AppendDirect(DirectPiece::DuzYol); }
void LevelOlusturuCu::CemberUst() { AppendDirect(DirectPiece::CemberUst); }
void LevelOlusturuCu::CemberAlt() { AppendDirect(DirectPiece::CemberAlt); }
void LevelOlusturuCu::SabitYatayKutu() { AppendDirect(DirectPiece::SabitYatayKutu); }
void LevelOlusturuCu::YukariArtanYukselik() { AppendDirect(DirectPiece::YukariArtanYukselik); }

}  // namespace yokus
