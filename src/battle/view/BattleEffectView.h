#pragma once
// Plays the effects the battle's course names at their places on the field (the stage, a dragon's foot,
// body or death light, a breeder's rod), stops them when told, and flashes the full-screen image.
#include <array>

#include "battle/IBattleView.h"

namespace eng {
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace Battle {

class BattleEffectView final : public IBattleView {
 public:
  // Finds the places under the node that holds "SpriteRoot".
  explicit BattleEffectView(eng::Transform* sceneRoot);

  void OnBattleEvent(BattleCtrl& battle, const BattleEvent& event) override;

 private:
  std::array<eng::Transform*, 2> _dragons{};
  std::array<eng::Transform*, 2> _breeders{};
  eng::SpriteRenderer* _fullScreenImage = nullptr;
};

}  // namespace Battle
