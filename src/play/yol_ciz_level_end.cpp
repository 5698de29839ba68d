// The end of a level: the win, failure and score panels, progress, the rating prompt.
#include "frontend/buton_ses.h"
#include "frontend/localize.h"
#include "frontend/panel_animation.h"
#include "game/game_settings.h"
#include "game/object_names.h"
#include "game/own_level.h"
#include "game/score_posting.h"
#include "game/store_keys.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/core/link_opener.h"
#include "platform/core/log.h"
#include "platform/core/rendering.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "play/replay_theater.h"
#include "play/score_format.h"
#include "play/yol_ciz.h"
#include "vehicle/car_controller.h"

namespace yokus {

namespace {

// The end sounds replace the engine's; the music is muted (the win also stops it).
void SilenceForTheEnd(Engine& e, const std::string& clip, SoundSource* source, bool stopMusic) {
  Store& s = *e.store();
  if (s.GetString(keys::uyeses, "") == keys::acik) {
    if (source) source->PlayOneShot(clip);
    if (SceneObject* body = PlayerBody(e))
      if (auto* engineSound = body->GetComponent<SoundSource>()) engineSound->set_mute(true);
  }
  // Music has a setting of its own, so it is silenced even when the sound effects are switched
  // off.
  if (s.GetString(keys::uyemuzik, "") != keys::acik) return;
  SceneObject* manager = e.Find(kSesYoneticisi);
  SoundSource* music = manager ? manager->GetComponent<SoundSource>() : nullptr;
  if (!music || !music->isPlaying()) return;
  if (stopMusic) music->Stop();
  music->set_mute(true);
}

// The furthest-level key of a levelled world, or empty for worlds without progress.
std::string_view ProgressKey(int world) {
  switch (world) {
    // The key names count worlds from 1 while the world number counts from 0, so world 3 uses the
    // Dunya4 key.
    case 0: return keys::HangiLeveldeyizDunya1;
    case 1: return keys::HangiLeveldeyizDunya2;
    case 3: return keys::HangiLeveldeyizDunya4;
    default: return {};
  }
}

// The search stays inside the given panel, because several panels use the same object names, such
// as LostBaslik and RetryText. A missing panel, object or text component is skipped, so callers
// need not test for it.
void SetPanelText(SceneObject* panel, const char* name, const std::string& text) {
  if (!panel) return;
  if (SceneObject* o = panel->FindDescendant(name))
    if (auto* t = o->GetComponent<UiText>()) t->text = text;
}

// Both pointers are borrowed; the lists in this file fill them with string literals.
struct PanelText {
  const char* object;
  const char* key;
};

// Each text object of the panel shows its localised key.
void FillTexts(Engine& e, SceneObject* panel, std::initializer_list<PanelText> texts) {
  for (const PanelText& t : texts) SetPanelText(panel, t.object, Localize(e, t.key));
}

// The panel's one line that says why the level ended (empty when nothing said why).
void ShowCause(Engine& e, SceneObject* panel, FailCause cause) {
  std::string_view key = FailCauseKey(cause);
  SetPanelText(panel, "NedenText", key.empty() ? std::string() : Localize(e, std::string(key)));
}

// Accepts null, so optional scene objects can be passed straight in.
void Show(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

// Re-binds a panel button: each press runs `action` once.
void Bind(SceneObject* panel, const char* name, std::function<void()> action) {
  if (!panel) return;
  if (SceneObject* o = panel->FindDescendant(name))
    if (auto* b = o->GetComponent<UiButton>()) {
      // A level end can be reported more than once, and without the clearing a single press would
      // then run SkipLevel several times. Clearing also drops a click sound bound earlier, so that
      // is added again, ahead of the action.
      b->onClick.clear();
      if (auto* click = o->GetComponent<ButonSes>()) b->AddListener([click] { click->PlaySound(); });
      b->AddListener(std::move(action));
    }
}

}  // namespace

// Reached through Win, and through LoseLife when world 4's last life is gone. Worlds 4 to 6 go
// straight to the score panel; the others play the finish particles and leave progress and the win
// panel to BekleLeveliBitir.
void YolCiz::levelbittigetir() {
  Engine& e = engine();
  Store& s = store();
  // The first reported end decides the outcome; LoseLife also relies on this to ignore hits after
  // the end.
  if (outcome_ == Outcome::Running) outcome_ = Outcome::Won;
  // 1. Wins count towards the rating prompt.
  int count = s.GetInt(keys::OylamaIcinSay, 0);
  // With the default limit of 30, thirty wins bring the count to 30 and the next one opens the
  // prompt. The count then stays put, so later wins open it again until Oyver or OyverEkraniKapat
  // resets it.
  if (count < s.GetInt(keys::OylamaSayLimit, 30)) s.SetInt(keys::OylamaIcinSay, count + 1);
  else OyverEkraniAc();
  // 2.
  Show(_TekerOlustur, false);
  Show(_TekerOlusturSabit, false);
  Show(e.Find(kLevel5ParcaDus), false);
  // 3.–4.
  SilenceForTheEnd(e, levelbitticlip, source, true);
  // 5.–7.
  oyundurdumu = true;
  int world = s.GetInt(keys::hangidunya, 0);
  if (world >= 4 && world <= 6) {
    LevelSonsuzGetir(world);
    return;
  }
  Show(BitisParticles, true);
  if (BitisParticles)
    for (auto* fx : BitisParticles->GetComponents<ParticleEffect>()) fx->Play();
  StartRoutine(BekleLeveliBitir());
}

// Runs 0.4 seconds after the win, then saves progress before it opens the panel and starts the
// routine that stops the car.
Routine YolCiz::BekleLeveliBitir() {
  co_await WaitSeconds{0.4f};
  Store& s = store();
  int world = s.GetInt(keys::hangidunya, 0);
  int level = s.GetInt(keys::Formed(keys::hangilevel, world), 1);
  // The player's own levels stand outside the worlds: they unlock nothing and have no next.
  const bool own = OwnLevelOf(s).has_value();
  // Progress does not move backwards: finishing level 5 with 5 stored writes 6, but replaying
  // level 2 afterwards compares 3 with 6 and leaves it alone.
  if (std::string_view key = ProgressKey(world); !key.empty() && !own)
    if (level + 1 >= s.GetInt(key, 1)) s.SetInt(key, level + 1);
  OpenPanel(levelbitti);
  FillTexts(engine(), levelbitti,
            {{"LostBaslik", "win_baslik"},
             {"PanelText", "win_panel"},
             {"KapatText", "pause_geri"},
             {"RetryText", "pause_retry"},
             {"ResumeText", "win_sonraki"},
             {"IzleText", "win_izle"}});
  // Level 24 is the last one, so winning it hides the button that leads to the next level.
  if ((level + 1 > 24 || own) && levelbitti)
    if (SceneObject* next = levelbitti->FindDescendant("SButton")) next->SetActive(false);
  if (SceneObject* watch = levelbitti ? levelbitti->FindDescendant("IzleButton") : nullptr) {
    auto* theater = engine().service<ReplayTheater>();
    // The button is set either way, so it is hidden when there is no theatre or no run to watch.
    watch->SetActive(theater && theater->CanWatchLastRun());
  }
  Show(levelfailed, false);
  StartRoutine(BirazBekleZamaniDurdur());
}

// May run again after the end, for instance when LoseCargo reports further goods below the target.
// The outcome and a known cause keep their first values, and Bind replaces the button actions
// instead of adding to them.
void YolCiz::levelfailedgetir(FailCause cause) {
  Engine& e = engine();
  Store& s = store();
  if (outcome_ == Outcome::Running) outcome_ = Outcome::Failed;
  // A first call without a known cause leaves room for a later call to supply one.
  if (failCause_ == FailCause::Unknown) failCause_ = cause;
  oyundurdumu = true;
  Show(_TekerOlustur, false);
  Show(_TekerOlusturSabit, false);
  SilenceForTheEnd(e, levelfailclip, source, false);
  int world = s.GetInt(keys::hangidunya, 0);
  // These worlds show a score panel in place of the failure panel, with the cause written on it.
  if (world >= 4 && world <= 6) {
    LevelSonsuzGetir(world);
  } else {
    Show(levelbitti, false);
    OpenPanel(levelfailed);
    FillTexts(e, levelfailed,
              {{"LostBaslik", "failed_baslik"},
               {"PanelText", "failed_panel"},
               {"KapatText", "pause_geri"},
               {"RetryText", "pause_retry"},
               {"ResumeText", "failed_skip"},
               {"TSkipText", "failed_skiptum"}});
    ShowCause(e, levelfailed, failCause_);
    Bind(levelfailed, "SButton", [this] { SkipLevel(); });
    Bind(levelfailed, "TButton", [this] { UnlockAllLevels(); });
    // Skipping leads to a next level, which the player's own levels do not have.
    if (OwnLevelOf(s) && levelfailed)
      for (const char* skip : {"SButton", "TButton"})
        if (SceneObject* b = levelfailed->FindDescendant(skip)) b->SetActive(false);
  }
  StartRoutine(BirazBekleZamaniDurdur());
}

// The car keeps moving for 0.3 seconds, then its body becomes Static so that physics no longer
// moves it. The body is looked up after the wait, since it may have been destroyed meanwhile.
Routine YolCiz::BirazBekleZamaniDurdur() {
  co_await WaitSeconds{0.3f};
  if (SceneObject* body = PlayerBody(engine()))
    if (auto* rb = body->GetComponent<Rigidbody2D>()) rb->set_bodyType(BodyType::Static);
}

// Both end paths come here for worlds 4 to 6. The scores are read from the store, where Update and
// FixedUpdate wrote them during the run, not from the controller's fields.
void YolCiz::LevelSonsuzGetir(int dunya) {
  Show(levelbitti, false);
  Show(levelfailed, false);
  Show(LevelSonsuz, true);
  // This range also guards the kTitles index below: world 5 takes entry 5 - 4 = 1, and a world
  // outside 4 to 6 would read past the table.
  if (dunya < 4 || dunya > 6) return;
  Store& s = store();
  Engine& e = engine();
  SetPanelText(LevelSonsuz, "ESkor", FormatScore(s.GetInt(keys::LevelKey(dunya, keys::Skor), 0)));
  SetPanelText(LevelSonsuz, "EBest", FormatScore(s.GetInt(keys::LevelKey(dunya, keys::Best), 0)));
  OpenPanel(LevelSonsuz);
  static const char* const kTitles[] = {"oyun_dunya4", "oyun_dunya5", "oyun_dunya6"};
  FillTexts(e, LevelSonsuz,
            {{"LostBaslik", kTitles[dunya - 4]},
             {"KapatText", "pause_geri"},
             {"RetryText", "pause_retry"},
             {"ResumeText", "sonsuz_skor"},
             {"TSkipText", "sonsuz_tumskor"},
             {"SkorText", "oyun_skor"},
             {"SkorBestText", "oyun_skorbest"}});
  // World 4 ends only when its last life is lost, through the win path.
  if (dunya == 4 && failCause_ == FailCause::Unknown) failCause_ = FailCause::LivesOut;
  ShowCause(e, LevelSonsuz, failCause_);
  // The stored best is what gets posted, not the score of the run that just ended.
  if (SceneObject* board = e.Find(kLeaderBoard))
    if (auto* poster = board->GetComponent<ScorePoster>())
      poster->skoryolla(static_cast<long long>(s.GetInt(keys::LevelKey(dunya, keys::Best), 0)),
                        settings::LeaderboardOf(dunya));
}

// Unlocks the next level under the same rule as a win, then makes it the chosen level and reloads
// the scene, which builds it.
void YolCiz::SkipLevel() {
  Store& s = store();
  int world = s.GetInt(keys::hangidunya, 0);
  std::string levelKey = keys::Formed(keys::hangilevel, world);
  if (std::string_view key = ProgressKey(world); !key.empty()) {
    int level = s.GetInt(levelKey, 1);
    if (level + 1 >= s.GetInt(key, 1)) s.SetInt(key, level + 1);
  }
  s.SetInt(levelKey, s.GetInt(levelKey, 0) + 1);
  engine().time().timeScale = 1;
  engine().ReloadActiveScene();
}

// Covers the three worlds that ProgressKey knows, up to their last level, 24. The panel stays open
// and the current level is not changed.
void YolCiz::UnlockAllLevels() {
  for (std::string_view key : {keys::HangiLeveldeyizDunya1, keys::HangiLeveldeyizDunya2, keys::HangiLeveldeyizDunya4})
    store().SetInt(key, 24);
}

void YolCiz::OyverEkraniAc() {
  OpenPanel(oyver);
  FillTexts(engine(), oyver,
            {{"OyverBaslik", "oyver_baslik"},
             {"OyverPanelText", "oyver_aciklama"},
             {"OyverSatinAlText", "oyver_buton"},
             {"OyverKapatText", "ayarlar_kapat"}});
}

// From -500, with the default limit of 30, it takes 530 more wins to reach the limit again.
void YolCiz::Oyver() {
  store().SetInt(keys::OylamaIcinSay, -500);
  if (auto* links = engine().service<LinkOpener>()) links->Open(settings::kStorePageLink);
  PlayPanelClose(oyver);
  StartRoutine(MenuKapat("oyver"));
}

// Closing without rating puts the count at 15, so with the default limit the prompt returns on the
// sixteenth win from here.
void YolCiz::OyverEkraniKapat() {
  store().SetInt(keys::OylamaIcinSay, 15);
  PlayPanelClose(oyver);
  StartRoutine(MenuKapat("oyver"));
}

// The wait leaves time for the closing animation before the panel is hidden. The text is taken by
// value because the coroutine outlives the caller's temporary; a reference would dangle after the
// wait.
Routine YolCiz::MenuKapat(std::string tip) {
  co_await WaitSeconds{0.3f};
  if (tip == "oyver") Show(oyver, false);
}

void YolCiz::UzakYildizlariAc() { StartRoutine(YildizlariAc()); }

Routine YolCiz::YildizlariAc() {
  SceneObject* body = PlayerBody(engine());
  SceneObject* stars = body ? body->FindChild("DonenYildizlar") : nullptr;
  if (!stars) co_return;
  stars->SetActive(true);
  // The sound setting is applied on each showing, so a change made during the level takes effect
  // the next time.
  if (auto* sound = stars->GetComponent<SoundSource>())
    sound->set_enabled(store().GetString(keys::uyeses, "") == keys::acik);
  co_await WaitSeconds{3};
  // The car may be gone by now (a new scene never resumes this routine, but a destroy might).
  if (SceneObject* again = PlayerBody(engine()))
    if (SceneObject* s = again->FindChild("DonenYildizlar")) s->SetActive(false);
}

}  // namespace yokus
