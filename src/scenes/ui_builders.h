#pragma once
// Small helpers that lay out UI objects of the scenes.
#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/core/resources.h"
#include "platform/ui/ui.h"

namespace yokus {

class Engine;
class SceneObject;

// Anchors, as fractions of the parent: bottom-left is (0, 0).
namespace anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1}, Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f},
    BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}

SceneObject* UiObject(Engine& e, const std::string& name, SceneObject* parent, Vec2 anchorAt, Vec2 offset, Vec2 size,
                      Vec2 pivot = {0.5f, 0.5f});
// A full-screen holder of UI.
SceneObject* UiCanvas(Engine& e, const std::string& name, SceneObject* parent = nullptr);
UiText* AddText(SceneObject* o, const std::string& text, int size, Color color = {1, 1, 1, 1},
                TextAlign align = TextAlign::Center);
UiImage* AddImage(Engine& e, SceneObject* o, const std::string& sprite, Color color = {}, float slice = 0);
// A button with its picture and an optional label child named `labelName`.
UiButton* MakeButton(Engine& e, const std::string& name, SceneObject* parent, Vec2 anchorAt, Vec2 offset, Vec2 size,
                     const std::string& sprite, std::function<void()> onClick = {});
SceneObject* MakeLabel(Engine& e, const std::string& name, SceneObject* parent, Vec2 anchorAt, Vec2 offset, Vec2 size,
                       const std::string& text, int fontSize, Color color = {1, 1, 1, 1},
                       TextAlign align = TextAlign::Center);

}  // namespace yokus
