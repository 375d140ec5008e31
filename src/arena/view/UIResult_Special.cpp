/*
 * Presents the special move that levelled up through the growth screen's own module, then moves
 * the result on to its next screen.
 */
#include "arena/view/UIResult_Special.h"

#include "app/InfoMessageUICtrl.h"
#include "arena/view/ResultCtrl.h"
#include "foundation/LTX.h"
#include "garden/view/GrowUPUIRoot.h"
#include "garden/view/UIModule_LearningSpecial.h"
#include "masterdata/Special.h"

namespace Result {

eng::Routine UIResult_Special::CoOpen() {
  ResultCtrl* scene = GetParentScene<ResultCtrl>();
  if (scene == nullptr) co_return;
  scene->AppearDragon();
  scene->DragonMoveToLeftSide();
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, LTX::BattleResult_SpecialLvUpInfo(), InfoMessageSpeeker::Nav01);
  GrowUPUIRoot* grow = GrowUPUIRoot::instance();
  // The dragon's special was changed when the result was determined.
  const MasterData::Special* row = MasterData::Special::Select(ResultCtrl::startParam()._levelupSpecial);
  // With no growth screen or no row for the special, the presentation is skipped, but ChangeNextUI
  // below still runs and the result does not stall.
  if (grow != nullptr && row != nullptr) {
    co_await grow->uiSpecial().CoUpdateLevelUP(*row);
    grow->uiSpecial().SetActive(false);
  }
  scene->ChangeNextUI();
}

}  // namespace Result
