/*
 * Declares the component that opens the menu panel and holds the game's time; without a panel,
 * Pausing does nothing.
 */
#pragma once
// The pause menu on "Canvas".
#include <string>

#include "platform/core/component.h"

namespace yokus {

class DilAyarla;
class SceneObject;

class Pause : public Component {
 public:
  DilAyarla* dil = nullptr;
  SceneObject* PauseMen = nullptr;
  std::string menuLevelName = "MainMenu";

  void Pausing();
  void Resume();
  void Retry();
  void Exit();
  Routine BirazBekleOyunuDurdur();
  bool IsOpen() const;

 protected:
  void Start() override;

 private:
  // True while the delayed stop waits; clearing it cancels that stop.
  bool stopPending_ = false;
};

}  // namespace yokus
