/*
 * Fills the loading text once at the start, then asks for the level scene on the first update.
 */
#include "frontend/yukleniyor.h"

#include "frontend/dil_ayarla.h"
#include "game/scene_names.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"

namespace yokus {

void Yukleniyor::Start() {
  dil = FindDilAyarla(engine());
  if (SceneObject* text = engine().FindIncludingInactive("YukleniyorText"))
    if (auto* t = text->GetComponent<UiText>()) t->text = dil ? dil->g("oyun_yukleniyor") : std::string();
}

void Yukleniyor::Update() {
  // Keeps later frames from asking for the scene again.
  if (asked_) return;
  asked_ = true;
  engine().time().timeScale = 1;
  engine().LoadScene(kSceneLevel);
}

}  // namespace yokus
