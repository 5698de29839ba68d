/*
 * Saves and opens named levels in the editor and shows the autopilot's verdict on the working one.
 * The working road lives in the store under YolVeriGecici and its finish comes from the editor;
 * WholeText joins them for both saving and judging. Opening a level goes the other way, splitting
 * its text into store keys and input fields before the editor redraws. A verdict takes time, so
 * BitirilebilirMi starts the judge and Update polls ShowVerdict while judging_ is set.
 */
#include "editor/level_dosyalari.h"

#include <cstdio>

#include "editor/level_judge.h"
#include "editor/level_olusturucu.h"
#include "frontend/localize.h"
#include "frontend/text_lines.h"
#include "game/store_keys.h"
#include "platform/core/engine.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"

namespace yokus {

namespace {

std::string OneDecimal(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
  return text;
}

UiInputField* Field(Engine& e, const char* name) {
  SceneObject* o = e.FindIncludingInactive(name);
  return o ? o->GetComponent<UiInputField>() : nullptr;
}

}  // namespace

void LevelDosyalari::Start() {
  Store& s = *engine().store();
  if (UiInputField* name = Field(engine(), "InputFieldLevelAdi")) name->SetText(s.GetString(keys::LevelAdi, ""));
  if (kararIzle) kararIzle->SetActive(false);
  if (liste) liste->SetActive(false);
  // Opened from "My levels" to be edited: the level's road is drawn at once.
  if (s.GetString(keys::LevelDuzenle, "") == keys::evet) {
    // Cleared once read, so a later start of the editor does not take the level as newly opened.
    s.SetString(keys::LevelDuzenle, "");
    if (editor && !s.GetString(keys::YolVeriGecici, "").empty())
      editor->LevelOlustur(s.GetString(keys::YolVeriGecici, ""));
  }
}

std::string LevelDosyalari::WholeText() const {
  return engine().store()->GetString(keys::YolVeriGecici, "") + (editor ? editor->BitisBolumu() : std::string());
}

void LevelDosyalari::IsimleKaydet() {
  LevelShelf* shelf = engine().service<LevelShelf>();
  UiInputField* field = Field(engine(), "InputFieldLevelAdi");
  if (!shelf || !field || !editor) return;
  const std::string name = field->text;
  std::string error;
  // A failed save returns before LevelAdi is stored, so the remembered name stays that of the last
  // level saved or opened.
  if (!SaveLevel(*shelf, name, WholeText(), &error)) {
    editor->Tell(LocalizeWith(engine(), "editor_kaydedilemedi", {error}), true);
    return;
  }
  engine().store()->SetString(keys::LevelAdi, name);
  editor->Tell(LocalizeWith(engine(), "editor_kaydedildi", {name}), false);
}

void LevelDosyalari::ListeyiAc() {
  LevelShelf* shelf = engine().service<LevelShelf>();
  // Read from the shelf at each opening, so levels saved since the last one appear. Paging works
  // on this copy.
  levels_ = shelf ? ListSavedLevels(*shelf) : std::vector<SavedLevel>{};
  page_.page = 0;
  if (liste) liste->SetActive(true);
  ShowPage();
}

void LevelDosyalari::ListeyiKapat() {
  if (liste) liste->SetActive(false);
}

void LevelDosyalari::SonrakiSayfa() {
  page_.Next(levels_.size());
  ShowPage();
}

void LevelDosyalari::OncekiSayfa() {
  page_.Back();
  ShowPage();
}

void LevelDosyalari::ShowPage() {
  if (!liste) return;
  for (int row = 0; row < kRows; ++row) {
    SceneObject* button = liste->FindDescendant("KayitliLevel" + std::to_string(row));
    if (!button) continue;
    const size_t at = page_.At(row);
    button->SetActive(at < levels_.size());
    // Rows past the end of the list are hidden and keep their old text.
    if (at >= levels_.size()) continue;
    const SavedLevel& level = levels_[at];
    SetObjectText(button->FindChild(button->name() + "Text"),
                  level.problem.empty() ? level.name : level.name + " " + Localize(engine(), "levellerim_bozuk"));
    if (auto* b = button->GetComponent<UiButton>()) b->interactable = level.problem.empty();
  }
  SetObjectText(liste->FindDescendant("LevelListeBos"), levels_.empty() ? Localize(engine(), "levellerim_bos") : "");
}

void LevelDosyalari::Yukle(int row) {
  const size_t at = page_.At(row);
  if (at >= levels_.size() || !levels_[at].problem.empty()) return;
  OpenInEditor(levels_[at]);
  ListeyiKapat();
}

// The store and the fields are filled first, and without an editor the work ends there. Otherwise
// LevelSil comes before LevelOlustur, so the old road is cleared before the new one is drawn.
void LevelDosyalari::OpenInEditor(const SavedLevel& level) {
  Store& s = *engine().store();
  const EditorWork work = SplitFinish(level.text);
  s.SetString(keys::YolVeriGecici, work.working);
  s.SetString(keys::YolBitisX, work.finishX);
  s.SetString(keys::YolBitisY, work.finishY);
  s.SetString(keys::LevelAdi, level.name);
  // finishZ goes only to its input field; no store key is written for it here.
  for (auto [name, value] : {std::pair{"InputFieldBitisX", work.finishX},
                             {"InputFieldBitisY", work.finishY},
                             {"InputFieldBitisZ", work.finishZ},
                             {"InputFieldLevelAdi", level.name}})
    if (UiInputField* f = Field(engine(), name)) f->SetText(value);
  if (!editor) return;
  editor->LevelSil();
  editor->LevelOlustur(work.working);
  editor->YolVeriGoster();
  editor->Tell(LocalizeWith(engine(), "editor_acildi", {level.name}), false);
}

void LevelDosyalari::BitirilebilirMi() {
  LevelJudge* judge = engine().service<LevelJudge>();
  if (!judge || !editor) return;
  const std::string text = WholeText();
  // Text with a problem never reaches the judge; the designer is told the reason instead.
  if (std::string problem = LevelTextProblem(text); !problem.empty()) {
    editor->Tell(LocalizeWith(engine(), "editor_kaydedilemedi", {problem}), true);
    return;
  }
  judge->Judge(text);
  // Set before ShowVerdict, which clears it again if the judge is already done.
  judging_ = true;
  if (kararIzle) kararIzle->SetActive(false);
  ShowVerdict();
}

void LevelDosyalari::KararIzle() {
  if (LevelJudge* judge = engine().service<LevelJudge>(); judge && judge->Verdict()) judge->WatchVerdictRun();
}

void LevelDosyalari::Update() {
  if (judging_) ShowVerdict();
}

void LevelDosyalari::ShowVerdict() {
  LevelJudge* judge = engine().service<LevelJudge>();
  if (!judge || !karar) return;
  Engine& e = engine();
  if (judge->Judging()) {
    // While the judge drives, the line is rewritten on every poll with the seconds driven so far,
    // and judging_ stays set.
    karar->text = LocalizeWith(e, "karar_suruyor", {OneDecimal(judge->SecondsDriven())});
    return;
  }
  // Ends the polling from Update, even when the judge stopped without a verdict; the line then
  // keeps its last text.
  judging_ = false;
  if (!judge->Verdict()) return;
  const LevelVerdict& v = *judge->Verdict();
  switch (v.kind) {
    case LevelVerdict::Kind::Finished: karar->text = LocalizeWith(e, "karar_bitti", {OneDecimal(v.seconds)}); break;
    case LevelVerdict::Kind::NotFinished: {
      std::string_view key = FailCauseKey(v.cause);
      // A cause without a key of its own falls back to the text for a car that got no further.
      const std::string why = Localize(e, key.empty() ? "karar_ilerleyemedi" : std::string(key));
      karar->text = LocalizeWith(e, "karar_bitmedi", {OneDecimal(v.x), why});
      break;
    }
    case LevelVerdict::Kind::Unsure: karar->text = LocalizeWith(e, "karar_emin_degil", {OneDecimal(v.seconds)}); break;
  }
  // Only the final verdict is broken into lines; the running text returns earlier.
  karar->text = BreakLines(karar->text, 24);
  // The replay button, hidden since the judging began, appears only now that there is a verdict to
  // watch.
  if (kararIzle) kararIzle->SetActive(true);
}

}  // namespace yokus
