/*
 * Passes the share page address for the chosen service to the engine's LinkOpener; without that
 * service a press does nothing.
 */
#include "frontend/sosyal.h"

#include "game/game_settings.h"
#include "platform/core/engine.h"
#include "platform/core/link_opener.h"

namespace yokus {

Sosyal::Sosyal() : uygulamamiz(settings::kStorePageLink) {}

void Sosyal::Share(ShareService service) {
  if (auto* links = engine().service<LinkOpener>()) links->Open(ShareAddress(service, uygulamamiz));
}

}  // namespace yokus
