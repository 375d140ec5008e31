#pragma once
// The referee between the fighters ("SpriteRoot/Chara/Referee"): a shadowed model that stands in its
// opening pose, gestures at each round's start and then idles, points out each round's winner and
// plays the poses the battle names. A cave has none. It only hears the battle.
#include <memory>

#include "battle/IBattleView.h"

class HasShadowModel;
namespace eng {
class Transform;
}

namespace Battle {

class RefereeViewCtrl final : public IBattleView {
 public:
  // Finds the referee under the node that holds "SpriteRoot"; none in a cave.
  RefereeViewCtrl(eng::Transform* sceneRoot, bool cave);
  ~RefereeViewCtrl();
  RefereeViewCtrl(const RefereeViewCtrl&) = delete;
  RefereeViewCtrl& operator=(const RefereeViewCtrl&) = delete;

  void OnBattleEvent(BattleCtrl& battle, const BattleEvent& event) override;
  void OnTick(const BattleCtrl& battle) override;

  const HasShadowModel* model() const { return _model.get(); }

 private:
  std::unique_ptr<HasShadowModel> _model;
  // The round-start gesture ends in the idle pose.
  bool _gesture = false;
};

}  // namespace Battle
