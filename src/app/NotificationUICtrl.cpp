/*
 * Shows a short notice by moving one object between two positions worked out at creation. The
 * static calls pass the text to Play on the instance, which drives the move with a single tween
 * sequence.
 */
#include "app/NotificationUICtrl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"

void NotificationUICtrl::OnCreated() {
  SingletoneBehaviour::OnCreated();
  if (eng::Transform* root = Layout::Require(transform(), "UIRoot/Canvas/RawImage")) {
    _root = root->gameObject();
    _trans = _root->GetComponent<eng::RectTransform>();
    _text = Layout::RequireInChildren<eng::Text>(root, "toast text");
  }
  if (_trans == nullptr) return;
  // The laid-out position is the resting place and must be read before the object is moved away
  // below.
  _endLocalPos = _trans->anchoredPosition();
  // One height plus 10 units higher: a resting y of -20 with a height of 80 starts at 70.
  _startLocalPos = {_endLocalPos.x, _endLocalPos.y + _trans->sizeDelta().y + 10.f};
  _trans->anchoredPosition(_startLocalPos);
}

const std::string& NotificationUICtrl::text() const {
  static const std::string kNone;
  return _text ? _text->text() : kNone;
}

eng::Vector2 NotificationUICtrl::position() const {
  return _trans ? _trans->anchoredPosition() : eng::Vector2{};
}

void NotificationUICtrl::Appear(const std::string& text) {
  if (NotificationUICtrl* self = instance()) self->Play(text);
}

void NotificationUICtrl::AppearGetMap() {
  Appear(LTX::NotifyUI_GetMap());
}

void NotificationUICtrl::Play(const std::string& text) {
  // The old sequence must stop first, or two would write the same position.
  if (_sequence) _sequence.Kill();
  if (_trans == nullptr) return;
  _trans->anchoredPosition(_startLocalPos);
  if (_text != nullptr) _text->text(text);
  eng::RectTransform* trans = _trans;
  auto get = [trans] { return trans->anchoredPosition(); };
  auto set = [trans](eng::Vector2 p) { trans->anchoredPosition(p); };
  _sequence = eng::Sequence::Create();
  // Half a second in, five seconds still and half a second out: 6 seconds in all.
  _sequence.Append(eng::Tween::To(get, set, _endLocalPos, 0.5f))
      .AppendInterval(5.f)
      .Append(eng::Tween::To(get, set, _startLocalPos, 0.5f));
  _sequence.SetTarget(_trans);
}
