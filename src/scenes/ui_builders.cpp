/*
 * Composes UI objects in layers: UiObject makes a child with a sized rectangle and UiCanvas one
 * that stretches, while AddText and AddImage attach a component to an object that already exists.
 * MakeButton and MakeLabel combine these steps for the common cases.
 */
#include "scenes/ui_builders.h"

#include "platform/core/engine.h"

namespace yokus {

SceneObject* UiObject(Engine& e, const std::string& name, SceneObject* parent, Vec2 anchorAt, Vec2 offset, Vec2 size,
                      Vec2 pivot) {
  SceneObject* o = e.CreateObject(name, parent);
  o->AddComponent<UiRect>(anchorAt, offset, size, pivot);
  return o;
}

SceneObject* UiCanvas(Engine& e, const std::string& name, SceneObject* parent) {
  SceneObject* o = e.CreateObject(name, parent);
  o->AddComponent<UiRect>()->stretch = true;
  return o;
}

UiText* AddText(SceneObject* o, const std::string& text, int size, Color color, TextAlign align) {
  auto* t = o->AddComponent<UiText>(text, size);
  t->color = color;
  t->align = align;
  return t;
}

// An empty sprite name skips the load and gives the image a null sprite, leaving just its colour.
UiImage* AddImage(Engine& e, SceneObject* o, const std::string& sprite, Color color, float slice) {
  auto* img = o->AddComponent<UiImage>(sprite.empty() ? nullptr : e.resources().LoadSprite(sprite), color);
  img->sliceBorder = slice;
  return img;
}

UiButton* MakeButton(Engine& e, const std::string& name, SceneObject* parent, Vec2 anchorAt, Vec2 offset, Vec2 size,
                     const std::string& sprite, std::function<void()> onClick) {
  SceneObject* o = UiObject(e, name, parent, anchorAt, offset, size);
  // Only these two picture names get a slice border; any other sprite gets 0, so a new stretchable
  // frame has to be added to this test.
  AddImage(e, o, sprite, {}, sprite == "Ui/button" || sprite == "Ui/panel" ? 40 : 0);
  auto* b = o->AddComponent<UiButton>();
  // An empty `onClick` adds no listener, and the caller can still add one to the returned button.
  if (onClick) b->AddListener(std::move(onClick));
  return b;
}

SceneObject* MakeLabel(Engine& e, const std::string& name, SceneObject* parent, Vec2 anchorAt, Vec2 offset, Vec2 size,
                       const std::string& text, int fontSize, Color color, TextAlign align) {
  SceneObject* o = UiObject(e, name, parent, anchorAt, offset, size);
  AddText(o, text, fontSize, color, align);
  return o;
}

}  // namespace yokus
