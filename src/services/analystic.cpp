/*
 * When the component wakes, it builds the event from the active scene and the store, and sends it
 * with the world and level as parameters.
 */
#include "services/analystic.h"

#include "platform/core/engine.h"
#include "platform/services/analytics.h"
#include "services/usage_event.h"

namespace yokus {

void Analystic::Awake() {
  Analytics* analytics = engine().service<Analytics>();
  if (!analytics) return;
  UsageEvent event = UsageEventFor(engine().activeSceneName(), *engine().store());
  analytics->CustomEvent(event.name, {{"levelismi", event.levelismi}, {"hangilevel", event.hangilevel}});
}

}  // namespace yokus
