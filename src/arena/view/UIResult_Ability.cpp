/*
 * Shows the level-up of the ability named in the result's start parameter, then passes control to
 * the scene's next screen. The dragon is placed first, and the coroutine waits for the shared
 * growth UI to finish before hiding it.
 */
#include "arena/view/UIResult_Ability.h"

#include "app/InfoMessageUICtrl.h"
#include "arena/view/ResultCtrl.h"
#include "foundation/LTX.h"
#include "garden/view/GrowUPUIRoot.h"
#include "garden/view/UIModule_LearningAbility.h"
#include "masterdata/Ability.h"

namespace Result {

eng::Routine UIResult_Ability::CoOpen() {
  ResultCtrl* scene = GetParentScene<ResultCtrl>();
  if (scene == nullptr) co_return;
  scene->AppearDragon();
  scene->DragonMoveToLeftSide();
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, LTX::BattleResult_AbilityLvUpInfo(), InfoMessageSpeeker::Nav01);
  GrowUPUIRoot* grow = GrowUPUIRoot::instance();
  // The dragon's ability was changed when the result was determined.
  const MasterData::Ability* row = MasterData::Ability::Select(ResultCtrl::startParam()._levelupAbility);
  // If the UI or the ability row is missing, the display is skipped but ChangeNextUI still runs,
  // so the result sequence does not stall.
  if (grow != nullptr && row != nullptr) {
    co_await grow->uiAbility().CoUpdateLevelUP(*row);
    grow->uiAbility().SetActive(false);
  }
  scene->ChangeNextUI();
}

}  // namespace Result
