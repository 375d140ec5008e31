#pragma once
// A fighter's HP gauge: the front bar follows every change at once when HP falls and over the gauge
// time when it rises; the red bar behind it holds a fall until the attacker's combo ends. Below the
// low-HP threshold a pulse image throbs. Bars move on the battle tick; the pulse on the game clock.
#include <functional>

#include "engine/anim/Tween.h"

namespace eng {
class Image;
class Transform;
}  // namespace eng

namespace Battle {

class HPGuageUICtrl {
 public:
  // One bar moving from an old to a new fill (its node's X scale) as its timer runs down.
  class Work {
   public:
    void Set(eng::Transform* trans) { _trans = trans; }
    void Start(float oldRate, float newRate, float timer);
    // Returns true when the bar moved in this step.
    bool Step(float deltaTime);
    float newRate() const { return _newRate; }
    eng::Transform* trans() const { return _trans; }

    std::function<void()> _onComplete;

   private:
    float _newRate = 0.f;
    float _oldRate = 0.f;
    float _timer = 0.f;
    eng::Transform* _trans = nullptr;
  };

  // The gauge node holds the bars "front" and "red" and the pulse image "back_eff".
  explicit HPGuageUICtrl(eng::Transform* guage);
  HPGuageUICtrl(const HPGuageUICtrl&) = delete;
  HPGuageUICtrl& operator=(const HPGuageUICtrl&) = delete;
  ~HPGuageUICtrl();

  void SetGuage(float newRate, float oldRate);
  // The red bar goes to the front bar's rate (over the gauge time, or at the next step).
  void BeginMoveRedGuage(bool withInterpolate);
  void Tick(float deltaTime);
  bool pulsing() const { return static_cast<bool>(_backEffectAnimation); }
  float frontRate() const { return _frontGuageRate; }
  float redRate() const { return _redGuageRate; }

 private:
  Work _frontWork;
  Work _redWork;
  eng::Image* _backEffImage = nullptr;
  eng::Tween _backEffectAnimation;
  float _frontGuageRate = 1.f;
  float _redGuageRate = 1.f;
};

}  // namespace Battle
