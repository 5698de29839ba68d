#pragma once
// Shows an input field's text: the painter draws texts and pictures, not fields, so this
// mirrors the field into a child text every frame, with a caret while the field is focused
// and the placeholder while it is empty. Long texts (a whole level description has no blanks)
// are cut into lines of a fixed number of letters, and only the last lines are shown.
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/resources.h"

namespace yokus {

class UiImage;
class UiInputField;
class UiText;

class InputFieldView : public Component {
 public:
  UiText* shown = nullptr;        // the child text
  UiImage* background = nullptr;  // tinted while focused; may be null
  int lettersPerLine = 0;         // 0: one line, never cut
  int maxLines = 1;
  Color textColor{0.1f, 0.1f, 0.15f, 1};
  Color placeholderColor{0.45f, 0.45f, 0.5f, 1};
  Color idleColor{1, 1, 1, 0.92f};
  Color focusedColor{1, 0.96f, 0.75f, 1};

 protected:
  void Update() override;
};

// The text cut after every `lettersPerLine` UTF-8 letters, keeping the last `maxLines` lines;
// when lines were left out the first shown line begins with "…".
std::string CutIntoLines(std::string_view text, int lettersPerLine, int maxLines);

}  // namespace yokus
