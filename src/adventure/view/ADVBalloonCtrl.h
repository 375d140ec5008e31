#pragma once
// One live balloon of the adventure scene: it sinks to its resting depth and bobs there; a tap inside
// its circle bursts it through the scene, which pays its prize; then it rises and is removed.
#include <cstdint>

#include "adventure/view/ADVCtrl.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace eng {
struct TouchFinger;
}
class SpriteCtrl;

namespace ADV {

class ADVBalloonCtrl : public eng::Behaviour {
  ENG_COMPONENT(ADV::ADVBalloonCtrl)

 public:
  enum class Status : int32_t { FallingDown = 0, Stay = 1, Bomb = 2, FlyingAway = 3 };

  void Initialize(int32_t balloonDataIndex, bool rare, eng::Vector3 position, int32_t spawnPosIndex,
                  ADVCtrl::BalloonUI* ui);
  eng::Routine CoBomb(bool gaveMoney);
  void OnFingerTap(const eng::TouchFinger& finger);

  int32_t balloonDataIndex() const { return _balloonDataIndex; }
  int32_t spawnPosIndex() const { return _spawnPosIndex; }
  Status status() const { return _status; }
  float velocity() const { return _velocity; }
  eng::Transform* tapTarget() const { return _tapTargetTrans; }
  float tapRadius() const { return _tapRadius; }

 protected:
  void OnCreated() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void PlaceAtDepth();

  int32_t _balloonDataIndex = -1;
  ADVCtrl::BalloonUI* _ui = nullptr;
  SpriteCtrl* _spriteCtrl = nullptr;
  eng::Vector3 _initialPos{};
  float _falloutDist = 0.f;
  float _initialPosDist = 0.f;
  float _cosTime = 0.f;
  Status _status = Status::FallingDown;
  Status _tapedStatus = Status::FallingDown;
  float _velocity = 0.f;
  eng::Transform* _tapTargetTrans = nullptr;
  float _tapRadius = 0.f;
  int32_t _spawnPosIndex = -1;
};

}  // namespace ADV
