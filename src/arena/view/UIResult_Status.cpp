/*
 * Presents the dragon's stat growth through the growth screen's own module, then moves the result
 * on.
 */
#include "arena/view/UIResult_Status.h"

#include "arena/view/ResultCtrl.h"
#include "garden/view/GrowUPUIRoot.h"
#include "garden/view/UIModule_StatusGrowUP.h"

namespace Result {

eng::Routine UIResult_Status::CoOpen() {
  ResultCtrl* scene = GetParentScene<ResultCtrl>();
  if (scene == nullptr) co_return;
  scene->AppearDragon();
  scene->DragonMoveToLeftSide();
  GrowUPUIRoot* grow = GrowUPUIRoot::instance();
  const auto& values = ResultCtrl::growStatusValues();
  // Growth values may be absent; the presentation is then skipped and the screen still moves on.
  if (grow != nullptr && values) {
    co_await grow->uiStatus().CoUpdate(*values);
    grow->uiStatus().SetActive(false);
  }
  scene->ChangeNextUI();
}

}  // namespace Result
