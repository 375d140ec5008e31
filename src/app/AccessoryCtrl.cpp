/*
 * Shows accessories as sprites that follow a character's animation locators. SetData picks, for
 * each part, a still atlas sprite, a sprite animation or nothing; OnUpdate then moves the parts
 * whose category accepts the given locator. SetupSortingStuff reads the accessory's priorities, so
 * it has an effect only after SetData. Missing nodes or components are tolerated throughout and
 * simply leave that part unused.
 */
#include "app/AccessoryCtrl.h"

#include <string>

#include "app/SpriteManager.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/AppPath.h"
#include "foundation/ResourceLoader.h"
#include "masterdata/Accessory.h"
#include "ui/SpriteCtrl.h"

using SpriteAnim::SpriteData;
using LocatorID = SpriteData::LocatorID;
using MasterEnum::AcceCategory;

namespace {
// Which locator a category sits on; other categories take any.
bool Accepts(AcceCategory category, LocatorID id) {
  switch (category) {
    case AcceCategory::Head: return id == LocatorID::AcceHead;
    case AcceCategory::Body: return id == LocatorID::AcceBody;
    case AcceCategory::Side: return id == LocatorID::AcceSide;
    case AcceCategory::Body2: return id == LocatorID::AcceBody2;
    case AcceCategory::Side2: return id == LocatorID::AcceSide2;
    default: return true;
  }
}
}  // namespace

AccessoryCtrl::AccessoryCtrl(eng::Transform* acces) {
  for (size_t i = 0; i < _parts.size(); ++i) {
    const std::string pos = std::to_string(i);
    // Node names join position and part: position 1 uses the children "10" and "11".
    _parts[i].Setup(acces ? acces->Find(pos + "0") : nullptr, acces ? acces->Find(pos + "1") : nullptr);
  }
}

void AccessoryCtrl::SetData(const MasterData::Accessory* acce, AccePartsPos pos) {
  const auto i = static_cast<size_t>(pos);
  // A position outside the array is ignored.
  if (i < _parts.size()) _parts[i].SetData(acce);
}

void AccessoryCtrl::SetupSortingStuff(const eng::SpriteRenderer* chara) {
  if (!chara) return;
  for (Parts& p : _parts) p.SetupSortingStuff(*chara);
}

void AccessoryCtrl::SetHide() {
  for (Parts& p : _parts) p.SetHide();
}

void AccessoryCtrl::OnUpdate(const SpriteData::Locator& locator) {
  OnUpdate(locator, eng::Time::deltaTime());
}

void AccessoryCtrl::OnUpdate(const SpriteData::Locator& locator, float deltaTime) {
  for (Parts& p : _parts) p.OnUpdate(locator, deltaTime);
}

void AccessoryCtrl::Parts::Setup(eng::Transform* part0, eng::Transform* part1) {
  _transforms = {part0, part1};
  for (size_t i = 0; i < 2; ++i) {
    if (!_transforms[i]) continue;
    eng::GameObject* go = _transforms[i]->gameObject();
    _ctrls[i] = go->GetComponent<SpriteCtrl>();
    // Self-updating is switched off because PlacePart steps the animation with the delta time it
    // is given.
    if (_ctrls[i]) _ctrls[i]->selfUpdate(false);
    _renderers[i] = go->GetComponent<eng::SpriteRenderer>();
  }
}

void AccessoryCtrl::Parts::SetData(const MasterData::Accessory* acce) {
  // Null takes the accessory off: both parts are disabled below, and OnUpdate and
  // SetupSortingStuff return early while the pointer is null.
  _mstAcce = acce;
  if (acce) {
    SetupPart(0, acce->tex1(), acce->spa1());
    SetupPart(1, acce->tex2(), acce->spa2());
    return;
  }
  for (size_t i = 0; i < 2; ++i) {
    if (_renderers[i]) _renderers[i]->enabled(false);
    if (_ctrls[i]) _ctrls[i]->enabled(false);
  }
}

void AccessoryCtrl::Parts::SetupPart(int i, const std::string& tex, const std::string& spa) {
  eng::SpriteRenderer* r = _renderers[static_cast<size_t>(i)];
  SpriteCtrl* ctrl = _ctrls[static_cast<size_t>(i)];
  if (!r) return;
  auto off = [&] {
    r->enabled(false);
    if (ctrl) ctrl->enabled(false);
  };
  if (tex.empty()) return off();
  r->enabled(true);
  // With no animation named, or no controller to play it, the texture name is looked up in the
  // character atlas. Disabling the controller also makes PlacePart position the node itself.
  if (spa.empty() || !ctrl) {
    if (ctrl) ctrl->enabled(false);
    SpriteAtlas* atlas = SpriteManager::GetOrLoadAtlas(SpriteAtlasID::Character);
    r->sprite(atlas ? atlas->GetSprite(tex) : nullptr);
    return;
  }
  const std::string path = AppPath::LoadPath_AccessorySPA(spa);
  auto* data = ResourceLoader::Load<SpriteData>(path);
  if (!data) {
    eng::Log::Warning("SPA Dataが見つかりません => " + path);
    return off();
  }
  ctrl->enabled(true);
  ctrl->SetData(data);
  ctrl->Play(SpriteAnim::AnimationName::Battle_Idle, 1.f);
}

void AccessoryCtrl::Parts::SetupSortingStuff(const eng::SpriteRenderer& chara) {
  if (!_mstAcce) return;
  // Priorities are relative to the character: with its order at 10, a priority of -1 gives 9 and
  // draws behind it, while 2 gives 12 and draws in front.
  const int32_t prio[2] = {_mstAcce->prio1(), _mstAcce->prio2()};
  for (size_t i = 0; i < 2; ++i) {
    if (!_renderers[i]) continue;
    _renderers[i]->sortingLayerID(chara.sortingLayerID());
    _renderers[i]->sortingOrder(chara.sortingOrder() + prio[i]);
  }
}

// Only the renderers are disabled; the accessory data stays, so the next OnUpdate with a matching
// locator shows the parts again.
void AccessoryCtrl::Parts::SetHide() {
  for (eng::SpriteRenderer* r : _renderers) {
    if (r) r->enabled(false);
  }
}

void AccessoryCtrl::Parts::OnUpdate(const SpriteData::Locator& locator, float deltaTime) {
  if (!_mstAcce) return;
  // PlacePart enables the renderer, so a part without a texture must be skipped here to stay
  // hidden.
  if (!_mstAcce->tex1().empty()) PlacePart(0, locator, deltaTime);
  if (!_mstAcce->tex2().empty()) PlacePart(1, locator, deltaTime);
}

void AccessoryCtrl::Parts::PlacePart(int i, const SpriteData::Locator& locator, float deltaTime) {
  eng::SpriteRenderer* r = _renderers[static_cast<size_t>(i)];
  eng::Transform* t = _transforms[static_cast<size_t>(i)];
  SpriteCtrl* ctrl = _ctrls[static_cast<size_t>(i)];
  if (!r || !t || !r->sprite()) return;
  // A locator of another kind leaves the part exactly as it was, so one OnUpdate call per locator
  // can serve all positions.
  if (!Accepts(_mstAcce->category(), locator._locatorID)) return;
  r->enabled(true);
  // An animated part gets the locator's offset through its controller; the node's own position and
  // rotation are not touched on this path.
  if (ctrl && ctrl->enabled()) {
    ctrl->baseOffset = locator._offset;
    ctrl->UpdateAnimation(deltaTime);
    return;
  }
  const eng::Sprite* sprite = r->sprite();
  const eng::Vector3 scale = t->localScale();
  float x = locator._offset.x * scale.x;
  // Half the sprite's height is added to the offset, in pixels, before scaling. With offset 10,
  // height 40, scale 1 and 100 pixels per unit, y becomes (10 + 20) / 100 = 0.3, or -0.3 when
  // flipped.
  float y = (locator._offset.y + sprite->rect.height / 2.f) * scale.y;
  if (r->flipX) x = -x;
  if (r->flipY) y = -y;
  // Falls back to 1 so that a sprite without a positive value does not cause a division by zero.
  const float ppu = sprite->pixelsPerUnit > 0.f ? sprite->pixelsPerUnit : 1.f;
  t->localPosition({x / ppu, y / ppu, 0.f});
  // The locator's angle is negated: 30 turns the node by -30 degrees around z.
  t->localRotation(eng::Quaternion::Euler(0.f, 0.f, -locator._rotation));
}
