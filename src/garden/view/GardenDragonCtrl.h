/*
 * The component owns the model and borrows the transforms, so the pointers below are plain ones
 * and may be null.
 */
#pragma once
// The contracted dragon in the garden: its model, its moves, the touch voice and the fly-away.
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "foundation/SingletoneBehaviour.h"

class DragonModel;
class TouchRect;

namespace Garden {

class GardenDragonCtrl : public SingletoneBehaviour<GardenDragonCtrl> {
  ENG_COMPONENT(Garden::GardenDragonCtrl)

 public:
  static constexpr float MoveDuration = 0.5f;

  // Constructor and destructor are defined in the .cpp because unique_ptr needs the complete
  // DragonModel to delete it, and here it is only declared.
  GardenDragonCtrl();
  ~GardenDragonCtrl() override;

  DragonModel* dragonModel() const { return _dragonModel.get(); }
  void SetTouchEnable(bool enable);
  void BeginToContract(eng::Vector3 stayPosition);
  void MoveToCenterPos();
  void MoveTo(eng::Vector3 pos);
  eng::Routine CoMoveTo(eng::Vector3 pos);
  eng::Vector3 GetEffectPlayPos() const;
  void StartFlyaway(float duration);

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  eng::Tween StartMove(eng::Vector3 pos, float duration);
  void StopMoves();
  TouchRect* touchRect();

  std::unique_ptr<DragonModel> _dragonModel;
  eng::Vector3 centerPos{};
  // Belongs to the model; the moves act on this transform.
  eng::Transform* posRoot = nullptr;
  eng::Transform* flyawayTarget = nullptr;
  TouchRect* _touchRect = nullptr;
  // The latest move; StartMove stops it before storing the next one.
  eng::Tween _move;
};

}  // namespace Garden
