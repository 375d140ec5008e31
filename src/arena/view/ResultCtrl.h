#pragma once
// The result scene's controller: when it starts it determines at once everything the battle earned,
// then shows it on a fixed sequence of layers (pose and rewards, status growth, special and ability
// level-ups, the breeder's experience, the rank-up) and leaves for the next scene.
#include <cstdint>
#include <memory>

#include "app/DragonModel.h"
#include "app/SceneCtrl.h"
#include "arena/ResultSequence.h"
#include "arena/ResultStartParam.h"
#include "engine/anim/Tween.h"
#include "engine/core/ComponentType.h"
#include "engine/math/Vector3.h"
#include "foundation/SpriteAnim/AnimationName.h"
#include "foundation/UILayerName.h"

class SimpleBreederCtrl;
namespace MasterData {
class DragonRace;
}

namespace Result {

class ResultCtrl : public SceneCtrl {
  ENG_COMPONENT(Result::ResultCtrl)

 public:
  using StartParam = ResultCtrlStartParam;
  static constexpr UILayerName UILayer_Default{ResultSequence::UILayer_Default};
  static constexpr UILayerName UILayer_Status{ResultSequence::UILayer_Status};
  static constexpr UILayerName UILayer_Special{ResultSequence::UILayer_Special};
  static constexpr UILayerName UILayer_Ability{ResultSequence::UILayer_Ability};
  static constexpr UILayerName UILayer_RankUp{ResultSequence::UILayer_RankUp};
  static constexpr UILayerName UILayer_Breeder{ResultSequence::UILayer_Breeder};
  static constexpr UILayerName UILayer_End{ResultSequence::UILayer_End};

  static StartParam& startParam() { return StartParam::instance(); }
  static StartParam::GrowStatusValues& growStatusValues() { return StartParam::growStatusValues(); }
  static bool& isLastResultWon() { return StartParam::isLastResultWon(); }

  SceneName sceneName() const override { return SceneName::Result; }
  void OnSystemReady() override;
  void OnStartScene(SceneStartCause cause) override;
  void OnEndScene() override;
  void OnAfterSceneStartTick() override;

  void AppearDragon();
  void SetDragonAnimation(SpriteAnim::AnimationName name);
  eng::Vector3 GetDragonFootPos() const;
  void DragonMoveToCenter();
  void DragonMoveToLeftSide();
  // Opens the next layer of the sequence, or leaves the scene after the last.
  void ChangeNextUI();

  const MasterData::DragonRace* dragonRaceData() const { return _dragonRaceData; }
  int32_t uiStep() const { return _uiStep; }

 private:
  void DragonMoveTo(eng::Transform* locator);

  std::unique_ptr<DragonModel> _dragonModel;
  eng::Transform* _dragonCenterLocator = nullptr;
  eng::Transform* _dragonLeftSideLocator = nullptr;
  SimpleBreederCtrl* _breederCtrl = nullptr;
  eng::Tween _dragonMove;
  int32_t _uiStep = 0;
  MasterEnum::DragonRace _dragonRace = MasterEnum::DragonRace::None;
  const MasterData::DragonRace* _dragonRaceData = nullptr;
};

}  // namespace Result
