#pragma once
// The turn banner of the common UI. Showing it is the turn hook: a new turn seed, the event lottery
// and a save come first, then the banner shows the turns for a moment after a delay.
#include <cstdint>

#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "foundation/SingletoneBehaviour.h"

namespace eng {
class Text;
}

class TurnIndicatorCtrl : public SingletoneBehaviour<TurnIndicatorCtrl> {
  ENG_COMPONENT(TurnIndicatorCtrl)

 public:
  static constexpr float kShowSeconds = 1.5f;
  // Returns at once; the banner appears after `delay` seconds. It does not advance the contract turn.
  static void Appear(int32_t turns, float delay);

 protected:
  void OnCreated() override;

 private:
  eng::Routine CoAppear(float delay);

  eng::GameObject* _root = nullptr;
  eng::Text* _text = nullptr;
};
