#pragma once
// Joins a battle to its scene's views: the round display, both sides' status panels, damage numbers, hit counters,
// total-damage labels, support words, ability banners, dragons, breeders, rod blurs, rod burst and special
// buttons, and the rod skill's screen, found by their node names under the battle's scene root. Set as the battle's
// view, it is told what happens and takes up the fighters at the first tick; a battle without one (a headless run)
// fights the same.
#include <array>
#include <memory>
#include <string>

#include "battle/BattleEvent.h"
#include "battle/IBattleView.h"
#include "battle/view/BreederViewCtrl.h"
#include "battle/view/DragonViewCtrl.h"
#include "battle/view/RodBurstUICtrl.h"
#include "battle/view/RoundInfo.h"
#include "battle/view/SpecialButtonsUICtrl.h"
#include "battle/view/SpecialWindowCtrl.h"

namespace eng {
class Transform;
}

namespace Battle {

class AbilityUICtrl;
class BreederCtrl;
class DamageUICtrl;
class HitCountCtrl;
class RodBlur;
class StatusUICtrl;
class SupportWordCtrl;
class TotalDmgCtrl;

class BattleViewCtrl final : public IBattleView {
 public:
  struct SideViews {
    StatusUICtrl* status = nullptr;
    DamageUICtrl* damage = nullptr;
    HitCountCtrl* hitCount = nullptr;
    TotalDmgCtrl* totalDmg = nullptr;
    SupportWordCtrl* supportWord = nullptr;
    AbilityUICtrl* ability = nullptr;
    RodBlur* rodBlur = nullptr;
    std::unique_ptr<SpecialButtonsUICtrl> specialButtons;
    std::unique_ptr<BreederViewCtrl> breeder;
    std::unique_ptr<DragonViewCtrl> dragon;
    std::unique_ptr<RodBurstUICtrl> rodBurstUI;
    // What the side's breeder showed at the last tick (its gauge moves the panel, its burst the blur).
    float rodRate = 0.f;
    bool rodBurst = false;
  };

  // Finds the views under the node that holds "UIRoot" and "SpriteRoot".
  explicit BattleViewCtrl(eng::Transform* sceneRoot);
  BattleViewCtrl(const BattleViewCtrl&) = delete;
  BattleViewCtrl& operator=(const BattleViewCtrl&) = delete;

  void OnDragonEntered(const DragonCtrl& dragon) override;
  void OnHPChanged(const DragonCtrl& dragon, float newHP, float oldHP) override;
  void OnDamageShown(const DragonCtrl& dragon, int32_t value, bool heal, int32_t hitCount) override;
  void OnHit(const DragonCtrl& attacker, int32_t hitCount, int32_t totalDamage) override;
  void OnRunOutHitTimer(const DragonCtrl& attacker, int32_t hitCount, int32_t totalDamage) override;
  void OnStatusEffectText(const DragonCtrl& dragon, MasterEnum::StatusEffectKind kind) override;
  void OnSupportWord(const DragonCtrl& dragon, const char* word) override;
  void OnAbilityShown(const DragonCtrl& dragon, const MasterData::Ability& ability) override;
  void OnTick(const BattleCtrl& battle) override;
  void OnBattleEvent(BattleCtrl& battle, const BattleEvent& event) override;

  SideViews& views(Side side) { return _sides[static_cast<size_t>(side) & 1]; }
  // One line of what a side's panel shows, for the text front end.
  std::string Describe(Side side);
  // One line of what a side's breeder shows, for the text front end.
  std::string DescribeBreeder(Side side);
  SpecialWindowCtrl& specialWindow() { return _specialWindow; }
  RoundInfo& roundInfo() { return _roundInfo; }

 private:
  SideViews& Opposite(const DragonCtrl& dragon);
  void FollowBreeder(SideViews& views, const BreederCtrl* breeder, float deltaTime);
  // The first tick of a battle takes up its fighters and its round display.
  void TakeUp(const BattleCtrl& battle);

  // The battle whose fighters the views show (taken up at its first tick).
  const BattleCtrl* _battle = nullptr;
  std::array<SideViews, 2> _sides;
  SpecialWindowCtrl _specialWindow;
  RoundInfo _roundInfo;
};

}  // namespace Battle
