// The menu scenes: each draws the background road behind its screen.
#include "platform/core/engine.h"
#include "platform/store/store.h"
#include "play/store_keys.h"
#include "scenes/scenes.h"
#include "scenes/ui_builders.h"
#include "scenes/world_objects.h"

namespace yokus {

void BuildMainMenu(Engine& e) {
  BuildRoadScene(e, false);
  SceneObject* canvas = UiCanvas(e, "Canvas");
  AddImage(e, UiObject(e, "Logo", canvas, anchor::Top, {0, -170}, {780, 260}), "Ui/logo");
  // The click handler holds the engine by reference and runs after this builder has returned, so
  // the engine must outlive the button.
  MakeButton(e, "PlayButton", canvas, anchor::Center, {0, -90}, {360, 110}, "Ui/button",
             [&e] { e.LoadScene(kSceneWorldSelect); });
}

void BuildWorldSelect(Engine& e) {
  BuildRoadScene(e, false);
  UiCanvas(e, "Canvas");
}

void BuildLoading(Engine& e) {
  SceneObject* canvas = UiCanvas(e, "Canvas");
  AddImage(e, UiObject(e, "Resim", canvas, anchor::Center, {0, 0}, {1280, 720}), "0");
  // The level is requested from Update and not from the builder, so the picture is already part of
  // the scene when the load is asked for.
  struct LoadLevel : Component {
    void Update() override { engine().LoadScene(kSceneLevel); }
  };
  canvas->AddComponent<LoadLevel>();
}

void BuildEditor(Engine& e) { BuildRoadScene(e, false); }

}  // namespace yokus
