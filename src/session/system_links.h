#pragma once
// Opens links with the system's browser.
#include "platform/core/link_opener.h"

namespace yokus {

class SystemLinkOpener : public LinkOpener {
 public:
  bool Open(std::string_view url) override;
};

}  // namespace yokus
