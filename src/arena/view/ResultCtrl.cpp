/*
 * Runs the result scene from its shared start parameters. OnSystemReady registers one UI per
 * layer; OnStartScene picks the dragon's race, prepares the hidden dragon and breeder, has the
 * results determined and opens the default layer. From there ChangeNextUI steps through the
 * sequence until it leaves the scene, and OnEndScene clears the parameters. The dragon is shown by
 * AppearDragon and slid between two locators by a single tween.
 */
#include "arena/view/ResultCtrl.h"

#include "app/DragonModel.h"
#include "app/FooterUICtrl.h"
#include "app/HeaderUICtrl.h"
#include "app/SceneSystem.h"
#include "app/SimpleBreederCtrl.h"
#include "app/UICtrl.h"
#include "arena/ResultDetermination.h"
#include "arena/view/UIResult_Ability.h"
#include "arena/view/UIResult_Breeder.h"
#include "arena/view/UIResult_Default.h"
#include "arena/view/UIResult_RankUp.h"
#include "arena/view/UIResult_Special.h"
#include "arena/view/UIResult_Status.h"
#include "engine/core/GameObject.h"
#include "foundation/DragonVarietyParam.h"
#include "foundation/FooterMenu.h"
#include "foundation/Layout.h"
#include "masterdata/DragonRace.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"

namespace Result {

namespace {
constexpr float kDragonMoveSeconds = 0.5f;
}

void ResultCtrl::OnSystemReady() {
  eng::Transform* root = transform();
  uiCtrl()->Initialize(this, Layout::Require(root, "UIRoot"));
  uiCtrl()->Register(UILayer_Default, std::make_unique<UIResult_Default>());
  uiCtrl()->Register(UILayer_Status, std::make_unique<UIResult_Status>());
  uiCtrl()->Register(UILayer_Special, std::make_unique<UIResult_Special>());
  uiCtrl()->Register(UILayer_Ability, std::make_unique<UIResult_Ability>());
  uiCtrl()->Register(UILayer_RankUp, std::make_unique<UIResult_RankUp>());
  uiCtrl()->Register(UILayer_Breeder, std::make_unique<UIResult_Breeder>());
  _dragonCenterLocator = Layout::Require(root, "SpriteRoot/CenterLocator");
  _dragonLeftSideLocator = Layout::Require(root, "SpriteRoot/LeftSideLocator");
}

void ResultCtrl::OnStartScene(SceneStartCause cause) {
  // The controller outlives a visit, so a later start drops the previous race and step; otherwise
  // the race kept from the last battle would win over the new parameters below.
  if (cause == SceneStartCause::SecondTimeOnwards) {
    _dragonRaceData = nullptr;
    _uiStep = 0;
    _dragonRace = MasterEnum::DragonRace::None;
  }
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->SetInteractable(FooterMenu::_None);
  StartParam& param = startParam();
  const auto game = GameData::current();
  // The race comes from the parameters, or from the current dragon where they name none.
  if (_dragonRace == MasterEnum::DragonRace::None) _dragonRace = param._dragonRace;
  if (_dragonRace == MasterEnum::DragonRace::None && game && game->currentDragon)
    _dragonRace = game->currentDragon->race;
  _dragonRaceData = MasterData::DragonRace::Select(_dragonRace);
  eng::Transform* root = transform();
  // Built once and kept; each start then passes it the current race, treasure and pendant.
  if (!_dragonModel) {
    if (eng::Transform* dragon = Layout::Require(root, "SpriteRoot/Dragon"))
      _dragonModel = std::make_unique<DragonModel>(dragon, DragonModel::Mode::Result, true);
  }
  if (_dragonModel) {
    _dragonModel->ChangeRace(_dragonRace, param._treasureNum, param._pendant);
    _dragonModel->SetVisibility(false);
    if (_dragonCenterLocator) _dragonModel->rootTrans()->position(_dragonCenterLocator->position());
  }
  if (_breederCtrl == nullptr) {
    _breederCtrl = Layout::Require<SimpleBreederCtrl>(root, "SpriteRoot/Dragon/Player/Breeder");
    if (_breederCtrl) _breederCtrl->Initialize();
  }
  if (_breederCtrl) {
    const DragonVarietyParam* look = _dragonModel ? _dragonModel->varietyParam() : nullptr;
    // Without a model or a look for its race, the breeder falls back to the offset (175, 21).
    const eng::Vector2 offset = look ? look->battleResultPlayerOffset : eng::Vector2{175, 21};
    _breederCtrl->transform()->localPosition({offset.x, offset.y, 0});
    _breederCtrl->SetVisibility(false);
  }
  // Runs before the first layer opens, because the layers show what is determined here.
  ResultDetermination::Determine(param);
  HeaderUICtrl::SetVisibilitySeqWin(false);
  uiCtrl()->Change(UILayer_Default);
}

void ResultCtrl::OnEndScene() {
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->SetInteractable(FooterMenu::_All);
  startParam().Clear();
}

void ResultCtrl::OnAfterSceneStartTick() {
  if (_dragonModel) _dragonModel->OnUpdate();
}

void ResultCtrl::AppearDragon() {
  // A repeated call returns here, so a dragon already on screen keeps its current animation.
  if (!_dragonModel || _dragonModel->GetVisibility()) return;
  _dragonModel->SetVisibility(true);
  if (_breederCtrl) _breederCtrl->SetVisibility(true);
  SetDragonAnimation(SpriteAnim::AnimationName::Battle_Idle);
}

void ResultCtrl::SetDragonAnimation(SpriteAnim::AnimationName name) {
  if (_dragonModel) _dragonModel->Play(name);
  if (_breederCtrl) _breederCtrl->Play(name);
}

eng::Vector3 ResultCtrl::GetDragonFootPos() const {
  return _dragonModel ? _dragonModel->GetFootPos() : eng::Vector3{};
}

void ResultCtrl::DragonMoveToCenter() {
  DragonMoveTo(_dragonCenterLocator);
}

void ResultCtrl::DragonMoveToLeftSide() {
  DragonMoveTo(_dragonLeftSideLocator);
}

void ResultCtrl::DragonMoveTo(eng::Transform* locator) {
  // Ends the running move first, as two tweens would both write the dragon's position; the new one
  // starts from wherever the dragon stands.
  _dragonMove.Kill();
  if (!_dragonModel || locator == nullptr) return;
  eng::Transform* dragon = _dragonModel->rootTrans();
  _dragonMove =
      eng::Tween::To([dragon] { return dragon->position(); }, [dragon](eng::Vector3 p) { dragon->position(p); },
                     locator->position(), kDragonMoveSeconds);
}

void ResultCtrl::ChangeNextUI() {
  const std::string layer = ResultSequence::NextLayer(startParam(), _uiStep);
  // An empty name means there is nothing to open, and the current layer stays.
  if (layer.empty()) return;
  if (UILayerName(layer.c_str()) != UILayer_End) {
    // One of this scene's layer constants, as the sequence names it.
    uiCtrl()->Change(UILayerName(layer.c_str()));
    return;
  }
  const auto game = GameData::current();
  if (game == nullptr) return;
  // The parameters are read here, before the scene ends and OnEndScene clears them.
  const ResultSequence::Leave leave = ResultSequence::LeaveScene(*game, startParam());
  SceneSystem::instance()->ChangeScene(leave.scene, leave.banner, 1);
}

}  // namespace Result
