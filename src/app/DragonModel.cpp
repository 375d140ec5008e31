/*
 * Drives a dragon's sprite, its shadow, its afterimages and the two companions that move with it.
 * ChangeRace loads the tuning parameters and sprite data of a race and decides which companions
 * show; OnUpdate then applies those parameters on every call, so before the first ChangeRace
 * neither shadow tuning nor following happens. Nodes, sprite controls and renderers are looked up
 * once in the constructor, and a missing companion node simply leaves that companion out. Sprite
 * data comes through the resource cache by way of the Fetch methods.
 */
#include "app/DragonModel.h"

#include "app/SceneSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/AppPath.h"
#include "foundation/DragonVarietyParam.h"
#include "foundation/ResourceLoader.h"
#include "foundation/SpriteAnim/SpriteData.h"
#include "masterdata/DragonRace.h"
#include "masterdata/TreasureEffect.h"
#include "savedata/DragonData.h"
#include "ui/SpriteCtrl.h"

using SpriteAnim::AnimationName;
using SpriteAnim::SpriteData;

namespace {
// Gives none for a missing node, which lets the constructor pass on the result of Find unchecked.
// The search includes inactive children.
SpriteCtrl* CtrlAtOrBelow(eng::Transform* t) {
  return t ? t->gameObject()->GetComponentInChildren<SpriteCtrl>(true) : nullptr;
}

SpriteData* FetchSPA(const std::string& path) {
  auto* data = ResourceLoader::Load<SpriteData>(path);
  if (!data) eng::Log::Warning("SPA Dataが見つかりません => " + path);
  return data;
}

// Asks for the running scene, which is independent of the model's own Mode.
bool InBattle() {
  return SceneSystem::GetCurrentSceneName() == SceneName::Battle;
}
}  // namespace

DragonModel::DragonModel(eng::Transform* root, Mode mode, bool minionFollowingHorizontal)
    : HasShadowModel(root),
      _mode(mode),
      _blur(_spriteTransform,
            _spriteTransform ? _spriteTransform->gameObject()->GetComponent<eng::SpriteRenderer>() : nullptr),
      _minionFollowingHorizontal(minionFollowingHorizontal) {
  // Inactive children are included, so companions that are hidden now still follow SetVisibility
  // later. Renderers added below the root afterwards are not in this list.
  _renderers = _root->GetComponentsInChildren<eng::Renderer>(true);
  _minionTransform = root->Find("Minion");
  _minionSpriteCtrl = CtrlAtOrBelow(_minionTransform);
  _carbuncleTransform = root->Find("Carbuncle");
  _carbuncleSpriteCtrl = CtrlAtOrBelow(_carbuncleTransform);
}

void DragonModel::OnUpdate() {
  // The base must run first: the shadow offset is added to, and the scale multiplied onto, the
  // values the shadow has after this call.
  HasShadowModel::OnUpdate();
  if (_shadowTransform && _param) {
    if (_mode == Mode::Battle) {
      _shadowTransform->localPosition(_shadowTransform->localPosition() + _param->battleShadowOffset);
      _shadowTransform->localScale(_shadowTransform->localScale() * _param->battleShadowScale);
    } else if (_mode == Mode::Result) {
      _shadowTransform->localPosition(_shadowTransform->localPosition() + _param->battleResultShadowOffset);
      _shadowTransform->localScale(_shadowTransform->localScale() * _param->battleResultShadowScale);
    }
  }
  // Afterimages advance here by the fixed tick and only in the battle scene; elsewhere they move
  // only when the owner calls UpdateBlur with its own time step.
  if (InBattle()) _blur.Update(kBattleTickSeconds);
  if (!_param || !_posRootTransform) return;
  const eng::Vector3 pos = _posRootTransform->localPosition();
  // Height always follows the dragon, sideways movement only on request. With the dragon at (3, 2)
  // and an offset of (-1, 0.5, 0), the companion stands at (2, 2.5, 0) when following horizontally
  // and at (-1, 2.5, 0) otherwise.
  auto follow = [&](eng::Transform* t, eng::Vector3 offset) {
    if (!t || !t->gameObject()->activeSelf()) return;
    t->localPosition({_minionFollowingHorizontal ? pos.x + offset.x : offset.x, pos.y + offset.y, offset.z});
  };
  follow(_minionTransform, _param->minionPosOffset);
  follow(_carbuncleTransform, _param->carbunclePosOffset);
}

void DragonModel::ChangeRace(const DragonData& dragon) {
  ChangeRace(dragon.race, dragon.GetTreasureNum(), dragon.recontractNum > 0);
}

void DragonModel::ChangeRace(MasterEnum::DragonRace race, int32_t treasureNum, bool carbuncle) {
  _treasureNum = treasureNum;
  // None keeps the previous race, parameters and sprites; only the treasure count above has
  // changed.
  if (race == MasterEnum::DragonRace::None) return;
  _race = race;
  _param = DragonVarietyParam::GetOrLoad(race);
  if (_param) _blur.SetBlurColor(_param->blurColor);
  _raceData = MasterData::DragonRace::Select(race);
  if (_spriteCtrl) {
    // When the asset is missing, the control keeps the data it had.
    if (SpriteData* data = FetchSpriteData(race)) _spriteCtrl->SetData(data);
  }
  if (_minionSpriteCtrl) {
    if (SpriteData* data = FetchMinionSpriteData(race)) _minionSpriteCtrl->SetData(data);
    const MasterData::TreasureEffect* row = MasterData::TreasureEffect::Select(treasureNum);
    // The minion needs a positive treasure count, a row for it and a non-negative animation
    // number; that number is cast directly to the animation to play.
    const bool shown = treasureNum > 0 && row && row->minion() >= 0;
    _minionTransform->gameObject()->SetActive(shown);
    if (shown) _minionSpriteCtrl->Play(static_cast<AnimationName>(row->minion()), 1.f);
  }
  if (_carbuncleSpriteCtrl) {
    if (SpriteData* data = FetchCarbuncleSpriteData()) _carbuncleSpriteCtrl->SetData(data);
    _carbuncleTransform->gameObject()->SetActive(carbuncle);
    if (carbuncle)
      _carbuncleSpriteCtrl->Play(InBattle() ? AnimationName::Battle_Idle : AnimationName::Garden_Idle, 1.f);
  }
  if (_spriteCtrl) _spriteCtrl->Play(AnimationName::Garden_Idle, 1.f);
}

void DragonModel::Play(AnimationName name, float speedRate) {
  if (!_spriteCtrl) return;
  eng::Vector2 offset{};
  // Only the two battle poses on the result screen are shifted; every other animation is played
  // with a zero offset.
  if (_mode == Mode::Result && _param && (name == AnimationName::Battle_Win || name == AnimationName::Battle_Idle)) {
    offset = _param->battleResultOffset;
  }
  _spriteCtrl->Play(name, offset, speedRate);
}

void DragonModel::SetVisibility(bool visible) {
  for (eng::Renderer* r : _renderers) r->enabled(visible);
}

// One enabled renderer is enough to count as visible; with no renderers the answer is false.
bool DragonModel::GetVisibility() const {
  for (const eng::Renderer* r : _renderers) {
    if (r->enabled()) return true;
  }
  return false;
}

SpriteData* DragonModel::FetchSpriteData(MasterEnum::DragonRace race) {
  return FetchSPA(AppPath::LoadPath_DragonSPA(static_cast<int32_t>(race)));
}

SpriteData* DragonModel::FetchMinionSpriteData(MasterEnum::DragonRace race) {
  return FetchSPA(AppPath::LoadPath_MinionSPA(static_cast<int32_t>(race)));
}

SpriteData* DragonModel::FetchCarbuncleSpriteData() {
  return FetchSPA(AppPath::LoadPath_CarbuncleSPA());
}

void DragonModel::UnloadSpriteData(MasterEnum::DragonRace race) {
  ResourceLoader::Unload(AppPath::LoadPath_DragonSPA(static_cast<int32_t>(race)));
  ResourceLoader::Unload(AppPath::LoadPath_MinionSPA(static_cast<int32_t>(race)));
}
