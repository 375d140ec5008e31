#pragma once
// The world map scene's controller: every adventure starts and ends here. Each start decides whether
// the finished adventure's results come first, whether a story episode plays, or which screen opens.
#include "adventure/WorldStartParam.h"
#include "app/SceneCtrl.h"
#include "engine/core/ComponentType.h"

namespace World {

class WorldCtrl : public SceneCtrl {
  ENG_COMPONENT(World::WorldCtrl)

 public:
  using StartParam = WorldCtrlStartParam;
  static constexpr const char* UILayer_Default = "Default";
  static constexpr const char* UILayer_Multi = "Multi";
  static constexpr const char* UILayer_UseMap = "UseMap";
  static constexpr const char* UILayer_GetMap = "GetMap";
  static constexpr const char* UILayer_DetailDialog = "DetailDialog";
  static constexpr const char* UILayer_Result = "Result";
  static constexpr const char* UILayer_ResultDetail = "ResultDetail";
  static constexpr const char* UILayer_DPShop = "DPShop";

  static StartParam& startParam() { return StartParam::instance(); }

  SceneName sceneName() const override { return SceneName::World; }
  void OnSystemReady() override;
  void OnStartScene(SceneStartCause cause) override;
  void OnEndScene() override;

 private:
  // Ends an adventure's results before anything else of the start; true when the results took over.
  bool RouteToResults();
  bool TryPlayEpisodes();
};

}  // namespace World
