/*
 * Shows a breeder as an animated sprite with a rod and accessories attached. Initialize loads the
 * sprite data, starts the animation and then equips the rod and accessories; LateUpdate places
 * them at the locators of the frame being shown. OnCreated has to run first, since it makes the
 * accessory controller and finds the rod renderer. The accessories come from the current game's
 * breeder even when the caller names the sprite and rod.
 */
#include "app/SimpleBreederCtrl.h"

#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/AppConst.h"
#include "foundation/AppPath.h"
#include "foundation/ResourceLoader.h"
#include "foundation/SpriteAnim/SpriteData.h"
#include "masterdata/Rod.h"
#include "savedata/BreederData.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "ui/SpriteCtrl.h"

using SpriteAnim::SpriteData;
using LocatorID = SpriteData::LocatorID;

namespace {
std::shared_ptr<BreederData> CurrentBreeder() {
  std::shared_ptr<GameData> game = GameData::current();
  return game ? game->breederData : nullptr;
}
}  // namespace

void SimpleBreederCtrl::OnCreated() {
  if (eng::Transform* rod = transform()->Find("Rod")) {
    _rodTransform = rod;
    _rodRenderer = rod->gameObject()->GetComponent<eng::SpriteRenderer>();
    if (_rodRenderer) _rodRenderer->enabled(false);
  }
  _accessory = std::make_unique<AccessoryCtrl>(transform()->Find("Acces"));
}

void SimpleBreederCtrl::Initialize() {
  std::shared_ptr<BreederData> breeder = CurrentBreeder();
  // With no current breeder the male sprite is used, without a rod.
  const Sex sex = breeder ? breeder->sex : Sex::Male;
  Initialize(AppPath::ShortFilename_PlayerCharaSPA(sex), breeder ? breeder->equipRod : nullptr,
             SpriteAnim::AnimationName::Battle_Idle);
}

void SimpleBreederCtrl::Initialize(const std::string& spaName, const std::shared_ptr<Inventory::Rod>& rod,
                                   SpriteAnim::AnimationName anim) {
  if (eng::Transform* sprite = transform()->Find("Sprite")) {
    _spriteCtrl = sprite->gameObject()->GetComponentInChildren<SpriteCtrl>(true);
  }
  const std::string path = AppPath::LoadPath_CharaSPA(spaName);
  auto* data = ResourceLoader::Load<SpriteData>(path);
  if (!data) {
    // Missing data is only logged; the rod and accessories below are still set up.
    eng::Log::Warning("SPA Dataが見つかりません => " + path);
  } else if (_spriteCtrl) {
    _spriteCtrl->SetData(data);
    _spriteCtrl->Play(anim, 1.f);
  }
  ChangeRod(rod);
  // The look follows the sprite name, not the breeder's sex: a name other than the player boy's
  // counts as female.
  ApplyEquipedAccessory(spaName == AppConst::PlayerBoySPA_ShortFilename() ? Sex::Male : Sex::Female);
}

void SimpleBreederCtrl::ChangeRod(const std::shared_ptr<Inventory::Rod>& rod) {
  if (!_rodRenderer) return;
  const MasterData::Rod* row = rod ? rod->mstRod() : nullptr;
  SpriteAtlas* atlas = row ? SpriteManager::GetOrLoadAtlas(SpriteAtlasID::IconsP) : nullptr;
  // An atlas is fetched only when there is a row, so row is not null where its sprite name is
  // read.
  _rodRenderer->sprite(atlas ? atlas->GetSprite(row->spriteName()) : nullptr);
  // Holds until the next LateUpdate, which, given a sprite control, decides the rod's visibility
  // from the frame's locators.
  _rodRenderer->enabled(row != nullptr);
}

void SimpleBreederCtrl::ApplyEquipedAccessory(Sex look) {
  std::shared_ptr<BreederData> breeder = CurrentBreeder();
  for (int32_t pos = 0; pos < static_cast<int32_t>(AccePartsPos::MaxNum); ++pos) {
    _accessory->SetData(breeder ? breeder->GetEquipAcceData(look, pos) : nullptr, static_cast<AccePartsPos>(pos));
  }
  _accessory->SetupSortingStuff(_spriteCtrl ? _spriteCtrl->GetSpriteRenderer() : nullptr);
}

void SimpleBreederCtrl::SetVisibility(bool visible) {
  gameObject()->SetActive(visible);
}

void SimpleBreederCtrl::Play(SpriteAnim::AnimationName anim) {
  if (_spriteCtrl) _spriteCtrl->Play(anim, 1.f);
}

void SimpleBreederCtrl::LateUpdate() {
  if (!_spriteCtrl) return;
  PlaceOnLocators(*_spriteCtrl, _rodTransform, _rodRenderer, *_accessory);
}

void SimpleBreederCtrl::PlaceOnLocators(const SpriteCtrl& sprite, eng::Transform* rod, eng::SpriteRenderer* rodRenderer,
                                        AccessoryCtrl& accessory) {
  // Both are hidden first, so the rod shows only if this frame has an enabled locator for it, and
  // a sprite without a current frame leaves both hidden.
  if (rodRenderer) rodRenderer->enabled(false);
  accessory.SetHide();
  const SpriteData::Frame* frame = sprite.currentFrame();
  if (!frame) return;
  for (const SpriteData::Locator& l : frame->_locators) {
    if (!l._enabled) continue;
    if (l._locatorID == LocatorID::RodAttach) {
      if (!rod || !rodRenderer || !rodRenderer->sprite()) continue;
      rodRenderer->enabled(true);
      const eng::Vector3 scale = rod->localScale();
      // The offset is scaled, mirrored for a flipped renderer and then turned from pixels into
      // units: an x offset of 10 at scale 2, flipped, with 0.5 units per pixel ends at -10.
      float x = l._offset.x * scale.x;
      float y = l._offset.y * scale.y;
      if (rodRenderer->flipX) x = -x;
      if (rodRenderer->flipY) y = -y;
      const float upp = sprite.currentUnitPerPixel();
      rod->localPosition({x * upp, y * upp, 0.f});
      // The locator's rotation is negated, so 30 becomes -30 about z.
      rod->localRotation(eng::Quaternion::Euler(0.f, 0.f, -l._rotation));
    } else if (l._locatorID >= LocatorID::AcceHead && l._locatorID <= LocatorID::AcceSide2) {
      // The test above is a range over the enum's order, so an ID placed between AcceHead and
      // AcceSide2 would also arrive here.
      accessory.OnUpdate(l);
    }
  }
}
