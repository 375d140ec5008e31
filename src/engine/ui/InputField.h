#pragma once
// A one-line text entry. Text typed while it has the focus is appended (up to the character limit, in
// code points); ending the edit raises onEndEdit.
#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
  ENG_COMPONENT(InputField)

 public:
  enum class ContentType : int32_t {
    Standard = 0,
    Autocorrected = 1,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    Pin = 8
  };

  UIEvent<std::string> onValueChanged;
  UIEvent<std::string> onEndEdit;
  Text* textComponent = nullptr;
  Graphic* placeholder = nullptr;
  int32_t characterLimit = 0;  // 0: none
  ContentType contentType = ContentType::Standard;

  const std::string& text() const { return text_; }
  // Cut to the character limit; raises onValueChanged when the text changes.
  void text(std::string t);
  void SetTextWithoutNotify(std::string t);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  // Ends the edit (onEndEdit) when focused.
  void DeactivateInputField();
  void AppendText(std::string_view utf8);
  // Removes the last character (a whole UTF-8 sequence) when focused.
  void EraseLastCharacter();

  void OnPointerClick(PointerEventData& e) override;
  void Fields(FieldVisitor& f) override;

 protected:
  void OnDisable() override;

 private:
  std::string Limited(std::string t) const;
  void Show();

  std::string text_;
  bool focused_ = false;
};

}  // namespace eng
