/*
 * Copies the text of a key from a DilAyarla onto the UiText and the TextMesh of the same object.
 */
#include "frontend/localized_text.h"

#include "frontend/dil_ayarla.h"
#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "platform/ui/ui.h"

namespace yokus {

void LocalizedText::Show(const DilAyarla& dil) {
  auto* text = gameObject().GetComponent<UiText>();
  auto* mesh = gameObject().GetComponent<TextMesh>();
  // Leaves before the lookup, which would log a line for a missing key even with nothing to show
  // it on.
  if (!text && !mesh) return;
  const std::string value = dil.g(key);
  if (text) text->text = value;
  if (mesh) mesh->text = value;
}

void LocalizedText::SetKey(std::string newKey) {
  key = std::move(newKey);
  Refresh();
}

// A scene without "_CokluDil" keeps the texts it was built with.
void LocalizedText::Refresh() {
  if (const DilAyarla* dil = FindDilAyarla(engine())) Show(*dil);
}

}  // namespace yokus
