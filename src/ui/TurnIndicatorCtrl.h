#pragma once
// The turn banner of the common UI, as far as a scene change calls it: after a delay it shows the
// number of turns for a moment. The turn logic (seed, event lottery, save) builds on this.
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
  // Returns at once; the banner appears after `delay` seconds.
  static void Appear(int32_t turns, float delay);

 protected:
  void OnCreated() override;

 private:
  eng::Routine CoAppear(int32_t turns, float delay);

  eng::GameObject* _root = nullptr;
  eng::Text* _text = nullptr;
};
