#pragma once
// A side's dragon on the battle scene ("SpriteRoot/Dragon/PlayerDragon" or ".../EnemyDragon"): the current
// fighter's race model in the pose the fighter plays, shown only between its entrance and its fall. It
// only reads the fighter and the battle's visibility, so a battle fights the same with or without it.
#include <cstdint>
#include <memory>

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

  bool shown() const { return _shown; }
  const DragonModel* model() const { return _model.get(); }

 private:
  void SetShown(bool shown);

  std::unique_ptr<DragonModel> _model;
  const DragonData* _dragon = nullptr;
  bool _shown = true;
  int32_t _lastFrame = 0;
};

}  // namespace Battle
