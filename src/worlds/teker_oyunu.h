#pragma once
// The wheel game of the protect-your-head arena: the spawners that drop wheels and hearts,
// and the falling wheels that score once they got past the driver or cost a life when they
// hit him. In the menus the same spawners drop wheels as decoration.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace yokus {

class TekerOlustur : public Component {
 public:
  std::vector<std::string> templates;  // the falling wheels; the first eight are used
  std::string can;                     // the life pick-up

 protected:
  // Not when first switched on: the play controller switches the arena's spawners on in the
  // middle of its start-up, and the menu flag written here must not change the level it
  // goes on to choose.
  void Start() override;

 private:
  Routine TekerYap();
};

class TekerSil : public Component {
 public:
  bool yanlizcabirkez = true;  // may still score

 protected:
  void Update() override;
  void LateUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  Routine Sil(std::string tip);
  bool removing_ = false;
  // A routine must not destroy its own object (that ends the routine while it runs), so the
  // removal's wait only marks the wheel and the frame's late update takes it away.
  bool due_ = false;
};

class TekerOyunuBitir : public Component {
 public:
  bool birkez = true;  // may still take a life

 protected:
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace yokus
