#pragma once
// Sways the first child of a paging arrow left and right on the real clock.
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"
#include "engine/math/Vector3.h"

class UIScrollArrow : public eng::Behaviour {
  ENG_COMPONENT(UIScrollArrow)

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  eng::Transform* _moveTrans = nullptr;
  eng::Vector3 _initialLocalPos{};
};
