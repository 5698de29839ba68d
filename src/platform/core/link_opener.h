#pragma once
// Opens an outside link (the store page, a share page) with the system's browser.
#include <string>
#include <string_view>
#include <vector>

namespace yokus {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual bool Open(std::string_view url) = 0;
};

// Remembers the links instead of opening them: headless runs and tests.
class RecordingLinkOpener : public LinkOpener {
 public:
  bool Open(std::string_view url) override {
    opened.emplace_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

}  // namespace yokus
