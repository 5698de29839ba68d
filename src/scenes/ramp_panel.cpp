/*
 * Lays out three buttons on a stretched holder, each calling one method of the YolCiz controller.
 * The callbacks keep a plain pointer to it, so the controller must outlive the panel.
 */
#include "scenes/ramp_panel.h"

#include "platform/core/engine.h"
#include "play/yol_ciz.h"
#include "scenes/ui_builders.h"

namespace yokus {

SceneObject* BuildRampPanel(Engine& e, SceneObject* canvas, YolCiz& y, PlaySceneObjects& objects) {
  SceneObject* panel = UiCanvas(e, "_YolCizButon", canvas);
  YolCiz* controller = &y;
  // Centres at heights 300 and 120 with a size of 150 leave 30 units between the two ramp buttons.
  MakeButton(e, "YolYukseltButon", panel, anchor::BottomLeft, {130, 300}, {150, 150}, "Ui/yukari",
             [controller] { controller->YolYukselt(); });
  MakeButton(e, "YolAlcaltButon", panel, anchor::BottomLeft, {130, 120}, {150, 150}, "Ui/asagi",
             [controller] { controller->YolAlcalt(); });
  MakeButton(e, "YolCizimBitirButon", panel, anchor::BottomRight, {-130, 130}, {170, 170}, "Ui/play",
             [controller] { controller->YolCizimBitir(); });
  panel->SetActive(false);
  objects.yolcizbuton = panel;
  return panel;
}

}  // namespace yokus
