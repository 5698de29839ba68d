/*
 * Lists the saved levels a page at a time and carries out the buttons of each row. Ac and every
 * change to the shelf go through Reload, which reads levels_ afresh and ends in ShowPage; paging
 * and messages only redraw from the cached list. Row handlers turn a row into a level with
 * RowLevel and do nothing when it has none. Deleting takes two calls: Sil remembers the name in
 * deleting_, then SilOnayla removes it or SilVazgec forgets it.
 */
#include "editor/benim_levellerim.h"

#include <algorithm>
#include <cstdio>

#include "editor/clipboard.h"
#include "frontend/localize.h"
#include "frontend/panel_animation.h"
#include "game/own_level.h"
#include "game/scene_names.h"
#include "game/store_keys.h"
#include "platform/core/engine.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "play/ghost_car.h"

namespace yokus {

namespace {}  // namespace

// A registered service wins over the system clipboard, which is created on first need and owned by
// this component, so the returned reference outlives the call.
Clipboard& BenimLevellerim::clipboard() {
  if (Clipboard* registered = engine().service<Clipboard>()) return *registered;
  if (!systemClipboard_) systemClipboard_ = std::make_unique<SystemClipboard>();
  return *systemClipboard_;
}

void BenimLevellerim::Reload() {
  LevelShelf* shelf = engine().service<LevelShelf>();
  levels_ = shelf ? ListSavedLevels(*shelf) : std::vector<SavedLevel>{};
  // The list may be shorter than before, for instance after a delete, so the page is fitted to the
  // new count before drawing.
  page_.Clamp(levels_.size());
  ShowPage();
}

void BenimLevellerim::Ac() {
  page_.page = 0;
  message_.clear();
  OpenPanel(panel);
  if (silSoru) silSoru->SetActive(false);
  Reload();
}

void BenimLevellerim::Kapat() {
  if (panel) panel->SetActive(false);
}

void BenimLevellerim::SonrakiSayfa() {
  page_.Next(levels_.size());
  ShowPage();
}

void BenimLevellerim::OncekiSayfa() {
  page_.Back();
  ShowPage();
}

// The pointer leads into levels_ and is good only until Reload replaces the list.
const SavedLevel* BenimLevellerim::RowLevel(int row) const {
  const size_t at = page_.At(row);
  return row >= 0 && row < kRows && at < levels_.size() ? &levels_[at] : nullptr;
}

// "Finished · 16.2 s" when a winning run of this very road is kept (its ghost), else
// "Not finished yet"; a damaged entry says what is wrong with it.
std::string BenimLevellerim::StatusOf(const SavedLevel& level) const {
  Engine& e = engine();
  if (!level.problem.empty()) return Localize(e, "levellerim_bozuk") + " " + level.problem.substr(0, 60);
  if (GhostShelf* ghosts = e.service<GhostShelf>()) {
    std::string error;
    // The ghost is looked up by the road's text, not by the level's name, so two saved levels with
    // the same text show the same status. A ghost that cannot be read or parsed, or that measures
    // something other than time, counts as not finished.
    if (auto text = ghosts->Read(GhostCar::ShelfNameOfRoad(level.text), &error)) {
      GhostParse kept = ParseGhostTrack(*text);
      if (kept.error.empty() && kept.track.measure == GhostMeasure::Time) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(kept.track.best));
        return LocalizeWith(e, "levellerim_bitti", {seconds});
      }
    }
  }
  return Localize(e, "levellerim_bitmedi");
}

void BenimLevellerim::ShowPage() {
  if (!panel) return;
  for (int row = 0; row < kRows; ++row) {
    SceneObject* line = panel->FindDescendant("LevelSatir" + std::to_string(row));
    if (!line) continue;
    const SavedLevel* level = RowLevel(row);
    line->SetActive(level != nullptr);
    if (!level) continue;
    SetObjectText(line->FindChild("LevelAdiText"), level->name);
    SetObjectText(line->FindChild("LevelDurumText"), StatusOf(*level));
    // A damaged level can only be deleted.
    for (const char* name : {"OynaButon", "DuzenleButon", "KopyalaButon"})
      if (SceneObject* b = line->FindChild(name))
        if (auto* button = b->GetComponent<UiButton>()) button->interactable = level->problem.empty();
  }
  SetObjectText(panel->FindDescendant("LevellerimBos"), levels_.empty() ? Localize(engine(), "levellerim_bos") : "");
  SetObjectText(panel->FindDescendant("LevellerimMesaj"), message_);
}

void BenimLevellerim::Say(const std::string& text) {
  message_ = text;
  ShowPage();
}

void BenimLevellerim::Oyna(int row) {
  const SavedLevel* level = RowLevel(row);
  // Damaged levels are refused here as well, not only by the disabled button.
  if (!level || !level->problem.empty()) return;
  ChooseOwnLevel(*engine().store(), {level->name, level->text});
  engine().time().timeScale = 1;
  engine().LoadScene(kSceneLoading);
}

void BenimLevellerim::Duzenle(int row) {
  const SavedLevel* level = RowLevel(row);
  if (!level || !level->problem.empty()) return;
  Store& s = *engine().store();
  // The editor receives the road and its finish apart, so the saved text is split before it goes
  // into the store.
  const EditorWork work = SplitFinish(level->text);
  s.SetString(keys::YolVeriGecici, work.working);
  s.SetString(keys::YolBitisX, work.finishX);
  s.SetString(keys::YolBitisY, work.finishY);
  s.SetString(keys::LevelAdi, level->name);
  // LevelDosyalari::Start looks for this mark, clears it and draws the road at once.
  s.SetString(keys::LevelDuzenle, keys::evet);
  engine().time().timeScale = 1;
  engine().LoadScene(kSceneEditor);
}

void BenimLevellerim::Kopyala(int row) {
  const SavedLevel* level = RowLevel(row);
  if (!level || !level->problem.empty()) return;
  Say(clipboard().SetText(level->text) ? LocalizeWith(engine(), "levellerim_kopyalandi", {level->name})
                                       : Localize(engine(), "levellerim_panoyok"));
}

void BenimLevellerim::Sil(int row) {
  const SavedLevel* level = RowLevel(row);
  if (!level || !silSoru) return;
  // The name is kept rather than the row, so the answer does not depend on what the page shows by
  // then.
  deleting_ = level->name;
  SetObjectText(silSoru->FindDescendant("SilSoruText"), LocalizeWith(engine(), "levellerim_silsoru", {deleting_}));
  OpenPanel(silSoru);
}

void BenimLevellerim::SilOnayla() {
  if (silSoru) silSoru->SetActive(false);
  LevelShelf* shelf = engine().service<LevelShelf>();
  if (!shelf || deleting_.empty()) return;
  std::string error;
  // A damaged entry may have a name no level spells: remove it by its own file name.
  std::string stem = LevelFileStem(deleting_);
  // Names that do not decode are compared as they stand. When nothing matches, the stem spelled
  // from the level's name is used.
  for (const std::string& name : shelf->Names())
    if (LevelNameOfStem(name).value_or(name) == deleting_) stem = name;
  if (!shelf->Remove(stem, &error)) message_ = error;
  // With the name cleared, a second confirmation returns early instead of removing again.
  deleting_.clear();
  Reload();
}

void BenimLevellerim::SilVazgec() {
  deleting_.clear();
  if (silSoru) silSoru->SetActive(false);
}

void BenimLevellerim::Yapistir() {
  Engine& e = engine();
  LevelShelf* shelf = e.service<LevelShelf>();
  std::optional<std::string> text = clipboard().GetText();
  if (!shelf) return;
  if (!text || text->empty()) {
    Say(Localize(e, "levellerim_panoyok"));
    return;
  }
  std::string base = Localize(e, "levellerim_yapistirilan");
  const std::string name = FreeLevelName(*shelf, base.empty() ? "level" : base);
  std::string error;
  if (!SaveLevel(*shelf, name, *text, &error)) {
    Say(LocalizeWith(e, "levellerim_alinamadi", {error.substr(0, 120)}));
    return;
  }
  // Set directly rather than through Say, because Reload draws the message together with the new
  // list.
  message_ = LocalizeWith(e, "levellerim_alindi", {name});
  Reload();
}

}  // namespace yokus
