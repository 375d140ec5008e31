/*
 * Places the dragon, waits while the shared growth UI plays the experience gain, then moves the
 * scene on to its next screen.
 */
#include "arena/view/UIResult_Breeder.h"

#include "arena/MatchMasterWrapper.h"
#include "arena/view/ResultCtrl.h"
#include "garden/view/GrowUPUIRoot.h"
#include "garden/view/UIModule_BreederGrowUP.h"

namespace Result {

eng::Routine UIResult_Breeder::CoOpen() {
  ResultCtrl* scene = GetParentScene<ResultCtrl>();
  if (scene == nullptr) co_return;
  scene->AppearDragon();
  scene->DragonMoveToLeftSide();
  const ResultCtrl::StartParam& param = ResultCtrl::startParam();
  GrowUPUIRoot* grow = GrowUPUIRoot::instance();
  // Without match data there is no experience to show, and the sequence simply continues.
  if (grow != nullptr && param._mstWrapper) {
    co_await grow->uiBreeder().CoUpdate(param._won ? param._mstWrapper->winExp() : param._mstWrapper->loseExp());
    grow->uiBreeder().SetActive(false);
  }
  scene->ChangeNextUI();
}

}  // namespace Result
