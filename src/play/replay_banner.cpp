/*
 * Sets the label's text once, then shows the label only while a replay plays; with no theater
 * service it is hidden.
 */
#include "play/replay_banner.h"

#include "frontend/localize.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui.h"
#include "play/replay_theater.h"

namespace yokus {

void ReplayBanner::Start() {
  if (!label) return;
  if (auto* text = label->GetComponent<UiText>()) text->text = Localize(engine(), "izle_banner");
  // Settles the label's visibility already at the start.
  Update();
}

void ReplayBanner::Update() {
  if (!label) return;
  auto* theater = engine().service<ReplayTheater>();
  bool watching = theater && theater->Watching();
  if (label->activeSelf() != watching) label->SetActive(watching);
}

}  // namespace yokus
