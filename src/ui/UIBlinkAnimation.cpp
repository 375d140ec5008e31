/*
 * Fades a set of graphics in and out by sampling an alpha curve on the unscaled clock. A component
 * without a preset runs a clock of its own, while one with a preset reads an alpha that a single
 * ticker callback advances for all of them. The shared state is filled on the first request made
 * once the ticker exists, so it does not matter which component comes first.
 */
#include "ui/UIBlinkAnimation.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "foundation/AppTicker.h"
#include "foundation/VarietyParam.h"

void UIBlinkAnimation::Fields(eng::FieldVisitor& f) {
  f("_blinkCurve", _blinkCurve);
  f("_curvePreset", _curvePreset);
}

float UIBlinkAnimation::Advance(float& time, const eng::AnimationCurve& curve) {
  float t = time + eng::Time::unscaledDeltaTime();
  // With a curve of length 1, a time of 0.9 and a step of 0.3 go on at 0.2. Only one length comes
  // off, so a step longer than the curve can leave the time past its end.
  if (t > curve.length()) t -= curve.length();
  time = t;
  return curve.Evaluate(t);
}

void UIBlinkAnimation::SetupPresets() {
  if (*_updateFundRegistered) return;
  AppTicker* ticker = AppTicker::instance();
  // Without the ticker the clocks cannot run; the next blink to start tries again.
  if (ticker == nullptr) return;
  *_updateFundRegistered = true;
  auto& works = *_presetWorks;
  works[static_cast<size_t>(Preset::ListItemCursor)]._curve = VarietyParam::instance().BlinkCurvePresetListItemCursor;
  works[static_cast<size_t>(Preset::Exclamation)]._curve = VarietyParam::instance().BlinkCurvePresetExclamation;
  ticker->Add(&UIBlinkAnimation::UpdatePresets);
}

void UIBlinkAnimation::UpdatePresets() {
  auto& works = *_presetWorks;
  // Index 0 is Preset::None, which has no clock, so its alpha stays at the initial 1.
  for (size_t i = 1; i < works.size(); ++i) works[i]._alpha = Advance(works[i]._time, works[i]._curve);
}

float UIBlinkAnimation::GetPresetAlpha(Preset preset) {
  SetupPresets();
  const auto i = static_cast<size_t>(preset);
  // A value outside the array, such as MaxNum, reads as alpha 1.
  return i < _presetWorks->size() ? (*_presetWorks)[i]._alpha : 1.f;
}

void UIBlinkAnimation::OnCreated() {
  // Keys from scene data come in the order written.
  _blinkCurve = eng::AnimationCurve(_blinkCurve.keys());
  for (eng::Graphic* g : GetComponentsInChildren<eng::Graphic>(true)) _renderers.emplace_back(g);
}

void UIBlinkAnimation::Start() {
  SetupPresets();
}

float UIBlinkAnimation::CurrentAlpha() const {
  if (_curvePreset != Preset::None) return GetPresetAlpha(_curvePreset);
  return _blinkCurve.Evaluate(_time);
}

void UIBlinkAnimation::Update() {
  if (_curvePreset != Preset::None) {
    ApplyAlpha(GetPresetAlpha(_curvePreset));
    return;
  }
  if (_blinkCurve.keys().empty()) return;
  ApplyAlpha(Advance(_time, _blinkCurve));
}

void UIBlinkAnimation::OnDisable() {
  // The component's own clock goes back to 0, so the graphics are left at the start of the curve;
  // a preset's shared clock runs on.
  _time = 0.f;
  if (_curvePreset == Preset::None && _blinkCurve.keys().empty()) return;
  ApplyAlpha(CurrentAlpha());
}

void UIBlinkAnimation::ApplyAlpha(float alpha) {
  for (const auto& g : _renderers) {
    if (eng::Graphic* graphic = g.get()) graphic->SetAlpha(alpha);
  }
}
