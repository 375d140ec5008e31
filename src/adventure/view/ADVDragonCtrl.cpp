/*
 * Builds the dragon model once, dresses it for the current dragon at scene start, then on each
 * update advances the animation, scales its speed and matches the rider and wing to the frame.
 * OnCreated has to run before OnStartScene, which uses the model without a null check. A locator's
 * _param1 picks the sprite: 0 means nothing to place, and a sprite is looked up only when the
 * number differs from the cached one.
 */
#include "adventure/view/ADVDragonCtrl.h"

#include "adventure/view/ADVCtrl.h"
#include "app/DragonModel.h"
#include "app/SceneSystem.h"
#include "app/SpriteAtlas.h"
#include "app/SpriteManager.h"
#include "app/SystemObject.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sys/Format.h"
#include "foundation/AppPath.h"
#include "foundation/DragonVarietyParam.h"
#include "foundation/Layout.h"
#include "foundation/SpriteAnim/SpriteData.h"
#include "savedata/BreederData.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"
#include "ui/SpriteCtrl.h"

namespace ADV {

namespace {
using Locator = SpriteAnim::SpriteData::Locator;
using LocatorID = SpriteAnim::SpriteData::LocatorID;

// Places the sprite on its locator at the frame's offset, in the sprite's units.
void PlaceOnLocator(eng::Transform* locator, const Locator& l, float unitPerPixel) {
  // The offset is in pixels: 8 at 0.01 units per pixel puts the locator at 0.08.
  if (locator != nullptr) locator->localPosition({l._offset.x * unitPerPixel, l._offset.y * unitPerPixel, 0.f});
}
}  // namespace

// Defined here, where DragonModel is a complete type, because the unique_ptr cannot delete a type
// that is only forward-declared.
ADVDragonCtrl::ADVDragonCtrl() = default;
ADVDragonCtrl::~ADVDragonCtrl() = default;

void ADVDragonCtrl::OnCreated() {
  SingletoneBehaviour::OnCreated();
  // Must come before the lookups below, which search under the model's sprite transform.
  _dragonModel = std::make_unique<DragonModel>(transform(), DragonModel::Mode::ADV, true);
  _posRoot = _dragonModel->posRootTransform();
  eng::Transform* sprite = _dragonModel->spriteTransform();
  _rideLocator = Layout::Require(sprite, "RideLocator");
  _charaSpriteRenderer = Layout::Require<eng::SpriteRenderer>(_rideLocator, "Sprite");
  _charaSpriteTransform = _charaSpriteRenderer ? _charaSpriteRenderer->transform() : nullptr;
  _wingLocator = Layout::Require(sprite, "WingLocator");
  _wingSpriteRenderer = Layout::Require<eng::SpriteRenderer>(_wingLocator, "Sprite");
  _wingSpriteTransform = _wingSpriteRenderer ? _wingSpriteRenderer->transform() : nullptr;
}

void ADVDragonCtrl::OnStartScene() {
  const auto game = GameData::current();
  // Without a current dragon the earlier race and look stay, and the flying animation still
  // starts.
  if (game && game->currentDragon) {
    _race = game->currentDragon->race;
    _dragonModel->ChangeRace(*game->currentDragon);
  }
  _dragonModel->Play(SpriteAnim::AnimationName::ADV_Fly);
  if (SpriteCtrl* ctrl = _dragonModel->spriteCtrl()) ctrl->playSpeed(1.f);
  if (_charaSpriteRenderer) _charaSpriteRenderer->sprite(nullptr);
  if (_wingSpriteRenderer) _wingSpriteRenderer->sprite(nullptr);
  // The sprites were just cleared, so the cached numbers must go too; otherwise a first frame with
  // the same number would skip the lookup and stay blank.
  _riderSequence = -1;
  _wingSequence = -1;
}

// Falls back to this object's own position without a position root, and adds the body offset only
// when the variety's parameters are available.
eng::Vector3 ADVDragonCtrl::GetEffectPlayPos() const {
  const eng::Vector3 base = _posRoot ? _posRoot->position() : transform()->position();
  const DragonVarietyParam* param = _dragonModel ? _dragonModel->varietyParam() : nullptr;
  return param != nullptr ? base + param->advBodyOffset : base;
}

void ADVDragonCtrl::ReplayAnimation() {
  if (SpriteCtrl* ctrl = _dragonModel ? _dragonModel->spriteCtrl() : nullptr) ctrl->ReplayFromHead();
}

void ADVDragonCtrl::Update() {
  if (_dragonModel == nullptr) return;
  // Runs ahead of the early return below, so the model keeps updating even while no adventure
  // scene is current.
  _dragonModel->OnUpdate();
  const ADVCtrl* ctrl = systemReady() ? SceneSystem::GetCurrent<ADVCtrl>() : nullptr;
  SpriteCtrl* sprite = _dragonModel->spriteCtrl();
  if (ctrl == nullptr || sprite == nullptr || !sprite->IsPlaying()) return;
  sprite->playSpeed(1.f + ctrl->animationSpeedRate());
  FollowLocators();
}

// Relies on Update having returned already when the model or its sprite controller is null.
void ADVDragonCtrl::FollowLocators() {
  SpriteCtrl* sprite = _dragonModel->spriteCtrl();
  const float unit = sprite->currentUnitPerPixel();
  Locator l;
  if (sprite->GetCurrentFrameLocator(LocatorID::RideChara, l) && l._param1 != 0 && _charaSpriteRenderer) {
    if (l._param1 != _riderSequence) {
      // Stored before the lookup, so a null result is kept until the number changes instead of
      // being looked up every frame.
      _riderSequence = l._param1;
      const auto game = GameData::current();
      // Without breeder data the male rider is used.
      const Sex sex = game && game->breederData ? game->breederData->sex : Sex::Male;
      _charaSpriteRenderer->sprite(
          SpriteManager::GetSprite(SpriteAtlasID::Character, AppPath::Filename_PlayerCharaSPA(sex, l._param1)));
    }
    if (_charaSpriteRenderer->sprite() != nullptr) PlaceOnLocator(_rideLocator, l, unit);
  }
  if (sprite->GetCurrentFrameLocator(LocatorID::FrontWing, l) && l._param1 != 0 && _wingSpriteRenderer) {
    if (l._param1 != _wingSequence) {
      _wingSequence = l._param1;
      SpriteManager* manager = SpriteManager::instance();
      SpriteAtlas* atlas = manager ? manager->GetOrLoadDragonAtlas(static_cast<int32_t>(_race)) : nullptr;
      // Race 12 with number 3 gives the name drg_0012_03.
      _wingSpriteRenderer->sprite(
          atlas ? atlas->GetSprite(eng::sys::Format("{0}_{1:D4}_{2:D2}", "drg", static_cast<int32_t>(_race), l._param1))
                : nullptr);
    }
    if (_wingSpriteRenderer->sprite() != nullptr) PlaceOnLocator(_wingLocator, l, unit);
  }
}

}  // namespace ADV
