#pragma once
// The battle-point lottery scene: its one screen spends the points of 1 or 10 draws, shows a box
// per prize falling and opening, and returns to the arena's lottery entry.
#include <cstdint>

#include "app/SceneCtrl.h"
#include "engine/core/ComponentType.h"
#include "engine/core/ProcessStatic.h"
#include "foundation/UILayerName.h"

namespace BPGacha {

class BPGacha : public SceneCtrl {
  ENG_COMPONENT(::BPGacha::BPGacha)

 public:
  class StartParam {
   public:
    // Draws of the next visit; back to 1 whenever the scene ends.
    int32_t lotteryNum = 1;
  };
  static constexpr UILayerName UILayer_Default{"Default"};

  static StartParam& startParam() { return *_startParam; }

  SceneName sceneName() const override { return SceneName::BPGacha; }
  void OnSystemReady() override;
  void OnStartScene(SceneStartCause cause) override;
  void OnEndScene() override;

 private:
  static eng::ProcessStatic<StartParam> _startParam;
};

}  // namespace BPGacha
