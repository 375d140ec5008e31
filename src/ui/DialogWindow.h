#pragma once
// The one modal message dialog of the common UI: a question with two buttons, a notice with one, or a
// wait notice without buttons that its caller closes. Callers pass callbacks, or run a routine form and
// read result() afterwards.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "foundation/SingletoneBehaviour.h"
#include "ui/ButtonProxy.h"

namespace eng {
class Text;
}
class UIAnimator;

class DialogWindow : public SingletoneBehaviour<DialogWindow> {
  ENG_COMPONENT(DialogWindow)

 public:
  using Callback = std::function<void()>;
  enum class Result : int32_t { None = 0, Yes = 1, No = 2 };

  // Both labels empty: a wait notice; a No label: Yes and No (swapped places with reverseYesNo);
  // only a Yes label: the middle button.
  static void OpenYesNo(const std::string& message, const std::string& yesButton, const std::string& noButton,
                        Callback yesCallback, Callback noCallback, bool reverseYesNo = false);
  static void OpenYesNo(const std::string& message);
  static void OpenYesNo(const std::string& message, Callback yesCallback, Callback noCallback);
  static void OpenYesNo(const std::string& message, const std::string& yesButton, const std::string& noButton);
  // An empty label is the text Common_OK.
  static void OpenYes(const std::string& message, const std::string& yesButton = {});
  static void OpenWithoutButtons(const std::string& message);
  // End when the dialog has an answer.
  static eng::Routine CoOpenYesNo(std::string message, std::string yesButton, std::string noButton,
                                  Callback yesCallback, Callback noCallback, bool reverseYesNo);
  static eng::Routine CoOpenYesNo(std::string message);
  static eng::Routine CoOpenYes(std::string message, std::string yesButton = {});
  // Closes without an answer: the result keeps its value.
  static void Close();
  static Result result();
  static bool isOpen();

  void OnClickYes();
  void OnClickNo();
  bool OnPushBackKey();

 protected:
  void OnCreated() override;
  void OnRemoved() override;

 private:
  void Open(const std::string& message, const std::string& yesButton, const std::string& noButton, Callback yesCallback,
            Callback noCallback, bool reverseYesNo);
  void Click(Result answer);
  void CloseWindow();

  eng::GameObject* _root = nullptr;
  eng::GameObject* _backPlaneRoot = nullptr;
  eng::Text* _messageText = nullptr;
  ButtonProxy _yesButton;
  ButtonProxy _noButton;
  ButtonProxy _midButton;
  Callback _yesCallback;
  Callback _noCallback;
  Result _result = Result::None;
  eng::Transform* _yesButtonTransform = nullptr;
  eng::Transform* _noButtonTransform = nullptr;
  eng::Transform* _yesButtonLocator = nullptr;
  eng::Transform* _noButtonLocator = nullptr;
  UIAnimator* _uiAnimator = nullptr;
  bool _backKeyRegistered = false;
};
