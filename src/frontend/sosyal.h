#pragma once
// The share buttons: each opens a service's share page that recommends the game's store page.
#include <string>

#include "frontend/share_link.h"
#include "platform/core/component.h"

namespace yokus {

class Sosyal : public Component {
 public:
  Sosyal();
  // The link that is shared: the game's store page unless the scene says otherwise.
  std::string uygulamamiz;

  void Facebook() { Share(ShareService::Facebook); }
  void Twitter() { Share(ShareService::Twitter); }
  void Google() { Share(ShareService::Google); }

 private:
  void Share(ShareService service);
};

}  // namespace yokus
