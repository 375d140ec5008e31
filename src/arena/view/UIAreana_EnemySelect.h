#pragma once
// The enemy screen of one arena rank, or of the championship of the current dragon's race category.
#include "arena/view/UIAreana_EnemySelectBase.h"
#include "engine/core/ProcessStatic.h"
#include "savedata/AreanaRank.h"

namespace Areana {

class UIAreana_EnemySelect : public UIAreana_EnemySelectBase {
 public:
  struct StartParam {
    bool championship = false;
    AreanaRank rank = AreanaRank::D;
  };
  static StartParam& startParam() { return *_startParam; }

  void OnClose() override;
  void OnClickClose() override;

 protected:
  AreanaRule::ListKind listKind() const override;
  int32_t listRank() const override { return static_cast<int32_t>(startParam().rank); }
  std::string headerTitle() const override;
  bool leadsTutorial() const override { return true; }
  void FillRewards(UIEnemyItem& row, const BattleInfo& info) override;
  eng::Routine CoConfirm(const BattleInfo& info, bool* start) override;

 private:
  static eng::ProcessStatic<StartParam> _startParam;
};

}  // namespace Areana
