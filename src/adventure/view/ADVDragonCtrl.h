#pragma once
// The dragon flying through the adventure scene with its rider and front wing: its animation speeds
// up with the tap rate, and the rider and wing sprites follow the locators of the current frame.
#include <cstdint>
#include <memory>

#include "engine/core/ComponentType.h"
#include "engine/math/Vector3.h"
#include "foundation/MasterEnum/DragonRace.h"
#include "foundation/SingletoneBehaviour.h"

namespace eng {
class SpriteRenderer;
class Transform;
}  // namespace eng
class DragonModel;

namespace ADV {

class ADVDragonCtrl : public SingletoneBehaviour<ADVDragonCtrl> {
  ENG_COMPONENT(ADV::ADVDragonCtrl)

 public:
  ADVDragonCtrl();
  ~ADVDragonCtrl() override;

  // The current dragon's look, flying at play speed 1, without rider and wing.
  void OnStartScene();
  eng::Vector3 GetEffectPlayPos() const;
  void ReplayAnimation();

  DragonModel* dragonModel() const { return _dragonModel.get(); }
  MasterEnum::DragonRace race() const { return _race; }
  eng::SpriteRenderer* riderRenderer() const { return _charaSpriteRenderer; }
  eng::SpriteRenderer* wingRenderer() const { return _wingSpriteRenderer; }

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  void FollowLocators();

  std::unique_ptr<DragonModel> _dragonModel;
  eng::Transform* _rideLocator = nullptr;
  eng::SpriteRenderer* _charaSpriteRenderer = nullptr;
  eng::Transform* _charaSpriteTransform = nullptr;
  eng::Transform* _wingLocator = nullptr;
  eng::SpriteRenderer* _wingSpriteRenderer = nullptr;
  eng::Transform* _wingSpriteTransform = nullptr;
  eng::Transform* _posRoot = nullptr;
  MasterEnum::DragonRace _race{};
  int32_t _riderSequence = -1;
  int32_t _wingSequence = -1;
};

}  // namespace ADV
