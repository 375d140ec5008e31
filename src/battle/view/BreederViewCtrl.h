#pragma once
// A side's breeder on the battle scene ("SpriteRoot/Chara/Player" or ".../Enemy"): the sprite in the
// breeder's pose, the rod and accessories on its locators, the speech balloon with its shake and the
// rod flying off along its thrown path. It only reads the breeder; a side without one is hidden.
#include <memory>
#include <string>

#include "app/AccessoryCtrl.h"
#include "battle/BreederCtrl.h"
#include "engine/math/Vector3.h"

class SpriteCtrl;
namespace eng {
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace Battle {

class BreederViewCtrl {
 public:
  explicit BreederViewCtrl(eng::Transform* chara);
  BreederViewCtrl(const BreederViewCtrl&) = delete;
  BreederViewCtrl& operator=(const BreederViewCtrl&) = delete;

  // Every battle tick; the first call decides whether the side shows a breeder at all.
  void Follow(const BreederCtrl* breeder, float deltaTime);

  bool shown() const { return _breeder != nullptr; }
  SpriteCtrl* spriteCtrl() const { return _spriteCtrl; }
  eng::Transform* rod() const { return _rod; }
  eng::SpriteRenderer* balloonRenderer() const { return _balloonRenderer; }
  eng::Transform* balloon() const { return _balloon; }
  const AccessoryCtrl* accessory() const { return _accessory.get(); }
  // One line of what the side's breeder shows, for the text front end.
  std::string Describe() const;

 private:
  void Bind(const BreederCtrl& breeder);
  void FollowBalloon(const BreederCtrl& breeder);

  eng::Transform* _chara;
  SpriteCtrl* _spriteCtrl = nullptr;
  eng::Transform* _rod = nullptr;
  eng::SpriteRenderer* _rodRenderer = nullptr;
  eng::Transform* _balloon = nullptr;
  eng::SpriteRenderer* _balloonRenderer = nullptr;
  std::unique_ptr<AccessoryCtrl> _accessory;
  const BreederCtrl* _breeder = nullptr;
  bool _bound = false;
  BreederCtrl::BalloonType _balloonType = BreederCtrl::BalloonType::None;
  float _balloonTimer = 0.f;
  eng::Vector3 _balloonBase{};
  // Where the rod was when it was thrown.
  bool _thrown = false;
  eng::Vector3 _throwStart{};
};

}  // namespace Battle
