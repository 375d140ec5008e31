#pragma once
// The turn banner of the common UI. Showing it is the turn hook: a new turn seed, the event lottery
// and a save come first; after a delay on the real clock the banner shows, refreshes the footer's
// turn text, plays its clip, then its fade, and hides.
#include <cstdint>

#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "foundation/SingletoneBehaviour.h"

namespace eng {
class ClipAnimation;
class Text;
}  // namespace eng
class UIFadeAnimation;

class TurnIndicatorCtrl : public SingletoneBehaviour<TurnIndicatorCtrl> {
  ENG_COMPONENT(TurnIndicatorCtrl)

 public:
  // Returns at once; the banner appears after `delay` seconds. It does not advance the contract turn.
  static void Appear(int32_t turns, float delay);

  bool isShown() const;
  const eng::Text* text() const { return _text; }

 protected:
  void OnCreated() override;

 private:
  eng::Routine CoUpdate(float delay);

  eng::GameObject* _win = nullptr;
  eng::ClipAnimation* _animation = nullptr;
  UIFadeAnimation* _fadeAnimation = nullptr;
  eng::Text* _text = nullptr;
};
