#pragma once
// The menu controller of the main menu "ilkmenu" and the world and level select "DunyaSec":
// the play button, the settings, rating and quit panels, the world and level buttons, and
// the back key. Choosing a level writes the world, the level and "Anasayfami" = "hayir"
// and loads the loading scene.
#include <array>
#include <string>

#include "frontend/switch_rows.h"
#include "frontend/world_buttons.h"
#include "platform/core/component.h"
#include "platform/input/press_edge.h"

namespace yokus {

class Ayarlar;
class DilAyarla;
class Store;

class UiYonetimi : public Component {
 public:
  // --- Scene references (set by the scene; any may be missing).
  SceneObject* Leveller = nullptr;  // levels panel
  SceneObject* Dunyalar = nullptr;  // worlds panel
  std::array<SceneObject*, kLevelsPerWorld> levelObjeler{};
  SceneObject* ayarlar = nullptr;      // settings panel
  SceneObject* oyver = nullptr;        // rating panel
  SceneObject* UyariEkrani = nullptr;  // quit dialog
  Ayarlar* ayar = nullptr;             // found on "_Ayarlar" when a world is chosen
  DilAyarla* dil = nullptr;            // found on "_CokluDil" at start
  unsigned char GeriTusuSay = 0;

  // --- Button actions. The world and level buttons pass the name of the pressed button.
  void DunyaSec();
  void IlkMenu();
  void LevelSec(const std::string& pressed);
  void LevelOyna(const std::string& pressed);
  void AyarlarAc();
  void AyarlarKapat();
  void SesButon();
  void MuzikButon();
  void HayaletButon();  // the ghost car's on/off row
  void DilSag() { DilDegistir(); }
  void DilSol() { DilDegistir(); }
  void OyverEkraniAc();
  void Oyver();
  void OyverEkraniKapat();
  void UyariEkraniAc();
  void UyariEkraniKapat();
  void OyunuKapat();
  // The level editor, from the small button of the main menu.
  void EditorAc();
  Routine MenuKapat(std::string tip);

 protected:
  void Start() override;
  void Update() override;

 private:
  Store& store() const;
  std::string Text(std::string_view key) const;
  // The text object `name` inside `panel` (the whole scene when panel is null) gets `text`.
  void SetText(SceneObject* panel, std::string_view name, const std::string& text) const;
  void FillWorldTexts();
  void ShowSwitchRow(SettingSwitch which, bool on, bool toggled);
  // Both language arrows switch between the two languages.
  void DilDegistir();
  // Time scale back to 1, then the scene.
  void LoadScene(const char* name);
  bool InMenuScene() const;

  PressEdge backKey_;
};

}  // namespace yokus
