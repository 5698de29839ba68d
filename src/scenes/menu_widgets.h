#pragma once
// The pieces the two menu scenes share: buttons with their click sound, the settings,
// rating and quit panels, the share buttons and the decoration spawners.
#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/core/resources.h"

namespace yokus {

class Engine;
class SceneObject;
class UiButton;
class UiYonetimi;

// Dark text on the light inside of a panel.
inline constexpr Color kPanelInk{0.24f, 0.17f, 0.36f, 1};

// A button with its picture and the click sound.
UiButton* MenuButton(Engine& e, const std::string& name, SceneObject* parent, Vec2 anchorAt, Vec2 offset, Vec2 size,
                     const std::string& sprite, std::function<void()> onClick);
// A small round button showing `icon`.
UiButton* IconButton(Engine& e, const std::string& name, SceneObject* parent, Vec2 anchorAt, Vec2 offset,
                     const std::string& icon, std::function<void()> onClick, Color iconTint = {});

// A modal panel: a full-screen dim that takes the clicks meant for what lies below, and a
// window in the middle; both open and close with the panel animation. Starts switched off.
struct ModalPanel {
  SceneObject* root;
  SceneObject* window;
};
ModalPanel BuildModalPanel(Engine& e, const std::string& name, SceneObject* canvas, Vec2 windowSize);

// The panels of the menu controller, stored into its references.
void BuildSettingsPanel(Engine& e, SceneObject* canvas, UiYonetimi& menu);
void BuildRatingPanel(Engine& e, SceneObject* canvas, UiYonetimi& menu);
void BuildQuitDialog(Engine& e, SceneObject* canvas, UiYonetimi& menu);

// The three share buttons along the bottom-right edge.
void BuildShareButtons(Engine& e, SceneObject* canvas);

// The view of the menus on their background road, and the two wheel spawners above it
// (the wheels they drop fall into the gap of the road and vanish there).
void FrameMenuRoad(Engine& e);

}  // namespace yokus
