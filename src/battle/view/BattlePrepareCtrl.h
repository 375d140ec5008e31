#pragma once
// The scene a battle started by hand comes back to: nothing of its own but its name.
#include "app/SceneCtrl.h"
#include "engine/core/ComponentType.h"

namespace BattlePrepare {

class BattlePrepareCtrl : public SceneCtrl {
  ENG_COMPONENT(BattlePrepare::BattlePrepareCtrl)

 public:
  SceneName sceneName() const override;
};

}  // namespace BattlePrepare
