#pragma once
// Moves its node left at a steady speed on the scaled clock and puts it back at the right side once
// it passed the left side (drifting clouds and the like).
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"

class TransformLoopMover : public eng::Behaviour {
  ENG_COMPONENT(TransformLoopMover)

 public:
  void Fields(eng::FieldVisitor& f) override;

 protected:
  void Update() override;

 private:
  float _speed = 10.f;
  float _extraSpeedRate = 3.f;
  eng::Transform* _leftSideTransform = nullptr;
  eng::Transform* _rightSideTransform = nullptr;
};
