/*
 * Edits a line of UTF-8 text and mirrors it to a text component, with the placeholder enabled only
 * while the text is empty. Typing and erasing go through the text setter, which applies the limit
 * and raises onValueChanged. Focus is held both here and in the event system, and either side can
 * end the edit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Fields.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {
// Byte length of the first `n` code points (the whole text when shorter).
size_t CodePointPrefix(std::string_view s, size_t n) {
  // For "aéb" and n = 2 this returns 3: one byte for "a", then the lead byte of "é" with its
  // continuation byte (10xxxxxx).
  size_t i = 0;
  for (size_t count = 0; i < s.size() && count < n; ++count) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}
}  // namespace

std::string InputField::Limited(std::string t) const {
  if (characterLimit > 0) t.resize(CodePointPrefix(t, static_cast<size_t>(characterLimit)));
  return t;
}

void InputField::Show() {
  if (textComponent) textComponent->text(text_);
  if (placeholder) placeholder->enabled(text_.empty());
}

void InputField::text(std::string t) {
  t = Limited(std::move(t));
  // Typing past the limit is cut back to the same text, so it stops here without an event.
  if (t == text_) return;
  text_ = std::move(t);
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string t) {
  text_ = Limited(std::move(t));
  Show();
}

void InputField::ActivateInputField() {
  if (!IsActive() || !IsInteractable()) return;
  focused_ = true;
  if (EventSystem* es = EventSystem::current()) es->SetFocusedInputField(this);
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared first: the SetFocusedInputField call below comes back into this method, which then
  // returns at once, and onEndEdit is raised a single time.
  focused_ = false;
  if (EventSystem* es = EventSystem::current(); es && es->focusedInputField() == this) {
    es->SetFocusedInputField(nullptr);
  }
  onEndEdit.Invoke(text_);
}

void InputField::AppendText(std::string_view utf8) {
  if (!focused_ || utf8.empty()) return;
  text(text_ + std::string(utf8));
}

void InputField::EraseLastCharacter() {
  if (!focused_ || text_.empty()) return;
  std::string t = text_;
  while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
  if (!t.empty()) t.pop_back();
  text(std::move(t));
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Fields(FieldVisitor& f) {
  Selectable::Fields(f);
  f("text", text_);
  f("textComponent", textComponent);
  f("placeholder", placeholder);
  f("characterLimit", characterLimit);
  f("contentType", contentType);
}

}  // namespace eng
