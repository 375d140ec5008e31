/*
 * Works out one alpha per update and writes it to the renderers collected at creation, leaving
 * their red, green and blue alone.
 */
#include "app/SpriteBlinkAnimation.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

void SpriteBlinkAnimation::OnCreated() {
  for (eng::SpriteRenderer* r : gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
    _renderers.emplace_back(r);
  }
}

void SpriteBlinkAnimation::Update() {
  Apply();
}

void SpriteBlinkAnimation::OnDisable() {
  _time = 0.f;
  Apply();
}

void SpriteBlinkAnimation::Apply() {
  float alpha = 0.f;
  if (_curvePreset != Preset::None) {
    alpha = UIBlinkAnimation::GetPresetAlpha(_curvePreset);
  } else if (!_blinkCurve.keys().empty()) {
    _time += eng::Time::unscaledDeltaTime();
    // The overshoot is kept: with a curve 1 second long, a time of 1.02 goes on at 0.02.
    if (_time > _blinkCurve.length()) _time -= _blinkCurve.length();
    alpha = _blinkCurve.Evaluate(_time);
  } else {
    // With neither a preset nor curve keys the renderers keep the alpha they have.
    return;
  }
  for (const eng::Ref<eng::SpriteRenderer>& ref : _renderers) {
    if (eng::SpriteRenderer* r = ref.get()) {
      eng::Color c = r->color();
      c.a = alpha;
      r->color(c);
    }
  }
}

void SpriteBlinkAnimation::Fields(eng::FieldVisitor& f) {
  f("_blinkCurve", _blinkCurve);
  f("_curvePreset", _curvePreset);
}
