/*
 * Answers which scene this controller belongs to, and nothing more.
 */
#include "battle/view/BattlePrepareCtrl.h"

namespace BattlePrepare {

SceneName BattlePrepareCtrl::sceneName() const {
  return SceneName::BattlePrepare;
}

}  // namespace BattlePrepare
