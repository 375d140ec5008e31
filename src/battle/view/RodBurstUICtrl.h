#pragma once
// The player's rod burst on screen ("UIRoot/RodBurstCanvas/Player"): the button while it is unused,
// the title fading in while the burst starts up, and the icon that comes up while the burst lasts,
// blinks near its end and fades out. It only reads the breeder's rod burst; without one it is hidden.
#include <string>

#include "battle/RodBurst.h"
#include "engine/anim/Tween.h"

namespace eng {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng
class UIButton;

namespace Battle {

class RodBurstUICtrl {
 public:
  explicit RodBurstUICtrl(eng::Transform* root);
  RodBurstUICtrl(const RodBurstUICtrl&) = delete;
  RodBurstUICtrl& operator=(const RodBurstUICtrl&) = delete;

  // Every battle tick; the first call decides whether the rod burst is on screen at all.
  void Follow(const BreederCtrl* breeder);

  bool shown() const { return _burst != nullptr; }
  eng::GameObject* button() const { return _button; }
  eng::Image* icon() const { return _icon; }
  eng::Text* text() const { return _text; }
  eng::CanvasGroup* textGroup() const { return _textGroup; }
  bool blinking() const { return static_cast<bool>(_blink); }
  // What the rod burst shows, for the text front end; empty without one.
  std::string Describe() const;

 private:
  void Appear();
  void Disappear();

  eng::Transform* _root;
  eng::GameObject* _button = nullptr;
  UIButton* _uiButton = nullptr;
  eng::Image* _icon = nullptr;
  eng::Text* _text = nullptr;
  eng::CanvasGroup* _textGroup = nullptr;
  const BreederCtrl::RodBurst* _burst = nullptr;
  bool _bound = false;
  bool _textShown = false;
  BreederCtrl::RodBurst::IconState _iconState = BreederCtrl::RodBurst::IconState::Hidden;
  eng::Tween _blink;
};

}  // namespace Battle
