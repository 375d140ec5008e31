/*
 * Shows a spinning cursor whose whole life is one coroutine steered by _open. Open sets the flag
 * and starts CoUpdate, which fades in and turns the cursor while the flag holds; Close merely
 * clears it, and the routine then fades out and hides the root.
 */
#include "ui/ConnectIndicator.h"

#include "engine/anim/Tween.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/Layout.h"

namespace {
eng::Tween FadeGroup(eng::CanvasGroup* group, float to) {
  return eng::Tween::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to,
                        ConnectIndicator::kFadeSeconds)
      .SetTarget(group);
}
}  // namespace

void ConnectIndicator::Fields(eng::FieldVisitor& f) {
  f("_rotationSpeed", _rotationSpeed);
}

void ConnectIndicator::OnCreated() {
  SingletoneBehaviour::OnCreated();
  if (eng::Transform* root = Layout::Require(transform(), "Canvas/Root")) {
    _root = root->gameObject();
    _canvasGroup = Layout::Require<eng::CanvasGroup>(root, "");
    _busyCursorTrans = Layout::RequireRecursive(root, "busy_cursor");
    _root->SetActive(false);
  }
}

void ConnectIndicator::Open() {
  ConnectIndicator* self = instance();
  if (self == nullptr || self->_open || self->_root == nullptr) return;
  // The flag must be up before the routine starts, or its loop would end at once. Stopping the old
  // routine keeps a fade-out still in progress from hiding the root under the new display.
  self->_open = true;
  self->_root->SetActive(true);
  self->StopAllCoroutines();
  self->StartCoroutine(self->CoUpdate());
}

void ConnectIndicator::Close() {
  if (ConnectIndicator* self = instance()) self->_open = false;
}

bool ConnectIndicator::isOpen() {
  ConnectIndicator* self = instance();
  return self != nullptr && self->_open;
}

eng::Routine ConnectIndicator::CoUpdate() {
  if (_canvasGroup != nullptr) {
    // A fade-out still running from the last Close must not fight the new fade-in.
    eng::Tween::KillTarget(_canvasGroup);
    _canvasGroup->alpha = 0.f;
    FadeGroup(_canvasGroup, 1.f);
  }
  float angle = 0.f;
  while (_open) {
    // Speed is degrees per second: at 90, a frame of 0.02 seconds adds 1.8 degrees.
    angle += eng::Time::deltaTime() * _rotationSpeed;
    if (_busyCursorTrans != nullptr) _busyCursorTrans->localEulerAngles({0.f, 0.f, angle});
    co_await eng::NextFrame();
  }
  if (_canvasGroup != nullptr) {
    // Stops a fade-in that is not finished, so a quick Close fades from the alpha reached so far.
    eng::Tween::KillTarget(_canvasGroup);
    eng::Tween fade = FadeGroup(_canvasGroup, 0.f);
    co_await fade.WaitForCompletion();
  }
  if (_root != nullptr) _root->SetActive(false);
}
