#pragma once
// A breeder's rod gauge: the front bar moves to each new rate over the gauge time and the red bar
// follows it when it arrives; while the front bar stands exactly full its glow throbs.
#include "battle/view/HPGuageUICtrl.h"

namespace Battle {

class RodGuageUICtrl {
 public:
  class Work : public HPGuageUICtrl::Work {
   public:
    void Step(float deltaTime);

    eng::Image* _effImage = nullptr;
  };

  // The gauge node holds the bars "front" and "red" and, when present, the glow image "eff".
  explicit RodGuageUICtrl(eng::Transform* guage);

  void SetGuage(float newRate, float oldRate);
  void Tick(float deltaTime);
  bool glowing() const;

 private:
  Work _frontWork;
  Work _redWork;
};

}  // namespace Battle
