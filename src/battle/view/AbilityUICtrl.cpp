/*
 * Drives a side's ability banners through a cycle of hidden, sliding in, waiting and sliding out.
 * Appear hands an ability to an item or to the queue, and Tick feeds waiting abilities to items
 * that have become hidden and counts down the display time. The slides run as tweens whose
 * completion callbacks move an item on: the first starts its timer, the second hides it and so
 * frees it for the queue.
 */
#include "battle/view/AbilityUICtrl.h"

#include <algorithm>

#include "battle/view/ViewTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Layout.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Ability.h"

namespace Battle {

void AbilityUICtrl::Item::Build(eng::Transform* root) {
  _root = root;
  if (root == nullptr) return;
  _bgImage = Layout::Require<eng::Image>(root, "bg");
  _text = Layout::Require<eng::Text>(root, "bg/Text");
  _initialRootLocalPos = root->localPosition();
  // Only x differs between the two places, so a slide needs no more than MoveX.
  _hiddenRootLocalPos = _initialRootLocalPos - eng::Vector3{HiddenOffset, 0.f, 0.f};
  Hide();
}

void AbilityUICtrl::Item::Hide() {
  if (_root != nullptr) _root->localPosition(_hiddenRootLocalPos);
  if (_bgImage != nullptr) _bgImage->enabled(false);
  if (_text != nullptr) _text->enabled(false);
  _displayTimer = 0.f;
  status = ItemStatus::Hidden;
  displayedAbility = MasterEnum::Ability::None;
}

void AbilityUICtrl::Item::Show(const MasterData::Ability& ability) {
  status = ItemStatus::Displayed;
  displayedAbility = ability.id();
  _displayTimer = 0.f;
  if (_root == nullptr) return;
  const float duration = VarietyParam::instance().AbilityAppearAnimationDuration;
  eng::Log::Info(
      eng::sys::Format("Ability appear: {0}, {1}", _root->gameObject()->name(), static_cast<int32_t>(ability.id())));
  // An item can be shown again while it is sliding out; the old slide must go, or its completion
  // would hide the new banner.
  eng::Tween::KillTarget(_root);
  _root->localPosition(_hiddenRootLocalPos);
  // The timer stays 0 during the slide, so Tick starts counting only once the banner is in place.
  ViewTween::MoveX(_root, _initialRootLocalPos.x, duration).OnComplete([this] {
    _displayTimer = VarietyParam::instance().AbilityDisplayDuration;
  });
  for (eng::Graphic* g : {static_cast<eng::Graphic*>(_bgImage), static_cast<eng::Graphic*>(_text)}) {
    if (g == nullptr) continue;
    g->enabled(true);
    eng::Tween::KillTarget(g);
    ViewTween::SetWhite(g, 0.f);
    ViewTween::Fade(g, 1.f, duration);
  }
  if (_text != nullptr) _text->text(ability.name().current);
}

void AbilityUICtrl::Item::StartDisappear() {
  _displayTimer = 0.f;
  if (_root == nullptr) return;
  const float duration = VarietyParam::instance().AbilityDisappearAnimationDuration;
  eng::Tween::KillTarget(_root);
  // The status stays Displayed until the slide ends, so Tick does not give the item to a waiting
  // ability before then.
  ViewTween::MoveX(_root, _hiddenRootLocalPos.x, duration).OnComplete([this] { Hide(); });
  for (eng::Graphic* g : {static_cast<eng::Graphic*>(_bgImage), static_cast<eng::Graphic*>(_text)}) {
    if (g == nullptr) continue;
    eng::Tween::KillTarget(g);
    ViewTween::Fade(g, 0.f, duration);
  }
}

void AbilityUICtrl::OnCreated() {
  for (int32_t i = 0; i < ItemNum; ++i) {
    _items[static_cast<size_t>(i)].Build(Layout::Require(transform(), eng::sys::Format("item{0}", i)));
  }
}

void AbilityUICtrl::Appear(const MasterData::Ability& mstAbility) {
  for (Item& item : _items) {
    if (item.status == ItemStatus::Hidden || item.displayedAbility == mstAbility.id()) {
      item.Show(mstAbility);
      return;
    }
  }
  // Waiting abilities are compared and kept by address, so the rows must stay alive while queued.
  if (std::find(_queue.begin(), _queue.end(), &mstAbility) != _queue.end()) return;
  if (static_cast<int32_t>(_queue.size()) >= QueueMaxSize) _queue.pop_front();
  _queue.push_back(&mstAbility);
}

void AbilityUICtrl::Tick(float deltaTime) {
  for (Item& item : _items) {
    if (_queue.empty()) break;
    if (item.status != ItemStatus::Hidden) continue;
    const MasterData::Ability* next = _queue.front();
    _queue.pop_front();
    item.Show(*next);
  }
  for (Item& item : _items) {
    if (!(item._displayTimer > 0.f)) continue;
    // Clamping makes the test for exactly 0 below reliable: 0.01 left and a tick of 0.016 gives 0,
    // not -0.006.
    item._displayTimer = std::max(item._displayTimer - deltaTime, 0.f);
    if (item._displayTimer == 0.f) item.StartDisappear();
  }
}

}  // namespace Battle
