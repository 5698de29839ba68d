#include "scenes/level0_panels.h"

#include "frontend/buton_ses.h"
#include "platform/core/engine.h"
#include "play/pause.h"
#include "play/yol_ciz.h"
#include "scenes/ui_builders.h"

namespace yokus {

namespace {

constexpr Color kTitle{0.42f, 0.22f, 0.7f, 1};
constexpr Color kBody{0.27f, 0.22f, 0.33f, 1};

SceneObject* Panel(Engine& e, const char* name, SceneObject* canvas, Vec2 size) {
  // A dimmed backdrop keeps clicks away from the game while the panel is open.
  SceneObject* shade = UiCanvas(e, name, canvas);
  AddImage(e, shade, "", {0, 0, 0, 0.45f});
  shade->AddComponent<UiButton>();
  shade->AddComponent<Animator>();
  SceneObject* box = UiObject(e, "Kutu", shade, anchor::Center, {0, 0}, size);
  AddImage(e, box, "Ui/panel", {}, 60);
  shade->SetActive(false);
  return box;
}

UiButton* PanelButton(Engine& e, SceneObject* box, const char* name, const char* label, Vec2 offset, Vec2 size,
                      std::function<void()> onClick, const char* picture = "Ui/button") {
  UiButton* b = MakeButton(e, name, box, anchor::Bottom, offset, size, picture, std::move(onClick));
  b->gameObject().AddComponent<ButonSes>();
  MakeLabel(e, label, &b->gameObject(), anchor::Center, {0, 4}, {size.x - 20, size.y - 20}, "", 30);
  return b;
}

SceneObject* Title(Engine& e, SceneObject* box, const char* name, float y) {
  SceneObject* t = MakeLabel(e, name, box, anchor::Top, {0, y}, {640, 70}, "", 50, kTitle);
  t->GetComponent<UiText>()->outline = false;
  return t;
}

SceneObject* Body(Engine& e, SceneObject* box, const char* name, Vec2 offset, Vec2 size) {
  SceneObject* t = MakeLabel(e, name, box, anchor::Center, offset, size, "", 32, kBody);
  t->GetComponent<UiText>()->outline = false;
  return t;
}

}  // namespace

void BuildEndPanels(Engine& e, SceneObject* canvas, YolCiz& y) {
  // Win: back, retry, next level.
  SceneObject* win = Panel(e, "LevelBitti", canvas, {760, 460});
  Title(e, win, "LostBaslik", -60);
  Body(e, win, "PanelText", {0, 40}, {640, 120});
  PanelButton(e, win, "KapatButton", "KapatText", {-240, 80}, {210, 100}, [&y] { y.GeriDon(); });
  PanelButton(e, win, "RetryButton", "RetryText", {0, 80}, {210, 100}, [&y] { y.TekrarOyna(); });
  PanelButton(e, win, "SButton", "ResumeText", {240, 80}, {210, 100}, [&y] { y.SonrakiLevel(); });
  y.levelbitti = win->parent();

  // Failure: back, retry, skip, unlock all (the last two are bound when the panel opens).
  SceneObject* fail = Panel(e, "LevelFailed", canvas, {800, 520});
  Title(e, fail, "LostBaslik", -60);
  Body(e, fail, "PanelText", {0, 70}, {660, 110});
  PanelButton(e, fail, "KapatButton", "KapatText", {-250, 190}, {230, 96}, [&y] { y.GeriDon(); });
  PanelButton(e, fail, "RetryButton", "RetryText", {0, 190}, {230, 96}, [&y] { y.TekrarOyna(); });
  PanelButton(e, fail, "SButton", "ResumeText", {250, 190}, {230, 96}, {});
  PanelButton(e, fail, "TButton", "TSkipText", {0, 70}, {520, 90}, {});
  y.levelfailed = fail->parent();

  // Score of the endless worlds.
  SceneObject* score = Panel(e, "LevelSonsuz", canvas, {800, 540});
  Title(e, score, "LostBaslik", -60);
  Body(e, score, "SkorText", {-150, 110}, {280, 50});
  MakeLabel(e, "ESkor", score, anchor::Center, {150, 110}, {280, 60}, "", 44, kTitle);
  Body(e, score, "SkorBestText", {-150, 40}, {280, 50});
  MakeLabel(e, "EBest", score, anchor::Center, {150, 40}, {280, 60}, "", 44, kTitle);
  PanelButton(e, score, "KapatButton", "KapatText", {-250, 200}, {230, 96}, [&y] { y.GeriDon(); });
  PanelButton(e, score, "RetryButton", "RetryText", {0, 200}, {230, 96}, [&y] { y.TekrarOyna(); });
  PanelButton(e, score, "SButton", "ResumeText", {250, 200}, {230, 96}, {});
  PanelButton(e, score, "TButton", "TSkipText", {0, 80}, {520, 90}, {});
  y.LevelSonsuz = score->parent();

  // Rating prompt.
  SceneObject* rate = Panel(e, "Oyver", canvas, {720, 440});
  Title(e, rate, "OyverBaslik", -60);
  Body(e, rate, "OyverPanelText", {0, 40}, {620, 130});
  PanelButton(e, rate, "OyverSatinAl", "OyverSatinAlText", {-160, 80}, {280, 100}, [&y] { y.Oyver(); });
  PanelButton(e, rate, "OyverKapat", "OyverKapatText", {160, 80}, {280, 100}, [&y] { y.OyverEkraniKapat(); });
  y.oyver = rate->parent();
}

void BuildPauseMenu(Engine& e, SceneObject* canvas) {
  auto* pause = canvas->AddComponent<Pause>();
  SceneObject* box = Panel(e, "PauseMenu", canvas, {720, 480});
  Title(e, box, "PauseBaslik", -60);
  Body(e, box, "PanelText", {0, 50}, {620, 100});
  PanelButton(e, box, "KapatButton", "KapatText", {-230, 80}, {210, 100}, [pause] { pause->Exit(); });
  PanelButton(e, box, "ResumeButton", "ResumeText", {0, 80}, {210, 100}, [pause] { pause->Resume(); });
  PanelButton(e, box, "RetryButton", "RetryText", {230, 80}, {210, 100}, [pause] { pause->Retry(); });
  pause->PauseMen = box->parent();
  MakeButton(e, "PauseButton", canvas, anchor::TopRight, {-70, -64}, {96, 96}, "Ui/pause", [pause] { pause->Pausing(); });
}

}  // namespace yokus
