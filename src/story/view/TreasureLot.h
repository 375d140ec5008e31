#pragma once
// The treasure lottery scene: its one screen draws up to ten treasures with the lottery event's seed,
// charges them (except the first lottery ever), shows the boxes falling and opening and offers a retry.
#include "app/SceneCtrl.h"
#include "engine/core/ComponentType.h"
#include "foundation/UILayerName.h"

namespace TreasureLot {

class TreasureLot : public SceneCtrl {
  ENG_COMPONENT(::TreasureLot::TreasureLot)

 public:
  static constexpr UILayerName UILayer_Default{"Default"};

  SceneName sceneName() const override { return SceneName::TreasureLot; }
  void OnSystemReady() override;
  void OnStartScene(SceneStartCause cause) override;
  void OnEndScene() override;
};

}  // namespace TreasureLot
