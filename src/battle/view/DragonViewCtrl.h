#pragma once
// A side's dragon on the battle scene ("SpriteRoot/Dragon/PlayerDragon" or ".../EnemyDragon"): the current
// fighter's race model in the pose the fighter plays, shown only between its entrance and its fall, with
// its blur, its sway back before a counter, the death light's fade and the sleep mark while it sleeps. It
// only reads the fighter and the battle's events, so a battle fights the same with or without it.
#include <cstdint>
#include <memory>

#include "battle/BattleEvent.h"

class DragonData;
class DragonModel;
namespace eng {
class Transform;
}

namespace Battle {

class DragonCtrl;

class DragonViewCtrl {
 public:
  explicit DragonViewCtrl(eng::Transform* dragonRoot);
  ~DragonViewCtrl();
  DragonViewCtrl(const DragonViewCtrl&) = delete;
  DragonViewCtrl& operator=(const DragonViewCtrl&) = delete;

  // Every battle tick: a new fighter (the next team member) changes the race shown.
  void Follow(const DragonCtrl& dragon, bool shown, float deltaTime);
  // The events of this side's dragon.
  void OnBattleEvent(const BattleEvent& event);

  bool shown() const { return _shown; }
  // The running sleep mark's effect handle, 0 when none.
  int32_t sleepMark() const { return _sleepMark; }
  const DragonModel* model() const { return _model.get(); }

 private:
  void SetShown(bool shown);
  void UpdateSleepMark(const DragonCtrl& dragon);

  std::unique_ptr<DragonModel> _model;
  const DragonData* _dragon = nullptr;
  bool _shown = true;
  int32_t _lastFrame = 0;
  int32_t _sleepMark = 0;
  float _facing = 1.f;
};

}  // namespace Battle
