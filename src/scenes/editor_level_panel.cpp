// The editor's level panel: the name the working level is saved under, its saved levels, and
// the autopilot's verdict. Between the design and the tool panel at 16:9.
#include "scenes/editor_level_panel.h"

#include "editor/level_dosyalari.h"
#include "frontend/localized_text.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "scenes/editor_widgets.h"
#include "scenes/scenes.h"
#include "scenes/ui_builders.h"

namespace yokus {

namespace {

using Files = LevelDosyalari;

// The action holds a bare pointer, so the component must live as long as the buttons that call it.
Action Bind(Files* f, void (Files::*op)()) {
  return [f, op] { (f->*op)(); };
}

// A label or button text that follows the language.
void Keyed(SceneObject* o, const char* key) { o->AddComponent<LocalizedText>(key); }

UiButton* KeyedButton(Engine& e, const std::string& name, SceneObject* parent, Vec2 topLeft, Vec2 size, const char* key,
                      Action onClick, int fontSize) {
  UiButton* b = EditorButton(e, name, parent, topLeft, size, "", std::move(onClick), fontSize);
  // EditorButton names its label child after the button plus "Text"; the lookup here depends on
  // that name.
  Keyed(b->gameObject().FindChild(name + "Text"), key);
  return b;
}

}  // namespace

void BuildSavedLevelList(Engine& e, SceneObject* canvas, LevelDosyalari* files) {
  SceneObject* list = EditorPanel(e, "LevelListePanel", canvas, anchor::Center, {0, 20}, {460, 520}, {0.5f, 0.5f});
  list->GetComponent<UiImage>()->color.a = 0.92f;
  list->AddComponent<UiButton>();  // its background keeps clicks from the panels below
  Keyed(EditorLabel(e, "LevelListeBaslik", list, {16, 10}, {428, 32}, "", 22), "levellerim_baslik");
  // Takes the same place and size as the first line of level row 0, so only one of the two should
  // be visible at a time.
  EditorLabel(e, "LevelListeBos", list, {16, 50}, {428, 32}, "", 18);
  for (int row = 0; row < Files::kRows; ++row) {
    // Rows are 42 high at a pitch of 48: row 0 starts at 50, row 7 at 386 and ends at 428. A row 8
    // would reach 476 and run into the page buttons at 450. The index is captured by value because
    // the click comes after the loop has ended.
    UiButton* b = EditorButton(
        e, "KayitliLevel" + std::to_string(row), list, {16, 50.0f + row * 48}, {428, 42}, "",
        [files, row] { files->Yukle(row); }, 18);
    // Rows start hidden, since they have no level to name yet.
    b->gameObject().SetActive(false);
  }
  EditorButton(e, "OncekiSayfa", list, {16, 450}, {60, 50}, "<", Bind(files, &Files::OncekiSayfa), 26);
  EditorButton(e, "SonrakiSayfa", list, {86, 450}, {60, 50}, ">", Bind(files, &Files::SonrakiSayfa), 26);
  KeyedButton(e, "LevelListeKapat", list, {284, 450}, {160, 50}, "editor_kapat", Bind(files, &Files::ListeyiKapat), 20);
  files->liste = list;
}

LevelDosyalari* BuildLevelFilesPanel(Engine& e, SceneObject* canvas, LevelOlusturuCu* editor) {
  auto* files = e.CreateObject("_LevelDosyalari")->AddComponent<LevelDosyalari>();
  files->editor = editor;
  // On a canvas 1280 wide this spans 676 to 944. The design panel ends at 668 and the tool panel
  // starts at 952, which leaves 8 on either side; a wider panel would overlap its neighbours.
  SceneObject* panel = EditorPanel(e, "LevelDosyaPanel", canvas, anchor::Top, {170, -8}, {268, 420}, {0.5f, 1});
  Keyed(EditorLabel(e, "LevelAdiBaslik", panel, {12, 8}, {244, 28}, "", 20), "editor_leveladi");
  EditorField(e, "InputFieldLevelAdi", panel, {12, 40}, {244, 40}, "", 18);
  KeyedButton(e, "IsimleKaydetButon", panel, {12, 90}, {118, 40}, "editor_kaydet", Bind(files, &Files::IsimleKaydet),
              17);
  KeyedButton(e, "LevelAcButon", panel, {138, 90}, {118, 40}, "editor_ac", Bind(files, &Files::ListeyiAc), 17);
  KeyedButton(e, "BitirilebilirMiButon", panel, {12, 160}, {244, 46}, "editor_bitirilebilirmi",
              Bind(files, &Files::BitirilebilirMi), 19);
  SceneObject* verdict = EditorLabel(e, "KararText", panel, {12, 214}, {244, 140}, "", 17);
  files->karar = verdict->GetComponent<UiText>();
  // Keeps the button's object rather than the button, so the whole control can be switched on and
  // off.
  files->kararIzle = &KeyedButton(e, "KararIzleButon", panel, {12, 364}, {244, 44}, "editor_kararizle",
                                  Bind(files, &Files::KararIzle), 18)
                          ->gameObject();
  return files;
}

}  // namespace yokus
