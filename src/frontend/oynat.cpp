#include "frontend/oynat.h"

#include <string>

#include "game/object_names.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"

namespace yokus {

void oynat::Update() {
  const float frame = engine().time().deltaTime;
  timeLeft -= frame;
  if (timeLeft >= 0) return;
  resimadi = resimadi == 2 ? 0 : resimadi + 1;
  if (SceneObject* holder = engine().Find(kResimObjesi))
    if (auto* image = holder->GetComponent<UiImage>())
      image->overrideSprite = engine().resources().LoadSprite(std::to_string(resimadi));
  // Re-armed from the frame time, not 0.3 s: the pictures then run about every second frame.
  timeLeft = frame * 1.3f;
}

}  // namespace yokus
