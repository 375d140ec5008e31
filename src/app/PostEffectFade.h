#pragma once
// The pattern fade drawn over a camera's finished picture: the shader's pass and properties are kept
// here for the front end that draws it. Disabled when created.
#include <cstdint>

#include "engine/core/ComponentType.h"
#include "engine/math/Color.h"
#include "foundation/SingletoneBehaviour.h"

class PostEffectFade : public SingletoneBehaviour<PostEffectFade> {
  ENG_COMPONENT(PostEffectFade)

 public:
  void StartFadeOUT(eng::Color color);
  void StartFadeIN(eng::Color color);
  void SetFadeRate(float rate);
  void SetEnable(bool enable) { enabled(enable); }

  float fadeRate() const { return _fadeRate; }
  int32_t pass() const { return _pass; }
  // The shader properties "_Color", "_Direction" and "_Threshould".
  eng::Color color() const { return _color; }
  float direction() const { return _direction; }
  float threshould() const { return _threshould; }

 protected:
  void OnCreated() override;

 private:
  void Begin(int32_t pass, eng::Color color);

  float _fadeRate = 0.f;
  int32_t _pass = 0;
  eng::Color _color = eng::Color::white();
  float _direction = 0.f;
  float _threshould = 0.f;
};
