/*
 * Moves a background strip along x, either stepping it or wrapping it in a given update.
 */
#include "adventure/view/ADVScrollCtrl.h"

#include "adventure/view/ADVCtrl.h"
#include "app/SceneSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace ADV {

void ADVScrollCtrl::Fields(eng::FieldVisitor& f) {
  f("_speed", _speed);
  f("_extraSpeedRate", _extraSpeedRate);
}

void ADVScrollCtrl::Update() {
  const ADVCtrl* ctrl = SceneSystem::GetCurrent<ADVCtrl>();
  if (ctrl == nullptr) return;
  eng::Vector3 pos = transform()->position();
  if (pos.x < ctrl->scrollLeftSideX()) {
    pos.x = ctrl->scrollRightSideX();
  } else {
    // With speed 10, extra rate 3 and an animation rate of 0.5, this is -10 - 15 = -25 units per
    // second.
    pos.x += eng::Time::deltaTime() * (-_speed - _extraSpeedRate * _speed * ctrl->animationSpeedRate());
  }
  transform()->position(pos);
}

}  // namespace ADV
