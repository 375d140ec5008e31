#pragma once
// Blinks the canvas renderers of its object and children by an alpha curve. Components with a preset
// share one clock per preset, so they blink in step whenever they were created.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"

namespace eng {
class Graphic;
}

class UIBlinkAnimation : public eng::Behaviour {
  ENG_COMPONENT(UIBlinkAnimation)

 public:
  enum class Preset : int32_t { None = 0, ListItemCursor = 1, Exclamation = 2, MaxNum = 3 };

  struct PresetWork {
    float _time = 0.f;
    float _alpha = 1.f;
    eng::AnimationCurve _curve;
  };

  // The current shared alpha of a preset (the presets are set up first when needed).
  static float GetPresetAlpha(Preset preset);

  void SetCurve(eng::AnimationCurve curve) { _blinkCurve = std::move(curve); }
  void Fields(eng::FieldVisitor& f) override;

 protected:
  void OnCreated() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  // Advances a clock by the unscaled frame time, wrapping once past the last key; gives the alpha.
  static float Advance(float& time, const eng::AnimationCurve& curve);
  static void SetupPresets();
  static void UpdatePresets();
  void ApplyAlpha(float alpha);
  float CurrentAlpha() const;

  eng::AnimationCurve _blinkCurve;
  Preset _curvePreset = Preset::None;
  std::vector<eng::Ref<eng::Graphic>> _renderers;
  float _time = 0.f;

  static inline eng::ProcessStatic<bool> _updateFundRegistered{false};
  static inline eng::ProcessStatic<std::array<PresetWork, 3>> _presetWorks{};
};
