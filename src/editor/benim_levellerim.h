#pragma once
// The "My levels" screen of the world select, on "_BenimLevellerim": the levels the player
// saved, each with its best time when it was finished, to play, edit, copy out as text or
// delete (after asking); and a level text pasted from the clipboard, kept under a new name.
#include <memory>
#include <string>
#include <vector>

#include "editor/clipboard.h"
#include "level/player_levels.h"
#include "platform/core/component.h"

namespace yokus {

class BenimLevellerim : public Component {
 public:
  static constexpr int kRows = 5;  // levels shown a page

  SceneObject* panel = nullptr;    // the screen's panel
  SceneObject* silSoru = nullptr;  // "Delete it?"

  void Ac();
  void Kapat();
  void SonrakiSayfa();
  void OncekiSayfa();
  // The row's level ("LevelSatir" + row) in the level scene, or in the editor.
  void Oyna(int row);
  void Duzenle(int row);
  void Kopyala(int row);
  // Asks first; SilOnayla deletes, SilVazgec keeps it.
  void Sil(int row);
  void SilOnayla();
  void SilVazgec();
  void Yapistir();

  const std::vector<SavedLevel>& kayitlar() const { return levels_; }
  const std::string& sonMesaj() const { return message_; }

 private:
  const SavedLevel* RowLevel(int row) const;
  void Reload();
  void ShowPage();
  void Say(const std::string& text);
  std::string StatusOf(const SavedLevel& level) const;
  Clipboard& clipboard();

  std::vector<SavedLevel> levels_;
  LevelPage page_{kRows};
  std::string deleting_;
  std::string message_;
  std::unique_ptr<Clipboard> systemClipboard_;
};

}  // namespace yokus
