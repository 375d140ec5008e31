/*
 * Moves a label in and out with slide and fade tweens. The stored sequence handle serves as the
 * state: while it is set, Show changes only the text, and once it is empty Disappear does nothing.
 * SlideOut clears the handle and starts the way out.
 */
#include "battle/view/ComboLabel.h"

#include <string>

#include "battle/view/ViewTween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/Layout.h"
#include "foundation/VarietyParam.h"

namespace Battle {
namespace {
constexpr float kHoldSeconds = 1.f;
}

void ComboLabel::OnCreated() {
  _canvasGroup = gameObject()->GetComponent<eng::CanvasGroup>();
  _label = Layout::Require<eng::Text>(transform(), "Text1");
  if (_canvasGroup != nullptr) _canvasGroup->alpha = 0.f;
}

// Show calls this too, since it may run before the engine's own Start. The rest position must be
// recorded before the first slide moves the label.
void ComboLabel::Start() {
  if (_initialRecorded) return;
  _initialRecorded = true;
  _initialLocalPos = transform()->localPosition();
}

void ComboLabel::Show(const std::string& text, bool hold) {
  Start();
  if (_label != nullptr) _label->text(text);
  if (_animationSequence || _canvasGroup == nullptr) return;
  const VarietyParam& vp = VarietyParam::instance();
  eng::Transform* node = transform();
  eng::Tween::KillTarget(node);
  eng::Tween::KillTarget(_canvasGroup);
  // With _sign 1, a length of 200 and a label resting at x 50, the slide runs from -150 to 50;
  // with _sign -1 it starts at 250.
  node->localPosition(node->localPosition() + eng::Vector3{_sign * -vp.BattleHitCountSlideInLength, 0.f, 0.f});
  _canvasGroup->alpha = 0.f;
  eng::Sequence seq = eng::Sequence::Create();
  seq.Append(ViewTween::Fade(_canvasGroup, 1.f, vp.BattleHitCountFadeInTime))
      .Join(ViewTween::MoveX(node, _initialLocalPos.x, vp.BattleHitCountFadeInTime));
  if (hold) seq.AppendInterval(kHoldSeconds).AppendCallback([this] { SlideOut(true); });
  seq.SetTarget(this);
  _animationSequence = seq;
}

void ComboLabel::Disappear() {
  SlideOut(false);
}

void ComboLabel::SlideOut(bool fromOwnSequence) {
  if (!_animationSequence) return;
  // A sequence that ends itself is left to finish; killing it from its own callback is not needed.
  if (!fromOwnSequence) _animationSequence.Kill();
  // Clearing the handle now lets a Show during the slide-out start a new entrance.
  _animationSequence = {};
  const VarietyParam& vp = VarietyParam::instance();
  ViewTween::Fade(_canvasGroup, 0.f, vp.BattleHitCountFadeInTime);
  ViewTween::MoveX(transform(), _initialLocalPos.x - vp.BattleHitCountSlideInLength * _sign,
                   vp.BattleHitCountFadeInTime);
}

}  // namespace Battle
