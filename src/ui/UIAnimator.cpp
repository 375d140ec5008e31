/*
 * Opens and closes a screen part with one tween whose value runs between 0 (hidden) and 1 (at
 * rest). Open and Close first capture the rest pose, then stop a running tween and start a new
 * one; each step goes through Apply, which derives alpha, place and scale from the value and that
 * pose.
 */
#include "ui/UIAnimator.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/VarietyParam.h"

void UIAnimator::Fields(eng::FieldVisitor& f) {
  f("_moveType", _moveType);
  f("_direction", _direction);
  f("_manualControl", _manualControl);
}

void UIAnimator::Initialize() {
  // The pose is taken only once, because a later reading could catch the node in mid-animation and
  // make that its rest place.
  if (_initialized) return;
  _initialized = true;
  _canvasGroup = SceneObjectExtension::GetOrAddComponent<eng::CanvasGroup>(gameObject());
  _rectTransform = dynamic_cast<eng::RectTransform*>(transform());
  // A canvas node keeps its anchored place: the canvas may be resized after this, and a local
  // position taken now would put the node back where the old size had it.
  _orgPos = transform()->localPosition();
  if (_rectTransform != nullptr) {
    const eng::Vector2 anchored = _rectTransform->anchoredPosition();
    _orgPos.x = anchored.x;
    _orgPos.y = anchored.y;
  }
  _orgScale = transform()->localScale();
}

void UIAnimator::Open() {
  // An inactive node is left as it is: no pose is taken and no tween starts.
  if (!gameObject()->activeInHierarchy()) return;
  Initialize();
  Stop();
  Play(true, 1.f);
}

void UIAnimator::Close() {
  if (!gameObject()->activeInHierarchy()) return;
  Initialize();
  Stop();
  Play(false, 0.5f);
}

void UIAnimator::Stop() {
  if (_fadeAnimation) _fadeAnimation.Kill();
  // The handle is emptied along with the flag, so animating() is false right after a stop.
  _fadeAnimation = {};
  _animating = false;
}

void UIAnimator::Play(bool forward, float durationRate) {
  _animating = true;
  _currentAnimationDuration = VarietyParam::instance().UiOpenAnimationDuration * durationRate;
  // Each run starts from its full end value and not from the current one, so closing a half-open
  // part first jumps to 1.
  const float from = forward ? 0.f : 1.f;
  _fadeAnimation = eng::Tween::Value(from, 1.f - from, _currentAnimationDuration, [this](float v) { Apply(v); })
                       .SetEase(eng::Ease::OutExpo)
                       .SetUpdate(eng::UpdateType::Late, true)
                       .SetTarget(this)
                       .OnComplete([this] {
                         // Dropping the finished tween leaves nothing for a later Stop to kill.
                         _fadeAnimation = {};
                         _animating = false;
                       });
}

void UIAnimator::Apply(float v) {
  // Alpha follows the value for every move type, and the switch only adds movement.
  if (_canvasGroup) _canvasGroup->alpha = v;
  const VarietyParam& param = VarietyParam::instance();
  switch (_moveType) {
    case MoveType::Punch: {
      const float s = param.WindowOpenPunchCurve.Evaluate(v);
      // The curve multiplies the captured scale and not the current one, so steps don't compound.
      transform()->localScale(_orgScale * s);
      break;
    }
    case MoveType::Slide: {
      // The shift shrinks to 0 at rest: with a slide of 100 pixels, v = 0.25 leaves 75. Direction
      // names the side the part comes in from, and closing goes back there.
      const float shift = (1.f - v) * param.UIOpenSlidePixel;
      eng::Vector3 p = _orgPos;
      switch (_direction) {
        case Direction::Right: p.x += shift; break;
        case Direction::Left: p.x -= shift; break;
        case Direction::Up: p.y += shift; break;
        case Direction::Down: p.y -= shift; break;
      }
      if (_rectTransform != nullptr) {
        // Must match the kind of position Initialize captured, which is the anchored one for a
        // canvas node.
        _rectTransform->anchoredPosition({p.x, p.y});
      } else {
        transform()->localPosition(p);
      }
      break;
    }
    case MoveType::Fade: break;
  }
}
