#pragma once
// The host of the four growth panels in the common UI; every scene's screens reach the same panels.
#include <memory>

#include "engine/core/ComponentType.h"
#include "foundation/SingletoneBehaviour.h"

namespace MasterData {
class Ability;
class Special;
}  // namespace MasterData
class UIModule_StatusGrowUP;
template <class Row>
class UIModule_Learning;
using UIModule_LearningAbility = UIModule_Learning<MasterData::Ability>;
using UIModule_LearningSpecial = UIModule_Learning<MasterData::Special>;
class UIModule_BreederGrowUP;

class GrowUPUIRoot : public SingletoneBehaviour<GrowUPUIRoot> {
  ENG_COMPONENT(GrowUPUIRoot)

 public:
  GrowUPUIRoot();
  ~GrowUPUIRoot() override;

  // Out of line: a use of a panel here would make every includer instantiate both learning panels.
  UIModule_StatusGrowUP& uiStatus();
  UIModule_LearningAbility& uiAbility();
  UIModule_LearningSpecial& uiSpecial();
  UIModule_BreederGrowUP& uiBreeder();

 protected:
  void OnSystemReady() override;

 private:
  std::unique_ptr<UIModule_StatusGrowUP> _uiStatusGrowUP;
  std::unique_ptr<UIModule_LearningAbility> _uiAbiiltyGrowUP;
  std::unique_ptr<UIModule_LearningSpecial> _uiSpecialGrowUP;
  std::unique_ptr<UIModule_BreederGrowUP> _uiBreederGrowUP;
};
