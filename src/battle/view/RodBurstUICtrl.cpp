/*
 * Shows a breeder's rod burst by reading it again on each Follow. The constructor finds the
 * widgets once and hides the icon and title; after that, tweens start on a change between the last
 * state drawn and the burst's present one, so calling Follow every tick doesn't restart a fade.
 * The first Follow picks the burst to show, and its pointer is kept for later comparisons.
 */
#include "battle/view/RodBurstUICtrl.h"

#include <cmath>

#include "battle/view/ViewTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/sys/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/VarietyParam.h"
#include "ui/UIButton.h"

namespace Battle {
namespace {
using IconState = BreederCtrl::RodBurst::IconState;
constexpr float kTextFadeSeconds = 0.5f;
}  // namespace

RodBurstUICtrl::RodBurstUICtrl(eng::Transform* root) : _root(root) {
  if (_root == nullptr) return;
  if (eng::Transform* button = Layout::Require(_root, "Button")) {
    _button = button->gameObject();
    _uiButton = _button->GetComponent<UIButton>();
    if (auto* label = Layout::Require<eng::Text>(button, "Label")) label->text(LTX::Garden_Equip_RodBurst());
  }
  _icon = Layout::Require<eng::Image>(_root, "Icon");
  _text = Layout::Require<eng::Text>(_root, "Text");
  if (_text != nullptr) {
    _text->text(LTX::Garden_Equip_RodBurst());
    _text->enabled(false);
    _textGroup = _text->gameObject()->GetComponent<eng::CanvasGroup>();
  }
  if (_icon != nullptr) _icon->gameObject()->SetActive(false);
}

void RodBurstUICtrl::Follow(const BreederCtrl* breeder) {
  if (_root == nullptr) return;
  // The choice is made once: if the first call brings no burst, the root is hidden and later calls
  // return early.
  if (!_bound) {
    _bound = true;
    _burst = breeder != nullptr ? breeder->rodBurst() : nullptr;
    _root->gameObject()->SetActive(_burst != nullptr);
  }
  // A breeder that now holds another burst is ignored, which leaves the screen as last drawn.
  if (_burst == nullptr || breeder == nullptr || breeder->rodBurst() != _burst) return;
  if (_button != nullptr) {
    _button->SetActive(_burst->buttonShown());
    if (_uiButton != nullptr) _uiButton->interactable(_burst->interactable());
  }
  if (_text != nullptr && _burst->textShown() != _textShown) {
    _textShown = _burst->textShown();
    _text->enabled(_textShown);
    if (_textShown && _textGroup != nullptr) {
      _textGroup->alpha = 0.f;
      ViewTween::Fade(_textGroup, 1.f, kTextFadeSeconds);
    }
  }
  const IconState state = _burst->icon();
  if (state == _iconState || _icon == nullptr) return;
  if (state == IconState::Hidden) {
    Disappear();
  } else if (_iconState == IconState::Hidden) {
    Appear();
  }
  // This comes after Appear, which empties _blink, so going straight from Hidden to Blinking still
  // starts a blink.
  if (state == IconState::Blinking && !_blink) _blink = ViewTween::IconBlink(_icon);
  _iconState = state;
}

void RodBurstUICtrl::Appear() {
  _blink = {};
  _icon->enabled(true);
  ViewTween::IconAppear(_icon, VarietyParam::instance().StatusEffectIconFadeInDuration);
}

void RodBurstUICtrl::Disappear() {
  // Running tweens are killed first, or they would go on changing the icon during the fade-out.
  eng::Tween::KillTarget(_icon);
  _blink = {};
  ViewTween::SetWhite(_icon, 1.f);
  ViewTween::Fade(_icon, 0.f, VarietyParam::instance().StatusEffectIconFadeOutDuration);
  _icon->transform()->localScale({1.f, 1.f, 1.f});
}

std::string RodBurstUICtrl::Describe() const {
  if (_burst == nullptr) return {};
  if (_burst->buttonShown()) return _burst->interactable() ? "rod burst ready" : "rod burst waiting";
  if (_burst->processing()) return "rod burst starting";
  if (_burst->enabled()) {
    // Rounded up, so 2.1 seconds left reads as 3.
    return eng::sys::Format("rod burst {0} s{1}", static_cast<int32_t>(std::ceil(_burst->enableTimer())),
                            _blink ? " blinking" : "");
  }
  return "rod burst over";
}

}  // namespace Battle
