/*
 * Drives input from tests. Tap, Swipe and PressBack queue events and then step the current engine,
 * and TapOn looks up a node and hands its centre to Tap. TypeText and Click call the widget
 * directly and run no frames.
 */
#include "engine/test/TestInput.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/RectTransform.h"

namespace eng::test {
namespace {
constexpr int32_t kFinger = 0;

void Run(int frames) {
  // Without a current engine no frame runs and the events are merely queued.
  if (Engine* e = Engine::current()) e->Step(frames);
}
}  // namespace

void Tap(Vector2 p) {
  InputQueue::TouchBegan(kFinger, p);
  InputQueue::TouchEnded(kFinger, p);
  Run(2);
}

bool TapOn(std::string_view path) {
  GameObject* go = FindNodeByPath(path);
  // Gives null for a node whose transform is not a RectTransform, which then counts as not found.
  auto* rt = go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
  if (!rt) return false;
  // Brings layouts up to date before the centre is read, so the tap does not aim at an old
  // position.
  Canvas::UpdateLayouts();
  Tap(rt->WorldCenter());
  return true;
}

void Swipe(Vector2 from, Vector2 to, int frames) {
  InputQueue::TouchBegan(kFinger, from);
  // Counting from 1 makes the last move land on `to`: three frames give t = 1/3, 2/3 and 1. With
  // zero frames the loop, and its division, is skipped.
  for (int i = 1; i <= frames; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(frames);
    InputQueue::TouchMoved(kFinger, from + (to - from) * t);
  }
  InputQueue::TouchEnded(kFinger, to);
  Run(frames + 2);
}

void PressBack() {
  InputQueue::KeyDown(KeyCode::Escape);
  InputQueue::KeyUp(KeyCode::Escape);
  Run(2);
}

bool TypeText(std::string_view path, std::string_view text) {
  GameObject* go = FindNodeByPath(path);
  auto* field = go ? go->GetComponent<InputField>() : nullptr;
  EventSystem* es = EventSystem::current();
  // Checked before anything is changed, so a refusal leaves the field as it was.
  if (!field || !es || !field->IsActive() || !field->IsInteractable()) return false;
  field->ActivateInputField();
  field->text(std::string(text));
  field->DeactivateInputField();
  return true;
}

void Click(Button* button) {
  PointerEventData e;
  if (button) button->OnPointerClick(e);
}

}  // namespace eng::test
