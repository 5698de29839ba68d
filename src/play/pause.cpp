/*
 * Shows the pause menu and stops the game's time behind it. Pausing opens the panel, fills its
 * texts and starts a routine that sets the time scale to 0 a little later. Resume, Retry and Exit
 * each clear stopPending_ and set the scale back to 1, so neither the running game nor the next
 * scene is left standing still.
 */
#include "play/pause.h"

#include "frontend/dil_ayarla.h"
#include "frontend/localize.h"
#include "frontend/panel_animation.h"
#include "game/scene_names.h"
#include "game/store_keys.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"

namespace yokus {

void Pause::Start() { dil = FindDilAyarla(engine()); }

void Pause::Pausing() {
  if (!PauseMen) return;
  PauseMen->SetActive(true);
  // A name or text component that is not found is passed over, so a panel may lack some of these
  // lines.
  auto text = [&](const char* name, const char* key) {
    if (SceneObject* o = PauseMen->FindDescendant(name))
      if (auto* t = o->GetComponent<UiText>()) t->text = Localize(engine(), key);
  };
  text("PauseBaslik", "pause_baslik");
  text("PanelText", "pause_panel");
  text("KapatText", "pause_geri");
  text("ResumeText", "pause_resume");
  text("RetryText", "pause_retry");
  OpenPanel(PauseMen);
  StartRoutine(BirazBekleOyunuDurdur());
  LogDiagnostic("Pause: the pause menu opens");
}

Routine Pause::BirazBekleOyunuDurdur() {
  stopPending_ = true;
  co_await WaitSeconds{0.4f};
  // A resume during the wait cancels the stop: the game never stands still without the menu.
  if (stopPending_ && PauseMen && PauseMen->activeSelf()) engine().time().timeScale = 0;
  stopPending_ = false;
}

bool Pause::IsOpen() const { return PauseMen && PauseMen->activeSelf(); }

void Pause::Resume() {
  stopPending_ = false;
  engine().time().timeScale = 1;
  if (PauseMen) PauseMen->SetActive(false);
  LogDiagnostic("Pause: the game goes on");
}

void Pause::Retry() {
  stopPending_ = false;
  engine().time().timeScale = 1;
  Store& s = *engine().store();
  int world = s.GetInt(keys::hangidunya, 0);
  // For worlds 4 to 6 the level is put back to 1 before the reload; other worlds reload with the
  // stored choice untouched.
  if (world >= 4 && world <= 6) {
    s.SetInt(keys::hangidunya, world);
    s.SetInt(keys::Formed(keys::hangilevel, world), 1);
    s.SetString(keys::Anasayfami, keys::hayir);
  }
  engine().ReloadActiveScene();
}

void Pause::Exit() {
  stopPending_ = false;
  engine().time().timeScale = 1;
  engine().LoadScene(kSceneWorldSelect);
}

}  // namespace yokus
