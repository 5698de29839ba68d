/*
 * Builds the editor's panels, buttons, labels, fields and stepper rows out of the general UI
 * builders. Controls are placed from the top-left corner of their parent with y down, and one
 * helper converts that to the UI's upward y. Labelled controls are made with empty text and a
 * LocalizedText component holding the key, while stepper signs and read-outs carry their text
 * directly. A stepper row is put together from the other controls here, so a change to a button or
 * field shows up there too.
 */
#include "scenes/editor_widgets.h"

#include "editor/input_field_view.h"
#include "frontend/localized_text.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "scenes/ui_builders.h"

namespace yokus {

namespace {

constexpr Color kPanelColor{0.1f, 0.09f, 0.18f, 0.62f};
constexpr Vec2 kTopLeftPivot{0, 1};
constexpr float kStepperSize = 40;
constexpr float kStepperFieldWidth = 140;

// Negates y and pins the object by its top-left corner: topLeft {12, 40} becomes the offset {12,
// -40} from the parent's top-left.
SceneObject* Placed(Engine& e, const std::string& name, SceneObject* parent, Vec2 topLeft, Vec2 size) {
  return UiObject(e, name, parent, anchor::TopLeft, {topLeft.x, -topLeft.y}, size, kTopLeftPivot);
}

// A button whose label shows `text` as it stands.
UiButton* Button(Engine& e, const std::string& name, SceneObject* parent, Vec2 topLeft, Vec2 size,
                 const std::string& text, Action onClick, int fontSize) {
  SceneObject* o = Placed(e, name, parent, topLeft, size);
  // Long buttons take the long picture, square ones the small one; both simply stretch.
  bool wide = size.x > size.y * 1.5f;
  // A 118 by 40 button is wide, since 118 exceeds 60; a 40 by 40 stepper button is not.
  AddImage(e, o, wide ? "Ui/button" : "Ui/button_small");
  auto* button = o->AddComponent<UiButton>();
  // An empty action is skipped, so a caller can pass {} and add its own listener later, as the
  // piece buttons do.
  if (onClick) button->AddListener(std::move(onClick));
  MakeLabel(e, name + "Text", o, anchor::Center, {0, 2}, size, text, fontSize);
  return button;
}

}  // namespace

SceneObject* EditorPanel(Engine& e, const std::string& name, SceneObject* parent, Vec2 anchorAt, Vec2 offset, Vec2 size,
                         Vec2 pivot) {
  SceneObject* panel = UiObject(e, name, parent, anchorAt, offset, size, pivot);
  AddImage(e, panel, "", kPanelColor);
  return panel;
}

UiButton* EditorButton(Engine& e, const std::string& name, SceneObject* parent, Vec2 topLeft, Vec2 size,
                       const std::string& labelKey, Action onClick, int fontSize) {
  UiButton* b = Button(e, name, parent, topLeft, size, "", std::move(onClick), fontSize);
  // Relies on Button naming the label child name + "Text"; change both together.
  b->gameObject().FindChild(name + "Text")->AddComponent<LocalizedText>(labelKey);
  return b;
}

SceneObject* EditorText(Engine& e, const std::string& name, SceneObject* parent, Vec2 topLeft, Vec2 size,
                        const std::string& text, int fontSize) {
  SceneObject* o = Placed(e, name, parent, topLeft, size);
  AddText(o, text, fontSize, {1, 1, 1, 1}, TextAlign::Left);
  return o;
}

SceneObject* EditorLabel(Engine& e, const std::string& name, SceneObject* parent, Vec2 topLeft, Vec2 size,
                         const std::string& key, int fontSize) {
  SceneObject* o = EditorText(e, name, parent, topLeft, size, "", fontSize);
  o->AddComponent<LocalizedText>(key);
  return o;
}

UiInputField* EditorField(Engine& e, const std::string& name, SceneObject* parent, Vec2 topLeft, Vec2 size,
                          const std::string& text, int fontSize, int lettersPerLine, int maxLines) {
  SceneObject* o = Placed(e, name, parent, topLeft, size);
  auto* view = o->AddComponent<InputFieldView>();
  // The view keeps the image and, below, the text object, and takes its starting colours from its
  // own settings.
  view->background = AddImage(e, o, "", view->idleColor);
  auto* field = o->AddComponent<UiInputField>();
  field->SetText(text);
  // The text is inset by 8 on each side, so a field 244 wide leaves 228 for letters.
  SceneObject* shown = UiObject(e, "Text", o, anchor::Left, {8, 0}, {size.x - 16, size.y}, {0, 0.5f});
  // The start text goes to the field as its value and to this object as what is seen; the two must
  // agree from the start.
  view->shown = AddText(shown, text, fontSize, view->textColor, TextAlign::Left);
  view->shown->outline = false;
  view->lettersPerLine = lettersPerLine;
  view->maxLines = maxLines;
  return field;
}

FieldRow StepperRow(Engine& e, const std::string& rowName, SceneObject* parent, Vec2 topLeft,
                    const std::string& labelName, const std::string& labelKey, const std::string& fieldName,
                    const std::string& buttonStem, Action minus, Action plus, float labelWidth) {
  // With a label of 40 the row is 300 wide: "-" at 40, the field at 90, "+" at 240 and ending at
  // 280. The gaps are a quarter of a button, 10 each.
  float width = labelWidth + 3 * kStepperSize + kStepperFieldWidth;
  SceneObject* row = Placed(e, rowName, parent, topLeft, {width, kStepperSize});
  EditorLabel(e, labelName, row, {0, 0}, {labelWidth, kStepperSize}, labelKey);
  float x = labelWidth;
  Button(e, buttonStem + "Geri", row, {x, 0}, {kStepperSize, kStepperSize}, "-", std::move(minus), 26);
  x += kStepperSize + kStepperSize / 4;
  UiInputField* field = EditorField(e, fieldName, row, {x, 0}, {kStepperFieldWidth, kStepperSize}, "");
  x += kStepperFieldWidth + kStepperSize / 4;
  Button(e, buttonStem + "ileri", row, {x, 0}, {kStepperSize, kStepperSize}, "+", std::move(plus), 26);
  return {row, field};
}

}  // namespace yokus
