#pragma once
// The round display at the top of the battle screen: "Round {0}/{1}" and the clock in a normal battle,
// or both teams' dragon icons (a cursor under the one fighting, a gray cover on the defeated) around
// the clock in a team battle. It only reads the battle.
#include <array>
#include <cstdint>
#include <vector>

#include "battle/BattleEvent.h"

namespace eng {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng

namespace Battle {

class BattleCtrl;

class RoundInfo {
 public:
  // One side's icons, one per child of its root.
  class TeamStats {
   public:
    TeamStats() = default;
    TeamStats(eng::Transform* root, Side side);
    // The icons of the team's members; slots beyond the team are off.
    void OnStartScene(const BattleCtrl& battle, int32_t team);
    void SetCurrentDragon(int32_t index);
    void SetDefeat(int32_t index);

   private:
    // The slot that shows member `index` (the right side counts from its far end).
    int32_t Slot(int32_t index) const;

    std::vector<eng::Image*> _icons;
    std::vector<eng::Image*> _cursors;
    std::vector<eng::Image*> _grayCursors;
    int32_t _memberNum = 0;
    bool _mirrored = false;
  };

  // Finds the two displays under "UIRoot/Canvas".
  explicit RoundInfo(eng::Transform* canvas);

  void OnStartScene(const BattleCtrl& battle);
  void OnBattleEvent(const BattleCtrl& battle, const BattleEvent& event);
  // Every tick: the clock's whole seconds.
  void UpdateTime(float time);

  const eng::Text* roundInfoText() const { return _roundInfoText; }
  const eng::Text* timeText() const { return _timeText; }

 private:
  eng::GameObject* _rootNormal = nullptr;
  eng::GameObject* _rootTeam = nullptr;
  eng::Text* _roundInfoText = nullptr;
  eng::Text* _timeText = nullptr;
  std::array<TeamStats, 2> _teamStats;
  bool _teamRule = false;
  int32_t _shownSeconds = -1;
};

}  // namespace Battle
