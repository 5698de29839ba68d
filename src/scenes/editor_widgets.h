#pragma once
// The controls of the editor scene: flat panels, buttons with a label, input fields with a
// label, and the rows of a label, a field and its ± buttons.
#include <functional>
#include <string>

#include "platform/core/math.h"

namespace yokus {

class Engine;
class SceneObject;
class UiButton;
class UiInputField;

using Action = std::function<void()>;

// A translucent dark panel; its children are laid out from its top-left corner.
SceneObject* EditorPanel(Engine& e, const std::string& name, SceneObject* parent, Vec2 anchorAt, Vec2 offset, Vec2 size,
                         Vec2 pivot);
// Positions below are the top-left corner of the control inside its parent, y down. Labels
// are language keys, shown in the player's language.
UiButton* EditorButton(Engine& e, const std::string& name, SceneObject* parent, Vec2 topLeft, Vec2 size,
                       const std::string& labelKey, Action onClick, int fontSize = 20);
SceneObject* EditorLabel(Engine& e, const std::string& name, SceneObject* parent, Vec2 topLeft, Vec2 size,
                         const std::string& key, int fontSize = 20);
// A text shown as it stands (a read-out the game fills in).
SceneObject* EditorText(Engine& e, const std::string& name, SceneObject* parent, Vec2 topLeft, Vec2 size,
                        const std::string& text, int fontSize = 20);
// A field showing its text (cut into lines of `lettersPerLine` letters when that is set).
UiInputField* EditorField(Engine& e, const std::string& name, SceneObject* parent, Vec2 topLeft, Vec2 size,
                          const std::string& text, int fontSize = 20, int lettersPerLine = 0, int maxLines = 1);

// A row: label (a language key), "-" button, field, "+" button, in an object of its own.
struct FieldRow {
  SceneObject* row;
  UiInputField* field;
};
FieldRow StepperRow(Engine& e, const std::string& rowName, SceneObject* parent, Vec2 topLeft,
                    const std::string& labelName, const std::string& labelKey, const std::string& fieldName,
                    const std::string& buttonStem, Action minus, Action plus, float labelWidth = 160);

}  // namespace yokus
