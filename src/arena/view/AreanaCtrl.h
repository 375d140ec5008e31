#pragma once
// The arena scene's controller: the top screen with its entries, the rank and enemy screens of the
// solo arena, the championship and the ex-arena, and the PvP screens; battles and their results come
// back here. Each start decides whether a story episode plays, the garden comes instead, or which
// screen opens.
#include "app/SceneCtrl.h"
#include "arena/AreanaStartParam.h"
#include "engine/core/ComponentType.h"
#include "foundation/UILayerName.h"

namespace Areana {

class AreanaCtrl : public SceneCtrl {
  ENG_COMPONENT(Areana::AreanaCtrl)

 public:
  using StartParam = AreanaCtrlStartParam;
  static constexpr UILayerName UILayer_Default{"Default"};
  static constexpr UILayerName UILayer_RankSelect{"RankSelect"};
  static constexpr UILayerName UILayer_ExRankSelect{"ExRankSelect"};
  static constexpr UILayerName UILayer_EnemySelect{"EnemySelect"};
  static constexpr UILayerName UILayer_ExEnemySelect{"ExEnemySelect"};
  static constexpr UILayerName UILayer_VsDragonSelect{"VsDragonSelect"};
  static constexpr UILayerName UILayer_VsModeSelect{"VsModeSelect"};
  static constexpr UILayerName UILayer_VsQuickMatch{"VsQuickMatch"};
  static constexpr UILayerName UILayer_VsMatching{"VsMatching"};
  static constexpr UILayerName UILayer_VsGacha{"VsGacha"};

  static StartParam& startParam() { return StartParam::instance(); }

  SceneName sceneName() const override { return SceneName::Areana; }
  void OnSystemReady() override;
  void OnStartScene(SceneStartCause cause) override;
  void OnEndScene() override;

 private:
  bool TryPlayEpisodes();
};

}  // namespace Areana
