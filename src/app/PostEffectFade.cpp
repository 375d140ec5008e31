/*
 * Holds the state of one fade: a start call enables the component and resets the rate to 0, then
 * SetFadeRate moves it on.
 */
#include "app/PostEffectFade.h"

void PostEffectFade::OnCreated() {
  SingletoneBehaviour::OnCreated();
  enabled(false);
}

void PostEffectFade::StartFadeOUT(eng::Color color) {
  Begin(0, color);
}

void PostEffectFade::StartFadeIN(eng::Color color) {
  Begin(1, color);
}

void PostEffectFade::Begin(int32_t pass, eng::Color color) {
  SetEnable(true);
  _pass = pass;
  _color = color;
  _direction = 1.f;
  SetFadeRate(0.f);
}

// Both values are written together so that the shader's threshold follows the rate.
void PostEffectFade::SetFadeRate(float rate) {
  _fadeRate = rate;
  _threshould = rate;
}
