/*
 * Wraps a button node so that screens can label, tint, show and disable it without null checks.
 * The constructor looks up the parts once and the setters work on those stored pointers; a missing
 * root or part turns the matching calls into no-ops.
 */
#include "ui/ButtonProxy.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/UIEventExtension.h"
#include "ui/UIButton.h"

ButtonProxy::ButtonProxy(eng::GameObject* root, eng::Delegate<void()> onClick, std::optional<std::string> text)
    : _root(root) {
  if (_root == nullptr) return;
  _button = _root->GetComponentInChildren<UIButton>(true);
  if (_button != nullptr) {
    _text = _button->GetComponentInChildren<eng::Text>(true);
    _graphics = _button->GetComponentsInChildren<eng::Graphic>(true);
    // An empty delegate leaves the button's listeners as they are.
    if (onClick) UIEventExtension::SetListener(_button->onClick(), std::move(onClick));
  }
  if (text && _text != nullptr) _text->text(*text);
}

void ButtonProxy::SetColor(bool available) {
  const eng::Color c = available ? eng::Color::white() : eng::Color{0.5f, 0.5f, 0.5f, 1.f};
  // The target graphic is coloured separately because it need not lie below the button, where
  // _graphics was gathered.
  if (_button != nullptr && _button->targetGraphic != nullptr) _button->targetGraphic->color(c);
  for (eng::Graphic* g : _graphics) g->color(c);
}

void ButtonProxy::SetText(const std::string& text) {
  if (_text != nullptr) _text->text(text);
}

void ButtonProxy::SetActive(bool active) {
  if (_root != nullptr && _root->activeSelf() != active) _root->SetActive(active);
}

bool ButtonProxy::IsActive() const {
  return _root != nullptr && _root->activeSelf();
}

void ButtonProxy::SetInteractive(bool interactive) {
  if (_button != nullptr) _button->interactable(interactive);
}

// SetInteractive alone leaves the colours unchanged, so both calls are needed for a greyed-out
// look.
void ButtonProxy::SetInteractiveWithColor(bool interactive) {
  SetInteractive(interactive);
  SetColor(interactive);
}
