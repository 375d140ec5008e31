/*
 * The caller awaits CoOpenYesNo and then reads the answer from result(); unlike DialogWindow there
 * are no callbacks. The buttons and the back key all end in OnClickYes or OnClickNo.
 */
#pragma once
// A Yes/No question with a picture beside the message (the rod picker's drop question).
#include <cstdint>

#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "foundation/SingletoneBehaviour.h"
#include "ui/ButtonProxy.h"

namespace eng {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace eng
class UIAnimator;

class DialogWindowWithIcon : public SingletoneBehaviour<DialogWindowWithIcon> {
  ENG_COMPONENT(DialogWindowWithIcon)

 public:
  enum class Result : int32_t { None = 0, Yes = 1, No = 2 };

  // Ends when the question has an answer.
  static eng::Routine CoOpenYesNo(std::string msg, eng::Sprite* iconSprite, eng::Vector2 iconOffset);
  // None while a question waits, and also when there is no instance. An answer stays readable
  // until the next opening.
  static Result result();
  static void Close();
  static bool isOpen();

  void OnClickYes();
  void OnClickNo();
  bool OnPushBackKey();

 protected:
  void OnCreated() override;
  void OnRemoved() override;

 private:
  void CloseWindow();

  eng::GameObject* _root = nullptr;
  eng::GameObject* _backPlaneRoot = nullptr;
  UIAnimator* _uiAnimator = nullptr;
  eng::Image* _icon = nullptr;
  eng::RectTransform* _iconTransform = nullptr;
  eng::Text* _text = nullptr;
  ButtonProxy _yesButton;
  ButtonProxy _noButton;
  Result _result = Result::None;
  // Lets OnRemoved take out the back key handler only if OnCreated added it.
  bool _backKeyRegistered = false;
};
