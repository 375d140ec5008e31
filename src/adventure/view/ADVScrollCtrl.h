#pragma once
// A background strip of the adventure scene: it scrolls left faster as the tap rate rises and jumps
// back to the right side once it has passed the left side.
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"

namespace ADV {

class ADVScrollCtrl : public eng::Behaviour {
  ENG_COMPONENT(ADV::ADVScrollCtrl)

 protected:
  void Update() override;
  void Fields(eng::FieldVisitor& f) override;

 private:
  float _speed = 10.f;
  float _extraSpeedRate = 3.f;
};

}  // namespace ADV
