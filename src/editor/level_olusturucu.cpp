// The editor's start, piece selection, preview, accept, and the drawn road.
#include "editor/level_olusturucu.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "editor/piece_text.h"
#include "frontend/localized_text.h"
#include "game/object_names.h"
#include "game/store_keys.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/rendering.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "play/yol_ciz.h"

namespace yokus {

namespace {

constexpr Color kSelectedPiece{0.35f, 1, 0.35f, 1};
constexpr Color kOtherPiece{1, 1, 1, 1};
constexpr Color kProblemText{1, 0.55f, 0.45f, 1};
constexpr Color kInfoText{0.8f, 1, 0.8f, 1};

// The editor's builds: the arguments of the catalogue's first world.
constexpr float kAltUzunluk = 50;
constexpr float kFizikCizgiFarki = 1.34f;
constexpr const char* kYolNesneAdi = "MeshPieceFizikyakup";

}  // namespace

Store& LevelOlusturuCu::store() const { return *engine().store(); }

// Reads empty both when the field is blank and when the object or its input component is missing,
// so callers cannot tell these apart. The search includes inactive objects because the rows of an
// unselected piece are hidden.
std::string LevelOlusturuCu::FieldText(std::string_view name) const {
  if (SceneObject* o = engine().FindIncludingInactive(name))
    if (auto* f = o->GetComponent<UiInputField>()) return f->text;
  return {};
}

void LevelOlusturuCu::SetFieldText(std::string_view name, const std::string& text) {
  if (SceneObject* o = engine().FindIncludingInactive(name))
    if (auto* f = o->GetComponent<UiInputField>()) f->SetText(text);
}

void LevelOlusturuCu::SetLabel(std::string_view name, const std::string& text) {
  SceneObject* o = engine().FindIncludingInactive(name);
  if (!o) return;
  // A label with a language key shows the text of the key in the player's language.
  std::string_view key = RowLabelKey(text);
  // The localized component wins when the text has a key: "X" is shown through "editor_satir_x". A
  // text without a key, or a label without that component, gets the plain text instead.
  if (auto* localized = o->GetComponent<LocalizedText>(); localized && !key.empty())
    localized->SetKey(std::string(key));
  else if (auto* t = o->GetComponent<UiText>()) t->text = text;
}

void LevelOlusturuCu::Show(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

// The message is kept in sonMesaj_ even when the scene has no message label, so it can still be
// read through sonMesaj().
void LevelOlusturuCu::Tell(const std::string& text, bool problem) {
  sonMesaj_ = text;
  if (problem) Log("Editor: " + text);
  if (mesaj) {
    mesaj->text = text;
    mesaj->color = problem ? kProblemText : kInfoText;
  }
}

void LevelOlusturuCu::Start() {
  Engine& e = engine();
  yc = FindYolCiz(e);
  if (!mesaj)
    if (SceneObject* o = e.FindIncludingInactive("TextMesaj")) mesaj = o->GetComponent<UiText>();
  // Nothing can be drawn or accepted until a piece button has been clicked.
  DegiskenleriGizle();
  if (SceneObject* camera = e.FindIncludingInactive(kMainCamera)) camera->set_position({104, 61, -40});
  // The finish fields must be filled before YolVeriGoster below, which reads them to append the
  // finish section. With nothing stored that section is "YolBitis213,70,0Bitis".
  SetFieldText("InputFieldBitisX", store().GetString(keys::YolBitisX, "213"));
  SetFieldText("InputFieldBitisY", store().GetString(keys::YolBitisY, "70"));
  SetFieldText("InputFieldBitisZ", "0");
  // The text panel opens with the stored work in it, so that keeping the panel's text never
  // overwrites that work with an empty field.
  YolVeriGoster();
}

void LevelOlusturuCu::DegiskenleriGizle() {
  for (SceneObject* o : {x, y, z, adim, egim, ciz, kaydet}) Show(o, false);
}

void LevelOlusturuCu::AktifParcaSec(SceneObject* secili) {
  if (!secili) {
    Log("AktifParcaSec: no control is selected");
    return;
  }
  Log("Clicked on : " + secili->name());
  AktifParcaRenkAyarla(secili->name());
}

// Makes `button` the active piece: hides every row, stores the name, recolours the piece buttons
// and shows the rows this piece needs. A name that is no piece, such as "bos", turns all the
// buttons white and stops there with the draw button still shown.
void LevelOlusturuCu::AktifParcaRenkAyarla(const std::string& button) {
  DegiskenleriGizle();
  Show(ciz, true);
  // ParcayiBekleCiz reads this name back to know which piece to compose.
  store().SetString(keys::AktifParca, button);
  for (std::string_view name : kPieceNames)
    if (SceneObject* o = engine().FindIncludingInactive(name))
      if (auto* image = o->GetComponent<UiImage>()) image->color = name == button ? kSelectedPiece : kOtherPiece;
  std::optional<EditorPiece> piece = PieceNamed(button);
  if (!piece) return;
  // SonX and SonY become the default start of the new piece; with nothing stored they are 0 and
  // 100.
  PieceSetup setup = SetupOfPiece(*piece, store().GetInt(keys::SonX, 0), store().GetInt(keys::SonY, 100));
  SceneObject* rows[kRowCount] = {x, y, z, adim, egim};
  for (int i = 0; i < kRowCount; ++i) {
    const RowSetup& r = setup[i];
    Show(rows[i], r.shown);
    if (!r.shown) continue;
    // A row may be shown without a new value, in which case the field keeps what the designer last
    // typed.
    if (r.value) SetFieldText(kRowFieldNames[i], *r.value);
    if (r.label) SetLabel(kRowLabelNames[i], *r.label);
  }
}

void LevelOlusturuCu::ParcayiCiz() { StartRoutine(ParcayiBekleCiz()); }

Routine LevelOlusturuCu::ParcayiBekleCiz() {
  // The old preview goes before the fields are read, so a piece that cannot be composed leaves an
  // empty scene, not a stale road.
  LevelSil();
  co_await WaitSeconds{1};
  std::optional<EditorPiece> piece = PieceNamed(store().GetString(keys::AktifParca, ""));
  if (piece) {
    RowTexts rows;
    // Read after the wait, so the fields count as they stand now and not as they stood at the
    // press.
    for (int i = 0; i < kRowCount; ++i) rows[i] = FieldText(kRowFieldNames[i]);
    ComposedText composed = PieceText(*piece, rows);
    if (!composed.ok()) {
      // The previous piece stays stored, but it is no longer what the fields say: no accept.
      Show(kaydet, false);
      Tell(composed.problem + "; nothing was drawn", true);
      co_return;
    }
    // Held apart from the working road until the designer accepts it, so trying a piece again
    // simply replaces the earlier attempt.
    store().SetString(keys::YolVeriAktifParca, composed.text);
  }
  Show(kaydet, true);
  // The start triple only opens the first block and holds no segment yet, so there is no road to
  // draw. An empty optional differs from every piece, so without a selection the stored texts are
  // drawn.
  if (piece != EditorPiece::BaslangicDuvar)
    LevelOlustur(store().GetString(keys::YolVeriGecici, "") + store().GetString(keys::YolVeriAktifParca, ""));
  else Tell("Start triple ready; accept it to begin the road", false);
}

// Plain joining is enough because each piece brings its own separator: the start triple ends by
// opening a block, the rounded left edge follows it without a comma, and the other pieces begin
// with one.
void LevelOlusturuCu::BuParcaTamamKaydet() {
  store().SetString(keys::YolVeriGecici,
                    store().GetString(keys::YolVeriGecici, "") + store().GetString(keys::YolVeriAktifParca, ""));
  // Deselecting shows the draw button again, so the hiding must come after it.
  AktifParcaRenkAyarla("bos");
  DegiskenleriGizle();
  YolVeriGoster();
  Tell("Piece added to the road", false);
}

void LevelOlusturuCu::LevelOlustur(const std::string& gelen) {
  if (!yc) {
    Tell("No play controller \"_YolCiz\" in this scene: nothing can be drawn", true);
    return;
  }
  yc->StartNewRoad();
  // The finish section closes the last block for this drawing only; the stored working road does
  // not receive it here.
  std::string text = gelen + BitisBolumu();
  Log("Son Cikti=" + text);
  if (yc->LevelOlustur(text, false, 0, kAltUzunluk, kFizikCizgiFarki, kYolNesneAdi)) Tell("Drawn", false);
  else Tell("The road stops where it cannot be read: " + yc->lastLevelError(), true);
}

// Collects the road blocks, the tagged props and the parked cars, then destroys just the topmost
// of them. The two holders are not collected themselves; only their children are.
void LevelOlusturuCu::LevelSil() {
  Engine& e = engine();
  std::vector<SceneObject*> doomed;
  // The same object can be reached by more than one of the searches below, and it must be listed
  // once.
  auto add = [&](SceneObject* o) {
    if (std::find(doomed.begin(), doomed.end(), o) == doomed.end()) doomed.push_back(o);
  };
  if (SceneObject* road = e.FindIncludingInactive(kYol))
    for (SceneObject* block : road->children()) add(block);
  for (SceneObject* prop : e.FindAllWithTag("EditorOnly")) add(prop);
  // Parked cars carry no tag; they hang under this holder and would pile up preview after preview.
  if (SceneObject* cars = e.FindIncludingInactive(kDunya3Gecici))
    for (SceneObject* car : cars->children()) add(car);
  // Outside a frame an object goes at once with its children, so only the topmost are destroyed.
  std::unordered_set<SceneObject*> all(doomed.begin(), doomed.end());
  std::vector<SceneObject*> topmost;
  for (SceneObject* o : doomed) {
    bool under = false;
    // Walks up the parents until one is doomed too. A tagged prop hanging under a road block is
    // skipped here, because destroying the block already takes it away and its pointer would then
    // be dead.
    for (SceneObject* p = o->parent(); p && !under; p = p->parent()) under = all.count(p) > 0;
    if (!under) topmost.push_back(o);
  }
  for (SceneObject* o : topmost) e.Destroy(o);
}

}  // namespace yokus
