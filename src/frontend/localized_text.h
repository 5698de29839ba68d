#pragma once
// A static text declared by key: sets the UiText and the TextMesh of its object to the key's
// text in the current language when enabled and again whenever the language changes.
#include <string>

#include "platform/core/component.h"

namespace yokus {

class DilAyarla;

class LocalizedText : public Component {
 public:
  LocalizedText() = default;
  explicit LocalizedText(std::string k) : key(std::move(k)) {}

  // Shows the key's text of `dil` on the object's texts.
  void Show(const DilAyarla& dil);
  // Changes the key and shows its text, when the scene has a "_CokluDil".
  void SetKey(std::string newKey);

  std::string key;

 protected:
  void OnEnable() override { Refresh(); }
  // Texts added after this component are filled here, before the first frame.
  void Start() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace yokus
