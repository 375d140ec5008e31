/*
 * Drives a row of boxes through fall, opening and click, with coroutines started on the owning
 * screen layer. Each box keeps its own fallen and opened flags, which its routines clear at the
 * start and set at the end; callers poll AllFallen and AllOpened to learn when a stage is over.
 * The boxes share the landing sound flag and the cursor through their owner. Initialize must come
 * first, as it gives each box its owner.
 */
#include "app/TreasureBoxes.h"

#include <utility>

#include "app/AudioManager.h"
#include "app/BoxLanding.h"
#include "app/EffectManager.h"
#include "app/UILayer.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/random/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Layout.h"
#include "ui/UIButton.h"

namespace {

// Height above the resting place, in local units, from which a box starts.
constexpr float FallHeight = 500.f;

}  // namespace

void TreasureBoxes::Box::Initialize(TreasureBoxes* owner, eng::Transform* root) {
  _owner = owner;
  // A box without a root keeps null nodes and counts as inactive, so the AllFallen and AllOpened
  // checks pass over it.
  if (root == nullptr) return;
  _root = root->gameObject();
  _shadowTrans = Layout::Require(root, "Shadow");
  _boxTrans = Layout::Require(root, "Box");
  _subRootObj = Layout::RequireNode(root, "UI");
  if (_subRootObj) {
    _canvasGroup = _subRootObj->GetComponent<eng::CanvasGroup>();
    // The fade in CoOpen needs a canvas group, so one is added when the node has none.
    if (_canvasGroup == nullptr) _canvasGroup = _subRootObj->AddComponent<eng::CanvasGroup>();
  }
  _numText = Layout::Require<eng::Text>(root, "UI/Num");
  _iconImage = Layout::Require<eng::Image>(root, "UI/Icon");
  _button = Layout::Require<UIButton>(root, "UI/Base");
  _cursorIamge = Layout::RequireNode(root, "UI/Cursor");
  // The listener keeps this box's address, so the TreasureBoxes holding it must not be moved or
  // copied once initialized.
  if (_button) _button->onClick().AddListener([this] { OnClick(); });
}

void TreasureBoxes::Box::BeginFall() {
  if (_owner->_runner) _owner->_runner->StartCoroutine(CoFall());
}

void TreasureBoxes::Box::Open(eng::Sprite* icon, std::string count, std::function<void()> onSelect) {
  _onSelect = std::move(onSelect);
  if (_owner->_runner) _owner->_runner->StartCoroutine(CoOpen(icon, std::move(count), false));
}

void TreasureBoxes::Box::OpenEmpty() {
  // Drops the callback of an earlier draw, so a click on an empty box only moves the cursor.
  _onSelect = nullptr;
  if (_owner->_runner) _owner->_runner->StartCoroutine(CoOpen(nullptr, {}, true));
}

void TreasureBoxes::Box::SetCursor(bool shown) {
  if (_cursorIamge) _cursorIamge->SetActive(shown);
}

void TreasureBoxes::Box::SetActive(bool active) {
  if (_root) _root->SetActive(active);
}

bool TreasureBoxes::Box::IsActive() const {
  return _root != nullptr && _root->activeSelf();
}

std::string TreasureBoxes::Box::countText() const {
  return _numText ? _numText->text() : std::string();
}

eng::Routine TreasureBoxes::Box::CoFall() {
  _hasFallen = false;
  _hasOpened = false;
  SetActive(true);
  // Hides the prize display left from an earlier opening; CoOpen turns it on again.
  if (_subRootObj) _subRootObj->SetActive(false);
  eng::Transform* box = _boxTrans;
  eng::Transform* shadow = _shadowTrans;
  if (box == nullptr || shadow == nullptr) {
    // With nothing to animate the box counts as landed at once, otherwise AllFallen would stay
    // false for it.
    _hasFallen = true;
    co_return;
  }
  box->localPosition({0.f, FallHeight, 0.f});
  shadow->localScale({0.f, 0.f, 0.f});
  // The delay of up to 0.75 seconds spreads the landings; with the 1.25 second fall a box is down
  // after about 2 seconds at most.
  co_await eng::WaitForSecondsRealtime(eng::Random::Range(0.f, 0.75f));
  eng::Tween fall = eng::Tween::Value(0.f, 1.f, 1.25f,
                                      [box, shadow](float t) {
                                        // t is the eased progress: at 0.5 the box hangs at 250 and
                                        // the shadow has a quarter of its full scale, as it grows
                                        // with the square.
                                        box->localPosition({0.f, (1.f - t) * FallHeight, 0.f});
                                        shadow->localScale({t * t, t * t, t * t});
                                      })
                        .SetEase(eng::Ease::InCirc)
                        .SetTarget(box);
  co_await fall.WaitForCompletion();
  box->localPosition({0.f, 0.f, 0.f});
  shadow->localScale({1.f, 1.f, 1.f});
  // From here BoxLanding moves the box through the height it passes to this callback.
  BoxLanding::Play(box, [box](float height) { box->localPosition({0.f, height, 0.f}); });
  if (EffectManager* effects = EffectManager::instance())
    effects->Play(MasterEnum::Effect::DragonLanding, box->position());
  // The flag belongs to the owner, so boxes landing later in the same draw stay silent until Reset
  // clears it.
  if (!_owner->_boxLandingSEPlayed) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::BoxLanding);
    _owner->_boxLandingSEPlayed = true;
  }
  _hasFallen = true;
}

eng::Routine TreasureBoxes::Box::CoOpen(eng::Sprite* icon, std::string count, bool empty) {
  _hasOpened = false;
  if (EffectManager* effects = EffectManager::instance(); effects && _boxTrans) {
    const int32_t handle = effects->Play(MasterEnum::Effect::TreasureBoxOpen, _boxTrans->position());
    effects->SetSortingOrder(handle, 10);
  }
  co_await eng::WaitForSeconds(1.f);
  // An empty box still plays the opening effect and waits the second, but its prize display is not
  // turned on.
  if (empty) {
    _hasOpened = true;
    co_return;
  }
  if (_subRootObj) _subRootObj->SetActive(true);
  SetCursor(false);
  // Made transparent in the same step that activates the display, so it does not flash up before
  // the rise.
  if (_canvasGroup) _canvasGroup->alpha = 0.f;
  if (_iconImage) _iconImage->sprite(icon);
  if (_numText) _numText->text(std::move(count));
  if (_subRootObj) {
    eng::Transform* display = _subRootObj->transform();
    // Read before the position is zeroed, since the tween needs it as its goal. For a laid-out y
    // of 80, halfway through the display stands at 40 with alpha 0.5.
    const eng::Vector3 laidOut = display->localPosition();
    eng::CanvasGroup* group = _canvasGroup;
    display->localPosition({0.f, 0.f, 0.f});
    eng::Tween rise = eng::Tween::Value(0.f, 1.f, 1.f, [display, group, laidOut](float t) {
                        display->localPosition({laidOut.x * t, laidOut.y * t, laidOut.z * t});
                        if (group) group->alpha = t;
                      }).SetTarget(display);
    co_await rise.WaitForCompletion();
    display->localPosition(laidOut);
  }
  // Set only after the rise has ended; until then OnClick ignores clicks.
  _hasOpened = true;
}

void TreasureBoxes::Box::OnClick() {
  if (!_hasOpened) return;
  // All cursors go off before this one goes on, so only the clicked box shows one.
  _owner->DisableAllItemsCursor();
  SetCursor(true);
  if (_onSelect) _onSelect();
}

void TreasureBoxes::Initialize(UILayer* runner, eng::Transform* items) {
  _runner = runner;
  for (size_t i = 0; i < _uiItems.size(); ++i) {
    _uiItems[i].Initialize(this, items ? Layout::Require(items, "Item" + std::to_string(i)) : nullptr);
    _uiItems[i].SetActive(false);
  }
}

void TreasureBoxes::Reset() {
  _boxLandingSEPlayed = false;
  // Only hides the boxes; their fallen and opened flags are cleared when CoFall next runs.
  for (Box& b : _uiItems) b.SetActive(false);
}

void TreasureBoxes::BeginFall(int32_t count) {
  // A count above TreasureNum is cut to it, and zero or less starts nothing.
  for (int32_t i = 0; i < count && i < TreasureNum; ++i) _uiItems[static_cast<size_t>(i)].BeginFall();
}

bool TreasureBoxes::AllFallen() const {
  // Hidden boxes are skipped, so a draw of 3 waits for three boxes, and with none shown the answer
  // is true.
  for (const Box& b : _uiItems)
    if (b.IsActive() && !b.hasFallen()) return false;
  return true;
}

bool TreasureBoxes::AllOpened() const {
  for (const Box& b : _uiItems)
    if (b.IsActive() && !b.hasOpened()) return false;
  return true;
}

void TreasureBoxes::DisableAllItemsCursor() {
  for (Box& b : _uiItems) b.SetCursor(false);
}
