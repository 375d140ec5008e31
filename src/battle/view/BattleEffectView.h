#pragma once
// Plays the effects the battle names at their places on the field (the stage, a dragon's foot, body,
// mouth or death light, a breeder's rod), a special's own effects (its beam turned from the mouth toward
// the other dragon), stops them when told, and flashes the full-screen image.
#include <array>
#include <cstdint>

#include "battle/IBattleView.h"
#include "engine/math/Vector3.h"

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

  // Where a place of a side's dragon or breeder is on the field.
  eng::Vector3 PlaceOf(const BattleCtrl& battle, BattleEvent::Place place, Side side);

 private:
  void PlaySpecialEffect(const BattleCtrl& battle, const BattleEvent& event);
  void Flash(float peakSeconds, float fadeSeconds, float alpha);

  std::array<eng::Transform*, 2> _dragons{};
  std::array<eng::Transform*, 2> _breeders{};
  eng::SpriteRenderer* _fullScreenImage = nullptr;
  // The hit effects' scatter: its own generator, so presentation never moves the shared one.
  uint32_t _scatter = 0x9E3779B9u;
};

}  // namespace Battle
