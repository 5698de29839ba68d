#pragma once
// Where the editor puts an exported level description besides the log, and where a pasted
// one comes from. The application may
// register another clipboard as an engine service (tests record what was copied).
#include <optional>
#include <string>

namespace yokus {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // False when there is no clipboard to write to.
  virtual bool SetText(const std::string& text) = 0;
  // None when there is no clipboard or it holds no text.
  virtual std::optional<std::string> GetText() = 0;
};

// The system clipboard through SDL; there is none without a window (headless runs).
class SystemClipboard : public Clipboard {
 public:
  bool SetText(const std::string& text) override;
  std::optional<std::string> GetText() override;
};

}  // namespace yokus
