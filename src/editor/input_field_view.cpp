/*
 * Mirrors an input field into a text object, choosing placeholder, caret and colours by focus, and
 * cuts long text into lines by counting UTF-8 letters.
 */
#include "editor/input_field_view.h"

#include <vector>

#include "platform/core/scene_object.h"
#include "platform/ui/ui.h"

namespace yokus {

namespace {

// Continuation bytes look like 10xxxxxx; any other byte begins a letter, so a cut never falls
// inside one.
bool StartsLetter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

std::string CutIntoLines(std::string_view text, int lettersPerLine, int maxLines) {
  if (lettersPerLine <= 0 || maxLines <= 0) return std::string(text);
  std::vector<std::string_view> lines;
  size_t begin = 0;
  int letters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!StartsLetter(text[i])) continue;
    // The cut waits for the next letter, so a text that exactly fills a line gets no empty line
    // after it.
    if (letters == lettersPerLine) {
      lines.push_back(text.substr(begin, i - begin));
      begin = i;
      letters = 0;
    }
    ++letters;
  }
  lines.push_back(text.substr(begin));
  // With 5 lines and maxLines 2, first is 3 and the last two are shown.
  size_t first = lines.size() > static_cast<size_t>(maxLines) ? lines.size() - maxLines : 0;
  std::string out = first > 0 ? "…" : "";
  for (size_t i = first; i < lines.size(); ++i) {
    if (i > first) out += "\n";
    out += lines[i];
  }
  return out;
}

void InputFieldView::Update() {
  auto* field = gameObject().GetComponent<UiInputField>();
  if (!field || !shown) return;
  bool empty = field->text.empty();
  std::string text = empty && !field->focused ? field->placeholder : field->text;
  if (field->focused) text += "|";
  shown->text = CutIntoLines(text, lettersPerLine, maxLines);
  shown->color = empty && !field->focused ? placeholderColor : textColor;
  if (background) background->color = field->focused ? focusedColor : idleColor;
}

}  // namespace yokus
