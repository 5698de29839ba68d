#pragma once
// Opening an outside link from the menus: through the engine's LinkOpener service when one is
// set (tests record the links there), else with the system's browser in a windowed run.
#include <string_view>

#include "platform/core/link_opener.h"

namespace yokus {

class Engine;

// The system's browser, through SDL_OpenURL.
class SdlLinkOpener : public LinkOpener {
 public:
  bool Open(std::string_view url) override;
};

// False when nothing opened it (a headless run without a LinkOpener, or a browser failure,
// which is logged).
bool OpenLink(Engine& engine, std::string_view url);

}  // namespace yokus
