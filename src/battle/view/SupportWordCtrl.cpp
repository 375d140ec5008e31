/*
 * Fades and slides a word in together, holds it, then runs both back. Appear depends on OnCreated
 * having found the canvas group and the text, and does nothing otherwise. The sequence handle is
 * kept so that the next word can kill one still running.
 */
#include "battle/view/SupportWordCtrl.h"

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

void SupportWordCtrl::OnCreated() {
  _canvasGroup = gameObject()->GetComponent<eng::CanvasGroup>();
  _anchor = Layout::Require(transform(), "Text");
  _text = _anchor != nullptr ? _anchor->gameObject()->GetComponent<eng::Text>() : nullptr;
  if (_canvasGroup != nullptr) _canvasGroup->alpha = 0.f;
}

void SupportWordCtrl::Appear(const std::string& text) {
  if (_text == nullptr || _canvasGroup == nullptr) return;
  const VarietyParam& vp = VarietyParam::instance();
  _text->text(text);
  // A slide length of 300 gives -300 for the left side and 300 for the right.
  const float endX = _sign * -vp.BattleHitCountSlideInLength;
  // Placed before the sequence runs, since MoveX takes its start from here.
  _anchor->localPosition({endX, 0.f, 0.f});
  _canvasGroup->alpha = 0.f;
  _animationSequence.Kill();
  eng::Sequence seq = eng::Sequence::Create();
  seq.Append(ViewTween::Fade(_canvasGroup, 1.f, vp.BattleHitCountFadeInTime))
      .Join(ViewTween::MoveX(_anchor, 0.f, vp.BattleHitCountFadeInTime))
      .AppendInterval(kHoldSeconds)
      .Append(ViewTween::MoveX(_anchor, endX, vp.BattleHitCountFadeInTime))
      .Join(ViewTween::Fade(_canvasGroup, 0.f, vp.BattleHitCountFadeInTime));
  seq.SetTarget(this);
  _animationSequence = seq;
}

}  // namespace Battle
