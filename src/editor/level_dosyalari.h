#pragma once
// The editor's named levels and its verdict, on "_LevelDosyalari": the working level saved
// under a name in "levels/" of the data folder, a saved level opened again, and "Can it be
// finished?" answered by the autopilot while the designer goes on editing.
#include <string>
#include <vector>

#include "level/player_levels.h"
#include "platform/core/component.h"

namespace yokus {

class LevelOlusturuCu;
class UiText;

class LevelDosyalari : public Component {
 public:
  static constexpr int kRows = 8;  // saved levels shown a page

  LevelOlusturuCu* editor = nullptr;
  SceneObject* liste = nullptr;      // the panel listing the saved levels
  UiText* karar = nullptr;           // the verdict line
  SceneObject* kararIzle = nullptr;  // plays the autopilot's try behind the verdict

  // The working level and its finish, under the name in "InputFieldLevelAdi".
  void IsimleKaydet();
  void ListeyiAc();
  void ListeyiKapat();
  void SonrakiSayfa();
  void OncekiSayfa();
  // Opens the level of a row of the list ("KayitliLevel" + row) for editing.
  void Yukle(int row);
  void BitirilebilirMi();
  void KararIzle();

  const std::vector<SavedLevel>& kayitlar() const { return levels_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  std::string WholeText() const;
  void ShowPage();
  void ShowVerdict();
  void OpenInEditor(const SavedLevel& level);

  std::vector<SavedLevel> levels_;
  LevelPage page_{kRows};
  bool judging_ = false;
};

}  // namespace yokus
