/*
 * Starts the opening or closing animation of a panel; one without an Animator is still switched on
 * by opening.
 */
#include "frontend/panel_animation.h"

#include "platform/core/scene_object.h"
#include "platform/ui/ui.h"

namespace yokus {

void OpenPanel(SceneObject* panel) {
  if (!panel) return;
  panel->SetActive(true);
  if (auto* a = panel->GetComponent<Animator>()) {
    a->controller = "Animasyon/OyverEkrani";
    a->Play("Oyver");
  }
}

// Leaves the panel active, so the caller has to switch it off afterwards.
void PlayPanelClose(SceneObject* panel) {
  if (!panel) return;
  if (auto* a = panel->GetComponent<Animator>()) {
    a->controller = "Animasyon/OyverEkraniKapat";
    a->Play("OyverKapat");
  }
}

}  // namespace yokus
