#pragma once
// An invisible, hit-testable panel that turns a swipe starting on it into left and right events.
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Delegate.h"
#include "engine/input/Gestures.h"

namespace eng {
class RawImage;
}

class SwipeScrollPanel : public eng::Behaviour {
  ENG_COMPONENT(SwipeScrollPanel)

 public:
  using SwipeEvent = eng::Event<const eng::TouchFinger&>;
  SwipeEvent OnDetectSwipe;
  SwipeEvent OnDetectSwipeLeft;
  SwipeEvent OnDetectSwipeRight;

 protected:
  void OnCreated() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFingerSwipe(const eng::TouchFinger& finger);
  eng::Gestures::FingerEvent::Handler Handler() {
    return eng::Gestures::FingerEvent::Handler::Bind<&SwipeScrollPanel::OnFingerSwipe>(this);
  }

  eng::RawImage* _rawImage = nullptr;
};
