#pragma once
// The enemy screen of one ex-arena rank: the matches with their first or normal reward and entry fee,
// which is charged when the battle starts.
#include "arena/view/UIAreana_EnemySelectBase.h"
#include "engine/core/ProcessStatic.h"
#include "savedata/ExAreanaRank.h"

namespace Areana {

class UIAreana_ExEnemySelect : public UIAreana_EnemySelectBase {
 public:
  struct StartParam {
    ExAreanaRank rank = ExAreanaRank::D;
  };
  static StartParam& startParam() { return *_startParam; }

  void OnClose() override;
  void OnClickClose() override;

 protected:
  AreanaRule::ListKind listKind() const override { return AreanaRule::ListKind::ExAreana; }
  int32_t listRank() const override { return static_cast<int32_t>(startParam().rank); }
  std::string headerTitle() const override;
  void FillRewards(UIEnemyItem& row, const BattleInfo& info) override;
  eng::Routine CoConfirm(const BattleInfo& info, bool* start) override;
  void OnBattleStart(const BattleInfo& info) override;

 private:
  static eng::ProcessStatic<StartParam> _startParam;
};

}  // namespace Areana
