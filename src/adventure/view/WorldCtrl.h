#pragma once
// The world map scene's controller: every adventure starts and ends here. Each start decides whether
// the finished adventure's results come first, whether a story episode plays, or which screen opens.
#include <memory>

#include "adventure/WorldStartParam.h"
#include "app/DragonModel.h"
#include "app/SceneCtrl.h"
#include "engine/core/ComponentType.h"
#include "foundation/UILayerName.h"

class SimpleBreederCtrl;

namespace World {

class WorldCtrl : public SceneCtrl {
  ENG_COMPONENT(World::WorldCtrl)

 public:
  using StartParam = WorldCtrlStartParam;
  static constexpr UILayerName UILayer_Default{"Default"};
  static constexpr UILayerName UILayer_Multi{"Multi"};
  static constexpr UILayerName UILayer_UseMap{"UseMap"};
  static constexpr UILayerName UILayer_GetMap{"GetMap"};
  static constexpr UILayerName UILayer_DetailDialog{"DetailDialog"};
  static constexpr UILayerName UILayer_Result{"Result"};
  static constexpr UILayerName UILayer_ResultDetail{"ResultDetail"};
  static constexpr UILayerName UILayer_DPShop{"DPShop"};

  static StartParam& startParam() { return StartParam::instance(); }

  SceneName sceneName() const override { return SceneName::World; }
  void OnSystemReady() override;
  void OnStartScene(SceneStartCause cause) override;
  void OnEndScene() override;
  void OnAfterSceneStartTick() override;

  // The player's dragon, the cave's enemy and the breeder beside the player's dragon, shown by the results.
  DragonModel* myDragonSpriteCtrl() const { return _myDragonModel.get(); }
  DragonModel* enemyDragonSpriteCtrl() const { return _enemyDragonModel.get(); }
  SimpleBreederCtrl* breederCtrl() const { return _breederCtrl; }

 private:
  // Ends an adventure's results before anything else of the start; true when the results took over.
  bool RouteToResults();
  bool TryPlayEpisodes();

  std::unique_ptr<DragonModel> _myDragonModel;
  std::unique_ptr<DragonModel> _enemyDragonModel;
  SimpleBreederCtrl* _breederCtrl = nullptr;
};

}  // namespace World
