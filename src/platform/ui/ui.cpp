/*
 * Works out where UI objects lie on the screen and turns pointer, text and key input into button
 * and field callbacks. UiPaintOrder walks the object tree afresh on each call; ButtonAt searches
 * the result backwards for pointers, Reachable goes through it forwards for keys. Both skip
 * buttons whose panel is faded below 0.05, so an Animator's progress also decides what can be
 * pressed. UiInput keeps raw button pointers between calls and matches them against current
 * buttons before use; ClearAll drops them.
 */
#include "platform/ui/ui.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "platform/ui/ui_navigation.h"

namespace yokus {

// Recurses to the nearest ancestor with a UiRect, or takes the whole screen when there is none. On
// a 1920 × 1080 screen k is 1.5: a 200 × 60 rect with centred anchor and pivot and offset (0, 100)
// has its pivot at (960, 390) and its box at (810, 345), 300 × 90.
PixelBox UiRect::ScreenBox() const {
  Vec2 screen = engine().screenSize();
  PixelBox parentBox{0, 0, screen.x, screen.y};
  for (SceneObject* p = gameObject().parent(); p; p = p->parent())
    if (auto* r = p->GetComponent<UiRect>()) {
      parentBox = r->ScreenBox();
      break;
    }
  // An Animator on the stretched object itself does not scale its box, as this returns before that
  // step.
  if (stretch) return parentBox;
  float k = screen.y / kReferenceHeight;
  float w = size.x * k, h = size.y * k;
  // Anchor point in screen pixels (y down), then the pivot placed on it.
  float ax = parentBox.x + anchor.x * parentBox.w + offset.x * k;
  float ay = parentBox.y + (1 - anchor.y) * parentBox.h - offset.y * k;
  PixelBox box{ax - pivot.x * w, ay - (1 - pivot.y) * h, w, h};
  // An animated panel grows from the screen's centre; only the panel itself is scaled,
  // its children follow through their parent's box.
  if (auto* a = gameObject().GetComponent<Animator>(); a && a->isActiveAndEnabled() && a->scale() != 1) {
    float s = a->scale(), cx = screen.x * 0.5f, cy = screen.y * 0.5f;
    box = {cx + (box.x - cx) * s, cy + (box.y - cy) * s, box.w * s, box.h * s};
  }
  return box;
}

// Here and in AnimatedAlpha the nearest enabled Animator alone counts; its value is not multiplied
// with those further up.
float UiRect::AnimatedScale() const {
  for (SceneObject* o = &gameObject(); o; o = o->parent())
    if (auto* a = o->GetComponent<Animator>(); a && a->isActiveAndEnabled()) return a->scale();
  return 1;
}

float UiRect::AnimatedAlpha() const {
  for (SceneObject* o = &gameObject(); o; o = o->parent())
    if (auto* a = o->GetComponent<Animator>(); a && a->isActiveAndEnabled()) return a->alpha();
  return 1;
}

namespace {

void Tell(UiButton& button, ButtonJournal::Action action) {
  if (auto* journal = button.engine().service<ButtonJournal>()) journal->Heard(action, button);
}

}  // namespace

void UiButton::PointerDown() {
  if (!CanReceive()) return;
  Tell(*this, ButtonJournal::Action::Press);
  ++pressCount_;
  if (pressCount_ == 1)
    for (auto& l : std::vector<Listener>(onPress)) l();
}

// With two fingers on a button the count goes 1, 2, 1, 0: onPress runs at the first press,
// onRelease at the last release, and only that last release can click.
void UiButton::PointerUp(bool stillOver) {
  // Zero when the press was refused or OnDisable has already released the button.
  if (pressCount_ == 0) return;
  Tell(*this, stillOver ? ButtonJournal::Action::ReleaseOver : ButtonJournal::Action::Release);
  --pressCount_;
  if (pressCount_ > 0) return;
  for (auto& l : std::vector<Listener>(onRelease)) l();
  // CanReceive is asked again, as a release listener may have disabled the button.
  if (stillOver && CanReceive()) RunClickListeners();
}

void UiButton::Click() {
  if (!CanReceive()) return;
  Tell(*this, ButtonJournal::Action::Click);
  RunClickListeners();
}

void UiButton::RunClickListeners() {
  // Listeners may switch this panel off or load a scene; run a copy.
  for (auto& l : std::vector<Listener>(onClick)) l();
}

// Lets go of a held button that is switched off, so that what its press started also ends. The
// count is cleared first, which makes a later PointerUp do nothing.
void UiButton::OnDisable() {
  if (pressCount_ > 0) {
    pressCount_ = 0;
    for (auto& l : std::vector<Listener>(onRelease)) l();
  }
}

// The limit is in bytes. Input that would pass it is refused whole, so no letter is cut in two.
void UiInputField::Insert(const std::string& utf8) {
  if (text.size() + utf8.size() > maxLength) return;
  text += utf8;
  if (onValueChanged) onValueChanged(text);
}

void UiInputField::Backspace() {
  if (text.empty()) return;
  // Bytes of the form 10xxxxxx continue a letter: for "aé" (3 bytes) n goes from 2 to 1, and both
  // bytes of the é are erased.
  size_t n = text.size() - 1;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  text.erase(n);
  if (onValueChanged) onValueChanged(text);
}

// Unlike typing, this does not call onValueChanged.
void UiInputField::SetText(std::string t) {
  text = std::move(t);
  if (text.size() > maxLength) text.resize(maxLength);
}

void Animator::Play(const std::string& state) {
  state_ = state;
  // Any state name but this one opens.
  opening_ = state != "OyverKapat";
  t_ = 0;
}

// e eases from 0 to 1, slow at both ends. Halfway it is 0.5, so the scale is 0.875 whether opening
// or closing. Before the first Play, t_ is 1 and opening_ true, which gives full size.
float Animator::scale() const {
  float e = t_ * t_ * (3 - 2 * t_);
  return opening_ ? 0.75f + 0.25f * e : 1 - 0.25f * e;
}

float Animator::alpha() const {
  float e = t_ * t_ * (3 - 2 * t_);
  return opening_ ? e : 1 - e;
}

void Animator::Update() { t_ = std::min(1.0f, t_ + engine().time().unscaledDeltaTime / kDuration); }

void SetObjectText(SceneObject* object, const std::string& text) {
  if (!object) return;
  if (auto* t = object->GetComponent<UiText>()) t->text = text;
  if (auto* t = object->GetComponent<TextMesh>()) t->text = text;
}

namespace {
// An inactive object hides its whole subtree; one without a UiRect is left out, but its children
// are still visited.
void Collect(SceneObject* o, std::vector<SceneObject*>& out) {
  if (!o->activeSelf() || o->destroyed()) return;
  if (o->GetComponent<UiRect>()) out.push_back(o);
  for (auto* c : o->children()) Collect(c, out);
}
}  // namespace

std::vector<SceneObject*> UiPaintOrder(Engine& engine) {
  std::vector<SceneObject*> out;
  for (auto& o : engine.objects())
    if (!o->parent()) Collect(o.get(), out);
  return out;
}

UiButton* UiInput::ButtonAt(float x, float y) const {
  auto order = UiPaintOrder(engine_);
  // What is painted last lies on top, so the search runs from the end. A button that cannot
  // receive is passed over and does not shield those beneath it.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    auto* b = (*it)->GetComponent<UiButton>();
    if (!b || !b->CanReceive()) continue;
    // Not null: UiPaintOrder lists only objects that have a UiRect.
    auto* r = (*it)->GetComponent<UiRect>();
    if (r->AnimatedAlpha() < 0.05f) continue;
    if (r->ScreenBox().Contains(x, y)) return b;
  }
  return nullptr;
}

void UiInput::PointerDown(int pointerId, float x, float y) {
  focused_ = nullptr;
  selected_ = nullptr;
  keysInUse_ = false;
  for (auto* f : engine_.FindComponents<UiInputField>()) {
    auto* r = f->gameObject().GetComponent<UiRect>();
    f->focused = r && r->ScreenBox().Contains(x, y);
    if (f->focused) focused_ = f;
  }
  if (UiButton* b = ButtonAt(x, y)) {
    // Remembered before the press listeners run, so if one of them leads to ClearAll, this entry
    // goes too.
    held_.push_back({pointerId, b});
    b->PointerDown();
  }
}

void UiInput::PointerUp(int pointerId, float x, float y) {
  auto it = std::find_if(held_.begin(), held_.end(), [&](auto& h) { return h.first == pointerId; });
  if (it == held_.end()) return;
  UiButton* b = it->second;
  held_.erase(it);
  // The button may have gone with a scene change; only touch live ones.
  for (auto* live : engine_.FindComponents<UiButton>(true))
    if (live == b) {
      // Still over means topmost at that point: a button now covered by another is released
      // without a click.
      b->PointerUp(ButtonAt(x, y) == b);
      break;
    }
}

void UiInput::TextInput(const std::string& utf8) {
  for (auto* f : engine_.FindComponents<UiInputField>())
    if (f->focused) f->Insert(utf8);
}

void UiInput::Backspace() {
  for (auto* f : engine_.FindComponents<UiInputField>())
    if (f->focused) f->Backspace();
}

std::vector<UiButton*> UiInput::Reachable(bool* driving) const {
  std::vector<UiButton*> out;
  bool held = false;
  Vec2 screen = engine_.screenSize();
  for (SceneObject* o : UiPaintOrder(engine_)) {
    auto* b = o->GetComponent<UiButton>();
    if (!b || !b->CanReceive()) continue;
    auto* r = o->GetComponent<UiRect>();
    if (r->AnimatedAlpha() < 0.05f) continue;
    PixelBox box = r->ScreenBox();
    // A full-screen button is a panel's shade: nothing under it can be pressed.
    if (box.w >= screen.x * 0.99f && box.h >= screen.y * 0.99f) {
      // All buttons collected so far lie beneath the shade, pedals included. On 1920 × 1080, a box
      // of 1900.8 × 1069.2 or more counts as full-screen.
      out.clear();
      held = false;
      continue;
    }
    if (b->IsHeldButton()) held = true;
    else if (box.w > 0 && box.h > 0) out.push_back(b);
  }
  if (driving) *driving = held;
  return out;
}

// A selectedFirst mark beats position; the result is null when there are no buttons.
UiButton* UiInput::FirstOf(const std::vector<UiButton*>& buttons) const {
  for (UiButton* b : buttons)
    if (b->selectedFirst) return b;
  std::vector<PixelBox> boxes;
  boxes.reserve(buttons.size());
  for (UiButton* b : buttons) boxes.push_back(b->gameObject().GetComponent<UiRect>()->ScreenBox());
  std::optional<size_t> first = FirstInReadingOrder(boxes);
  return first ? buttons[*first] : nullptr;
}

// selected_ may point to a button that is gone or covered, so it is only compared with the
// reachable ones, not dereferenced.
UiButton* UiInput::selected() const {
  if (!selected_) return nullptr;
  for (UiButton* b : Reachable())
    if (b == selected_) return b;
  return nullptr;
}

void UiInput::Navigate(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  bool driving = false;
  std::vector<UiButton*> buttons = Reachable(&driving);
  auto at = std::find(buttons.begin(), buttons.end(), selected_);
  // Nothing is selected, or the selection is out of reach: this arrow picks a first button instead
  // of moving.
  if (at == buttons.end()) {
    if (dy == 0 && driving) return;
    selected_ = FirstOf(buttons);
    keysInUse_ = selected_ != nullptr;
    return;
  }
  std::vector<PixelBox> boxes;
  boxes.reserve(buttons.size());
  for (UiButton* b : buttons) boxes.push_back(b->gameObject().GetComponent<UiRect>()->ScreenBox());
  Vec2 way{static_cast<float>(dx), static_cast<float>(dy)};
  // With no button that way, the selection stays where it is.
  if (auto next = NearestInDirection(boxes, static_cast<size_t>(at - buttons.begin()), way)) selected_ = buttons[*next];
  keysInUse_ = true;
}

void UiInput::KeepSelectionShown() {
  if (!keysInUse_ || selected()) return;
  bool driving = false;
  std::vector<UiButton*> buttons = Reachable(&driving);
  // While the pedals are shown the keys drive; an arrow up or down still rings a button.
  selected_ = driving ? nullptr : FirstOf(buttons);
}

void UiInput::SubmitSelected() {
  if (UiButton* b = selected()) b->Click();
}

void UiInput::ClearAll() {
  // Pointers still down lose their button here; their later PointerUp finds no entry and does
  // nothing.
  held_.clear();
  // A new scene keeps the keys in use: its first button is selected at once.
  selected_ = nullptr;
  focused_ = nullptr;
}

// Several objects may share a name; the first whose button can receive is taken.
static UiButton* ShownButton(Engine& engine, const std::string& name) {
  for (auto* o : engine.FindAllNamed(name))
    if (auto* b = o->GetComponent<UiButton>(); b && b->CanReceive()) return b;
  return nullptr;
}

// Plays a full press and release, so press and release listeners run too, unlike with
// UiButton::Click.
bool ClickButton(Engine& engine, const std::string& name) {
  UiButton* b = ShownButton(engine, name);
  if (!b) return false;
  engine.Dispatch([b] {
    b->PointerDown();
    b->PointerUp(true);
  });
  return true;
}

bool PressButton(Engine& engine, const std::string& name) {
  UiButton* b = ShownButton(engine, name);
  if (!b) return false;
  engine.Dispatch([b] { b->PointerDown(); });
  return true;
}

// Looks for pressed() rather than CanReceive(), so a button made non-interactable while held can
// still be let go. Passing false means no click follows.
bool ReleaseButton(Engine& engine, const std::string& name) {
  for (auto* o : engine.FindAllNamed(name, true))
    if (auto* b = o->GetComponent<UiButton>(); b && b->pressed()) {
      engine.Dispatch([b] { b->PointerUp(false); });
      return true;
    }
  return false;
}

}  // namespace yokus
