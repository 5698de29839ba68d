#pragma once
// Screen-space UI: rectangles anchored to the screen, texts, images, buttons, input fields
// and panel animations. Layout is in reference pixels of a 1280 × 720 screen, scaled by the
// screen's height so that panels keep their place from 4:3 to 21:9.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/resources.h"

namespace yokus {

constexpr float kReferenceHeight = 720;

struct PixelBox {
  float x = 0, y = 0, w = 0, h = 0;  // top-left origin, y down
  bool Contains(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
};

// Where a UI object sits: anchor and pivot are fractions of the parent (0,0 = bottom-left),
// `offset` moves the pivot in reference pixels (y up), `size` in reference pixels.
class UiRect : public Component {
 public:
  UiRect() = default;
  UiRect(Vec2 a, Vec2 o, Vec2 s, Vec2 p = {0.5f, 0.5f}) : anchor(a), pivot(p), offset(o), size(s) {}
  Vec2 anchor{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 offset{0, 0};
  Vec2 size{100, 100};
  bool stretch = false;  // fill the parent instead (offset and size ignored)
  // Screen pixels, through the parents' rectangles.
  PixelBox ScreenBox() const;
  // Scale and fade from the nearest animated panel above (1 when none).
  float AnimatedScale() const;
  float AnimatedAlpha() const;
};

enum class TextAlign { Left, Center, Right };

class UiText : public Component {
 public:
  UiText() = default;
  explicit UiText(std::string t, int size = 32) : text(std::move(t)), fontSize(size) {}
  std::string text;
  int fontSize = 32;  // reference pixels
  Color color{1, 1, 1, 1};
  TextAlign align = TextAlign::Center;
  bool outline = true;
  int order = 0;
};

class UiImage : public Component {
 public:
  UiImage() = default;
  explicit UiImage(std::shared_ptr<const Sprite> s, Color c = {}) : sprite(std::move(s)), color(c) {}
  std::shared_ptr<const Sprite> sprite;
  std::shared_ptr<const Sprite> overrideSprite;  // shown instead of `sprite` when set
  Color color;
  float sliceBorder = 0;  // picture pixels kept unstretched at each edge (0: plain stretch)
  const Sprite* ShownSprite() const { return overrideSprite ? overrideSprite.get() : sprite.get(); }
};

class UiButton : public Component {
 public:
  using Listener = std::function<void()>;
  void AddListener(Listener l) { onClick.push_back(std::move(l)); }
  void AddPressListener(Listener l) { onPress.push_back(std::move(l)); }
  void AddReleaseListener(Listener l) { onRelease.push_back(std::move(l)); }
  bool interactable = true;
  // The button a key or gamepad selects first when its panel or screen shows (its main action).
  bool selectedFirst = false;
  bool pressed() const { return pressCount_ > 0; }
  // Held rather than clicked (a pedal): keys and gamepads hold these their own way.
  bool IsHeldButton() const { return !onPress.empty(); }
  // Pointer events; several pointers may hold the same button.
  void PointerDown();
  void PointerUp(bool stillOver);
  // A click from the keyboard, a gamepad or a test.
  void Click();
  bool CanReceive() const { return isActiveAndEnabled() && interactable; }

  std::vector<Listener> onClick, onPress, onRelease;

 protected:
  void OnDisable() override;

 private:
  void RunClickListeners();
  int pressCount_ = 0;
};

// Hears every press, release and click a button takes from outside the game (pointers, keys,
// tools), before the button acts on it. A replay recorder registers one as an engine service.
class ButtonJournal {
 public:
  enum class Action { Press, Release, ReleaseOver, Click };  // ReleaseOver also clicks
  virtual ~ButtonJournal() = default;
  virtual void Heard(Action action, UiButton& button) = 0;
};

class UiInputField : public Component {
 public:
  std::string text;
  std::string placeholder;
  size_t maxLength = 4000;
  bool focused = false;
  std::function<void(const std::string&)> onValueChanged;
  void Insert(const std::string& utf8);
  void Backspace();  // removes one whole UTF-8 letter
  void SetText(std::string t);
};

// A panel animation played by state name: "Oyver" opens (grow and fade in), "OyverKapat"
// closes. It runs on unscaled time, so it also plays while the game is paused.
class Animator : public Component {
 public:
  std::string controller;  // resource path, e.g. "Animasyon/OyverEkrani"
  void Play(const std::string& state);
  const std::string& state() const { return state_; }
  float scale() const;
  float alpha() const;
  static constexpr float kDuration = 0.25f;

 protected:
  void Update() override;

 private:
  std::string state_;
  float t_ = 1;  // progress of the current state, 0..1
  bool opening_ = true;
};

// Routes pointers and keys to the UI of one engine.
class UiInput {
 public:
  explicit UiInput(Engine& engine) : engine_(engine) {}
  void PointerDown(int pointerId, float x, float y);
  void PointerUp(int pointerId, float x, float y);
  void TextInput(const std::string& utf8);
  void Backspace();
  // The selected control (keyboard and gamepad). An arrow (dx, dy of -1, 0 or 1, y down)
  // moves it to the nearest button that way on the top screen or open panel; the first arrow
  // selects that screen's first button. Sideways arrows drive while pedals are shown, so
  // there they only move a selection already made. A pointer press ends the selection.
  void Navigate(int dx, int dy);
  void SubmitSelected();
  // Once keys are in use, a panel that opens (or closes) gets its first button selected.
  void KeepSelectionShown();
  UiButton* selected() const;
  void ClearAll();

 private:
  UiButton* ButtonAt(float x, float y) const;
  // The buttons keys can reach now: those of the open panel, or of the screen when none is.
  // *driving tells whether held buttons (pedals) are on that layer too.
  std::vector<UiButton*> Reachable(bool* driving = nullptr) const;
  UiButton* FirstOf(const std::vector<UiButton*>& buttons) const;
  Engine& engine_;
  std::vector<std::pair<int, UiButton*>> held_;
  UiButton* selected_ = nullptr;
  bool keysInUse_ = false;
  UiInputField* focused_ = nullptr;
};

// Shows `text` on the object's UI text and world text, whichever it has (no-op for null).
void SetObjectText(SceneObject* object, const std::string& text);

// Every shown UI object in painting order (parents before children, creation order).
std::vector<SceneObject*> UiPaintOrder(Engine& engine);
// Presses and releases a shown button by object name; false when there is none.
bool ClickButton(Engine& engine, const std::string& name);
bool PressButton(Engine& engine, const std::string& name);
bool ReleaseButton(Engine& engine, const std::string& name);

}  // namespace yokus
