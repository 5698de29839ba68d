#include "frontend/sosyal.h"

#include "frontend/link_opening.h"
#include "play/game_settings.h"

namespace yokus {

Sosyal::Sosyal() : uygulamamiz(settings::kStorePageLink) {}

void Sosyal::Share(ShareService service) { OpenLink(engine(), ShareAddress(service, uygulamamiz)); }

}  // namespace yokus
