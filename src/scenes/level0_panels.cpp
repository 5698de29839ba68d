#include "scenes/level0_panels.h"

#include "frontend/buton_ses.h"
#include "platform/core/engine.h"
#include "play/pause.h"
#include "play/replay_banner.h"
#include "play/replay_theater.h"
#include "play/yol_ciz.h"
#include "scenes/ui_builders.h"

namespace yokus {

namespace {

constexpr Color kTitle{0.42f, 0.22f, 0.7f, 1};
constexpr Color kBody{0.27f, 0.22f, 0.33f, 1};
constexpr Color kCause{0.72f, 0.16f, 0.16f, 1};
// The panel picture's cream inside starts about 50 px in from its frame: titles sit below
// that edge and button rows above the bottom one, clear of the corner rivets.
constexpr float kTitleDrop = -95;
constexpr float kButtonRow = 105;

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
  // The label keeps off the rounded ends of the button.
  MakeLabel(e, label, &b->gameObject(), anchor::Center, {0, 4}, {size.x - 40, size.y - 20}, "", 30);
  return b;
}

SceneObject* Title(Engine& e, SceneObject* box, const char* name, float y) {
  SceneObject* t = MakeLabel(e, name, box, anchor::Top, {0, y}, {620, 70}, "", 50, kTitle);
  t->GetComponent<UiText>()->outline = false;
  return t;
}

SceneObject* Body(Engine& e, SceneObject* box, const char* name, Vec2 offset, Vec2 size) {
  SceneObject* t = MakeLabel(e, name, box, anchor::Center, offset, size, "", 32, kBody);
  t->GetComponent<UiText>()->outline = false;
  return t;
}

// The one line that says why the level ended.
void CauseLine(Engine& e, SceneObject* box, float y) {
  SceneObject* t = MakeLabel(e, "NedenText", box, anchor::Center, {0, y}, {720, 52}, "", 34, kCause);
  t->GetComponent<UiText>()->outline = false;
}

}  // namespace

void BuildEndPanels(Engine& e, SceneObject* canvas, YolCiz& y, PlaySceneObjects& objects) {
  // Win: back, retry, next level, and watching the run again where the game can replay it.
  SceneObject* win = Panel(e, "LevelBitti", canvas, {840, 540});
  Title(e, win, "LostBaslik", kTitleDrop);
  Body(e, win, "PanelText", {0, 55}, {640, 100});
  PanelButton(e, win, "IzleButton", "IzleText", {0, 228}, {330, 84}, [&e] {
    if (auto* theater = e.service<ReplayTheater>()) theater->WatchLastRun();
  });
  PanelButton(e, win, "KapatButton", "KapatText", {-240, kButtonRow}, {210, 100}, [&y] { y.GeriDon(); });
  PanelButton(e, win, "RetryButton", "RetryText", {0, kButtonRow}, {210, 100}, [&y] { y.TekrarOyna(); });
  // Keys and gamepads start on each panel's main action.
  PanelButton(e, win, "SButton", "ResumeText", {240, kButtonRow}, {210, 100}, [&y] {
    y.SonrakiLevel();
  })->selectedFirst = true;
  objects.levelbitti = win->parent();

  // Above the panels: the note shown while a recorded run plays.
  SceneObject* note = MakeLabel(e, "IzleniyorText", canvas, anchor::Top, {0, -150}, {900, 60}, "", 34);
  note->SetActive(false);
  canvas->AddComponent<ReplayBanner>()->label = note;

  // Failure: back, retry, skip, unlock all (the last two are bound when the panel opens).
  SceneObject* fail = Panel(e, "LevelFailed", canvas, {860, 600});
  Title(e, fail, "LostBaslik", kTitleDrop);
  Body(e, fail, "PanelText", {0, 110}, {660, 60});
  CauseLine(e, fail, 32);
  PanelButton(e, fail, "KapatButton", "KapatText", {-245, 210}, {220, 96}, [&y] { y.GeriDon(); });
  PanelButton(e, fail, "RetryButton", "RetryText", {0, 210}, {220, 96}, [&y] { y.TekrarOyna(); })->selectedFirst = true;
  PanelButton(e, fail, "SButton", "ResumeText", {245, 210}, {220, 96}, {});
  PanelButton(e, fail, "TButton", "TSkipText", {0, 95}, {520, 90}, {});
  objects.levelfailed = fail->parent();

  // Score of the endless worlds.
  SceneObject* score = Panel(e, "LevelSonsuz", canvas, {860, 620});
  Title(e, score, "LostBaslik", kTitleDrop);
  Body(e, score, "SkorText", {-150, 140}, {280, 50});
  MakeLabel(e, "ESkor", score, anchor::Center, {150, 140}, {280, 60}, "", 44, kTitle);
  Body(e, score, "SkorBestText", {-150, 75}, {280, 50});
  MakeLabel(e, "EBest", score, anchor::Center, {150, 75}, {280, 60}, "", 44, kTitle);
  CauseLine(e, score, 12);
  PanelButton(e, score, "KapatButton", "KapatText", {-245, 215}, {220, 96}, [&y] { y.GeriDon(); });
  PanelButton(e, score, "RetryButton", "RetryText", {0, 215}, {220, 96}, [&y] { y.TekrarOyna(); })->selectedFirst =
      true;
  PanelButton(e, score, "SButton", "ResumeText", {245, 215}, {220, 96}, {});
  PanelButton(e, score, "TButton", "TSkipText", {0, 95}, {520, 90}, {});
  objects.LevelSonsuz = score->parent();

  // Rating prompt.
  SceneObject* rate = Panel(e, "Oyver", canvas, {720, 460});
  Title(e, rate, "OyverBaslik", kTitleDrop);
  Body(e, rate, "OyverPanelText", {0, 25}, {600, 130});
  PanelButton(e, rate, "OyverSatinAl", "OyverSatinAlText", {-155, kButtonRow}, {270, 100}, [&y] { y.Oyver(); });
  PanelButton(e, rate, "OyverKapat", "OyverKapatText", {155, kButtonRow}, {270, 100}, [&y] { y.OyverEkraniKapat(); });
  objects.oyver = rate->parent();
}

void BuildPauseMenu(Engine& e, SceneObject* canvas) {
  auto* pause = canvas->AddComponent<Pause>();
  // Under the panel's shade, so that while paused it can be neither clicked nor selected.
  MakeButton(e, "PauseButton", canvas, anchor::TopRight, {-70, -64}, {96, 96}, "Ui/pause",
             [pause] { pause->Pausing(); });
  SceneObject* box = Panel(e, "PauseMenu", canvas, {840, 480});
  Title(e, box, "PauseBaslik", kTitleDrop);
  Body(e, box, "PanelText", {0, 40}, {640, 100});
  PanelButton(e, box, "KapatButton", "KapatText", {-240, kButtonRow}, {210, 100}, [pause] { pause->Exit(); });
  PanelButton(e, box, "ResumeButton", "ResumeText", {0, kButtonRow}, {210, 100}, [pause] {
    pause->Resume();
  })->selectedFirst = true;
  PanelButton(e, box, "RetryButton", "RetryText", {240, kButtonRow}, {210, 100}, [pause] { pause->Retry(); });
  pause->PauseMen = box->parent();
}

}  // namespace yokus
