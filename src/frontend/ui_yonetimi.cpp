/*
 * Drives the menu scenes: fills their texts in the current language, opens and closes the panels,
 * and turns pressed buttons into stored choices. Start looks up the language component before it
 * fills texts, since Text answers with empty strings without it. A level is chosen in two steps:
 * LevelSec writes world and level into the names of the level buttons, and LevelOyna reads them
 * back from the pressed one, stores them and loads the loading scene. The settings switches live
 * in the store, and their rows are redrawn from it when the settings panel opens.
 */
#include "frontend/ui_yonetimi.h"

#include "frontend/ayarlar.h"
#include "frontend/dil_ayarla.h"
#include "frontend/panel_animation.h"
#include "frontend/ses_yoneticisi.h"
#include "frontend/text_lines.h"
#include "game/game_settings.h"
#include "game/own_level.h"
#include "game/scene_names.h"
#include "game/store_keys.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/core/link_opener.h"
#include "platform/input/input.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"

namespace yokus {

namespace {

// Panel texts are broken into lines of about this many letters to fit the panel window.
constexpr int kPanelLineLetters = 40;

// Sets the override and leaves the image's own `sprite` field as it was.
void SetImageSprite(Engine& e, SceneObject* o, const char* sprite) {
  if (auto* image = o->GetComponent<UiImage>()) image->overrideSprite = e.resources().LoadSprite(sprite);
}

}  // namespace

Store& UiYonetimi::store() const { return *engine().store(); }

std::string UiYonetimi::Text(std::string_view key) const { return dil ? dil->g(key) : std::string(); }

// A missing object, or one without a UiText, is skipped, so callers need no checks. Names such as
// "KapatText" are used in several panels, so pass the panel to reach the right one.
void UiYonetimi::SetText(SceneObject* panel, std::string_view name, const std::string& text) const {
  SceneObject* o = panel ? panel->FindDescendant(name) : engine().FindIncludingInactive(name);
  if (!o) return;
  if (auto* t = o->GetComponent<UiText>()) t->text = text;
}

bool UiYonetimi::InMenuScene() const {
  const std::string& scene = engine().activeSceneName();
  return scene == kSceneMainMenu || scene == kSceneWorldSelect;
}

void UiYonetimi::LoadScene(const char* name) {
  engine().time().timeScale = 1;
  engine().LoadScene(name);
}

void UiYonetimi::Start() {
  GeriTusuSay = 0;
  dil = FindDilAyarla(engine());
  // -1 stands for no chosen world. OwnLevelOf needs world 0, so it too reports no own level until
  // a new choice is stored.
  if (InMenuScene()) store().SetInt(keys::hangidunya, -1);
  const std::string& scene = engine().activeSceneName();
  if (scene == kSceneWorldSelect) FillWorldTexts();
  if (scene == kSceneMainMenu) SetText(nullptr, "PlayText", Text("ilkmenu_play"));
}

void UiYonetimi::FillWorldTexts() {
  SetText(nullptr, "WorldText", Text("dunyasec_dunyasec"));
  for (const WorldButton& w : WorldButtons()) {
    if (w.world < 0) continue;
    SetText(nullptr, w.nameText, Text(w.nameKey));
    int value = store().GetInt(ValueKey(w), kWorldValueDefault);
    // A stored 5 reads "5 / 24" in a levelled world and plain "5" in a scored one.
    SetText(nullptr, w.valueText, w.hasLevels() ? ProgressText(value) : std::to_string(value));
    if (!w.scoreLabel.empty()) SetText(nullptr, w.scoreLabel, Text("dunyasec_skor"));
  }
}

// The platform's back key (Escape on a desktop): one step back per press, however long held.
void UiYonetimi::Update() {
  auto* input = engine().service<Input>();
  // The key state is passed on in every frame, as false without an input service, so that a new
  // press can be told from a held key.
  if (!backKey_.Pressed(input && input->BackHeld())) return;
  const std::string& scene = engine().activeSceneName();
  if (scene == kSceneMainMenu) UyariEkraniAc();
  else if (scene == kSceneWorldSelect) IlkMenu();
}

void UiYonetimi::DunyaSec() { LoadScene(kSceneWorldSelect); }

// Goes back one step: from the worlds panel to the main menu, otherwise from the levels panel to
// the worlds panel. From a level list it therefore takes two calls to reach the main menu.
void UiYonetimi::IlkMenu() {
  if (Dunyalar && Dunyalar->activeSelf()) {
    store().SetString(keys::Anasayfami, keys::evet);
    LoadScene(kSceneMainMenu);
    return;
  }
  if (Leveller) Leveller->SetActive(false);
  if (Dunyalar) Dunyalar->SetActive(true);
  SetText(nullptr, "WorldText", Text("dunyasec_dunyasec"));
}

// A scored world is stored and loaded at once, while a levelled one gets its level buttons dressed
// for the choice. World -1 returns before the panels are touched; a name that is no world button
// still swaps them but leaves the level buttons as they were.
void UiYonetimi::LevelSec(const std::string& pressed) {
  if (SceneObject* holder = engine().FindIncludingInactive("_Ayarlar")) ayar = holder->GetComponent<Ayarlar>();
  const WorldButton* world = FindWorldButton(pressed);
  if (world && world->world < 0) return;
  if (Dunyalar) Dunyalar->SetActive(false);
  if (Leveller) Leveller->SetActive(true);
  SetText(nullptr, "WorldText", Text("dunyasec_levelsec"));
  if (!world) return;
  if (!world->hasLevels()) {
    if (Leveller) Leveller->SetActive(false);
    store().SetInt(keys::hangidunya, world->world);
    // A scored world has no level list to choose from, so its level is set to 1.
    store().SetInt(keys::Formed(keys::hangilevel, world->world), 1);
    store().SetString(keys::Anasayfami, keys::hayir);
    ForgetOwnLevel(store());
    LoadScene(kSceneLoading);
    return;
  }
  // The default 1 leaves the first level open for a player with no stored progress.
  const int unlocked = store().GetInt(world->progressKey, 1);
  const int shown = ayar ? ayar->Dunya1LevelSayisi : kLevelsPerWorld;
  for (int i = 0; i < kLevelsPerWorld; ++i) {
    SceneObject* button = levelObjeler[i];
    if (!button) continue;
    LevelSlot slot = LevelSlotState(i, shown, unlocked);
    if (slot == LevelSlot::Hidden) {
      button->SetActive(false);
      continue;
    }
    bool open = slot == LevelSlot::Unlocked;
    // The name carries the choice to LevelOyna. Slots count from 0 and levels from 1, so open slot
    // 6 of world 0 becomes "0|7"; the locked name does not parse and so starts nothing. The
    // buttons are reached through levelObjeler, not by name, so renaming does not lose them.
    button->set_name(open ? LevelButtonName(world->world, i + 1) : std::string(kLockedLevelButton));
    SetText(button, "Text", open ? std::to_string(i + 1) : std::string());
    SetImageSprite(engine(), button, open ? "Ui/level" : "Ui/levelkilitli");
  }
}

void UiYonetimi::LevelOyna(const std::string& pressed) {
  auto choice = ParseLevelButtonName(pressed);
  if (!choice) return;  // a locked level
  store().SetInt(keys::hangidunya, choice->world);
  store().SetInt(keys::Formed(keys::hangilevel, choice->world), choice->level);
  store().SetString(keys::Anasayfami, keys::hayir);
  // A name left in the store would make OwnLevelOf answer with the player's own level when world 0
  // is chosen.
  ForgetOwnLevel(store());
  LoadScene(kSceneLoading);
}

// DilDegistir calls this as well, to redraw the panel's texts after a language change.
void UiYonetimi::AyarlarAc() {
  OpenPanel(ayarlar);
  SetText(ayarlar, "AyarlarBaslik", Text("ayarlar_baslik"));
  SetText(ayarlar, "DilText", Text("ayarlar_dil"));
  SetText(ayarlar, "DilDegerText", Text("ayarlar_dilvalue"));
  SetText(ayarlar, "KapatText", Text("ayarlar_kapat"));
  // A switch that was never stored counts as on. The last argument is false because the rows show
  // a state here and do not answer a press.
  ShowSwitchRow(SettingSwitch::Music, store().GetString(keys::uyemuzik, keys::acik) == keys::acik, false);
  ShowSwitchRow(SettingSwitch::Sound, store().GetString(keys::uyeses, keys::acik) == keys::acik, false);
  ShowSwitchRow(SettingSwitch::Ghost, store().GetString(keys::hayalet, keys::acik) == keys::acik, false);
}

// Only draws the row; storing the new state is left to the button actions.
void UiYonetimi::ShowSwitchRow(SettingSwitch which, bool on, bool toggled) {
  // With a null panel, SetText would search the whole scene for the row's texts.
  if (!ayarlar) return;
  const SwitchRowLook look = LookOfSwitchRow(which, on, toggled);
  const SwitchRowNames names = NamesOfSwitchRow(which);
  if (SceneObject* button = ayarlar->FindDescendant(names.button))
    if (auto* image = button->GetComponent<UiImage>()) image->color = look.buttonColour;
  SetText(ayarlar, names.text, Text(look.buttonTextKey));
  SetText(ayarlar, names.label, Text(look.labelKey));
  if (SceneObject* icon = ayarlar->FindDescendant(names.icon))
    if (auto* image = icon->GetComponent<UiImage>()) image->sprite = engine().resources().LoadSprite(look.icon);
}

// Draws and stores the opposite of the stored state. Only the exact value `acik` counts as on, so
// from any other value the press switches on.
void UiYonetimi::SesButon() {
  bool wasOn = store().GetString(keys::uyeses, keys::acik) == keys::acik;
  ShowSwitchRow(SettingSwitch::Sound, !wasOn, true);
  store().SetString(keys::uyeses, wasOn ? keys::kapali : keys::acik);
}

void UiYonetimi::HayaletButon() {
  bool wasOn = store().GetString(keys::hayalet, keys::acik) == keys::acik;
  ShowSwitchRow(SettingSwitch::Ghost, !wasOn, true);
  store().SetString(keys::hayalet, wasOn ? keys::kapali : keys::acik);
}

void UiYonetimi::MuzikButon() {
  bool wasOn = store().GetString(keys::uyemuzik, keys::acik) == keys::acik;
  ShowSwitchRow(SettingSwitch::Music, !wasOn, true);
  store().SetString(keys::uyemuzik, wasOn ? keys::kapali : keys::acik);
  // The switch takes effect at once. The playing checks leave a source alone that is already in
  // the wanted state, so running music is not started again.
  if (SoundSource* music = FindMusicSource(engine())) {
    if (wasOn && music->isPlaying()) music->Stop();
    if (!wasOn && !music->isPlaying()) music->Play();
  }
}

// The current language is recognised by its displayed name, the text of "ayarlar_dilvalue", not by
// a code. If that text is neither kTurkish nor kEnglish, the language stays as it is.
void UiYonetimi::DilDegistir() {
  const std::string current = Text("ayarlar_dilvalue");
  if (current == kTurkish || current == kEnglish) {
    // The language must change before AyarlarAc, which reads the texts anew.
    if (dil) dil->DilDegistir(std::string(current == kTurkish ? kEnglish : kTurkish));
    AyarlarAc();
  }
  // The play text lies outside the settings panel, so AyarlarAc does not refresh it.
  SetText(nullptr, "PlayText", Text("ilkmenu_play"));
}

// Only starts the closing; MenuKapat hides the panel after the wait, since hiding it here would
// cut the animation short.
void UiYonetimi::AyarlarKapat() {
  PlayPanelClose(ayarlar);
  StartRoutine(MenuKapat("ayarlar"));
}

void UiYonetimi::OyverEkraniAc() {
  OpenPanel(oyver);
  // The world select asks for support of the worlds to come instead of a rating.
  bool more = engine().activeSceneName() == kSceneWorldSelect;
  SetText(oyver, "AyarlarBaslik", Text(more ? "dahafazla_baslik" : "oyver_baslik"));
  SetText(oyver, "PanelText", BreakLines(Text(more ? "dahafazla_aciklama" : "oyver_aciklama"), kPanelLineLetters));
  SetText(oyver, "SatinAlText", Text("oyver_buton"));
  SetText(oyver, "KapatText", Text("ayarlar_kapat"));
}

void UiYonetimi::Oyver() {
  if (auto* links = engine().service<LinkOpener>()) links->Open(settings::kStorePageLink);
}

void UiYonetimi::OyverEkraniKapat() {
  PlayPanelClose(oyver);
  StartRoutine(MenuKapat("oyver"));
}

void UiYonetimi::UyariEkraniAc() {
  if (!UyariEkrani) return;
  // Held down, the key asks every frame; the dialog opens once.
  if (!UyariEkrani->activeSelf()) OpenPanel(UyariEkrani);
  SetText(UyariEkrani, "AyarlarBaslik", Text("cik_baslik"));
  SetText(UyariEkrani, "PanelText", BreakLines(Text("cik_panel"), kPanelLineLetters));
  SetText(UyariEkrani, "SatinAlText", Text("cik_evet"));
  SetText(UyariEkrani, "KapatText", Text("cik_hayir"));
}

// Hides the dialog at once, without a closing animation, so MenuKapat has no case for it.
void UiYonetimi::UyariEkraniKapat() {
  if (UyariEkrani) UyariEkrani->SetActive(false);
}

void UiYonetimi::OyunuKapat() { engine().Quit(); }

void UiYonetimi::EditorAc() { LoadScene(kSceneEditor); }

// Hides the panel named by `tip` once the closing time is over; other names do nothing. `tip` is
// taken by value because it is read after the wait, when a reference to the caller's temporary
// would dangle.
Routine UiYonetimi::MenuKapat(std::string tip) {
  co_await WaitSeconds{kPanelCloseSeconds};
  if (tip == "ayarlar" && ayarlar) ayarlar->SetActive(false);
  if (tip == "oyver" && oyver) oyver->SetActive(false);
}

}  // namespace yokus
