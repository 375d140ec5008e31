#include "ui/UIFadeAnimation.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

void UIFadeAnimation::Fields(eng::FieldVisitor& f) {
  f("_fadeCurve", _fadeCurve);
  f("_loop", _loop);
}

void UIFadeAnimation::OnCreated() {
  // Keys from scene data come in the order written.
  _fadeCurve = eng::AnimationCurve(_fadeCurve.keys());
  for (eng::Graphic* g : GetComponentsInChildren<eng::Graphic>(true)) _renderers.emplace_back(g);
}

void UIFadeAnimation::Play() {
  _time = 0.f;
  _playing = true;
}

void UIFadeAnimation::Update() {
  if (!_playing) return;
  if (_fadeCurve.keys().empty()) {
    // Nothing to fade: the animation has ended rather than holding its waiters for ever.
    _playing = false;
    return;
  }
  _time += eng::Time::deltaTime();
  if (_time > _fadeCurve.length()) {
    if (_loop) {
      _time = 0.f;
    } else {
      _playing = false;
    }
  }
  const float alpha = _fadeCurve.Evaluate(_time);
  for (const auto& g : _renderers) {
    if (eng::Graphic* graphic = g.get()) graphic->SetAlpha(alpha);
  }
}
