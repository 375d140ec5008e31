#pragma once
// The arena scene's controller: the top screen with its entries, the rank and enemy screens of the
// solo arena, the championship and the ex-arena, and the PvP screens; battles and their results come
// back here. Each start decides whether a story episode plays, the garden comes instead, or which
// screen opens.
#include "app/SceneCtrl.h"
#include "arena/AreanaStartParam.h"
#include "engine/core/ComponentType.h"

namespace Areana {

class AreanaCtrl : public SceneCtrl {
  ENG_COMPONENT(Areana::AreanaCtrl)

 public:
  using StartParam = AreanaCtrlStartParam;
  static constexpr const char* UILayer_Default = "Default";
  static constexpr const char* UILayer_RankSelect = "RankSelect";
  static constexpr const char* UILayer_ExRankSelect = "ExRankSelect";
  static constexpr const char* UILayer_EnemySelect = "EnemySelect";
  static constexpr const char* UILayer_ExEnemySelect = "ExEnemySelect";
  static constexpr const char* UILayer_VsDragonSelect = "VsDragonSelect";
  static constexpr const char* UILayer_VsModeSelect = "VsModeSelect";
  static constexpr const char* UILayer_VsQuickMatch = "VsQuickMatch";
  static constexpr const char* UILayer_VsMatching = "VsMatching";
  static constexpr const char* UILayer_VsGacha = "VsGacha";

  static StartParam& startParam() { return StartParam::instance(); }

  SceneName sceneName() const override { return SceneName::Areana; }
  void OnSystemReady() override;
  void OnStartScene(SceneStartCause cause) override;
  void OnEndScene() override;

 private:
  bool TryPlayEpisodes();
};

}  // namespace Areana
