#pragma once
// The level editor of the scene "LevelOlusturucu": the designer composes a level description
// piece by piece, sees each piece drawn as real road by the scene's play controller before
// accepting it, and copies the finished text out. Everything it keeps lives in the store
// (keys in game/store_keys.h), so work survives closing the application.
//
// Every public operation is bound to a control of the scene. Fields are found by their scene
// object names ("InputFieldX", "InputFieldBitisX", ...); a missing one reads as empty.
#include <memory>
#include <string>
#include <string_view>

#include "editor/clipboard.h"
#include "editor/direct_piece_text.h"
#include "platform/core/component.h"

namespace yokus {

class Store;
class UiText;
class YolCiz;

class LevelOlusturuCu : public Component {
 public:
  // --- Scene references (set by the scene builder; `yc` is found at start).
  YolCiz* yc = nullptr;
  SceneObject* tasarimekrani = nullptr;  // the design panel
  SceneObject* x = nullptr;              // the five input rows, shown or hidden as a whole
  SceneObject* y = nullptr;
  SceneObject* z = nullptr;
  SceneObject* adim = nullptr;
  SceneObject* egim = nullptr;
  SceneObject* ciz = nullptr;           // the draw button
  SceneObject* kaydet = nullptr;        // the accept button
  SceneObject* yolveripanel = nullptr;  // the text panel
  UiText* mesaj = nullptr;              // one line telling the designer what went wrong or what was done

  // --- Piece selection and preview.
  // A piece button was clicked; `secili` is the control that was clicked (null when none).
  void AktifParcaSec(SceneObject* secili);
  void AktifParcaRenkAyarla(const std::string& button);
  void ParcayiCiz();
  Routine ParcayiBekleCiz();
  void BuParcaTamamKaydet();
  void DegiskenleriGizle();

  // --- The ± buttons: step the whole number in a field, then preview again.
  void Xileri();
  void XGeri();
  void Yileri();
  void YGeri();
  void Zileri();
  void ZGeri();
  void Adimileri();
  void AdimGeri();
  void Egimileri();
  void EgimGeri();
  // The finish point; the new value is also stored.
  void BXileri();
  void BXGeri();
  void BYileri();
  void BYGeri();

  // --- The working description.
  void YeniParcaYolaBasla();  // closes the current road block and opens the next
  void YoluKaydet();
  void SonYoluYükle();
  void LevelVerileriniSil();

  // --- The text panel.
  void YolVeriGoster();
  void YolVeriGetir();
  void YolVeriKaydet();
  void YolVeriDebug();
  void YolVeriKapat();
  // The finished description (working text and finish section) to the clipboard and the log.
  void YolVeriKopyala();
  // The clipboard's text into "InputFieldYolVeriGecici" (kept with YolVeriKaydet).
  void YolVeriYapistir();
  void TasarimEkraniAc();
  void TasarimEkraniKapat();

  // --- The drawn road.
  void LevelSil();
  void LevelOlustur(const std::string& gelen);

  // --- The camera, "KameraHareket" units a press.
  void KameraSaga();
  void KameraSola();
  void KameraYukari();
  void KameraAsagi();

  // --- Direct-append buttons: their own fields, appended at once without a preview.
  void BaslangicOlustur();
  void BaslangicOvalKenar();
  void BitisOvalKenar();
  void DuzYol();
  void CemberUst();
  void CemberAlt();
  void SabitYatayKutu();
  void YukariArtanYukselik();

  // "YolBitis" + the finish fields + "Bitis".
  std::string BitisBolumu() const;
  // The one line that tells the designer what went wrong (`problem`, also logged) or was done.
  void Tell(const std::string& text, bool problem);
  const std::string& sonMesaj() const { return sonMesaj_; }

 protected:
  void Start() override;

 private:
  Store& store() const;
  std::string FieldText(std::string_view name) const;
  void SetFieldText(std::string_view name, const std::string& text);
  void SetLabel(std::string_view name, const std::string& text);
  void Show(SceneObject* o, bool on);
  // Adds `by` to the whole number in the field; false (with a message) when it holds none.
  bool StepField(std::string_view name, int by);
  void StepAndPreview(std::string_view name, int by);
  void StepFinish(std::string_view name, std::string_view key, int by);
  void MoveCamera(float dx, float dy);
  void AppendDirect(DirectPiece piece);
  Clipboard& clipboard();

  std::string sonMesaj_;
  std::unique_ptr<Clipboard> systemClipboard_;
};

}  // namespace yokus
