#pragma once
// The garden's feeding screen (layer "UseItemFood"): plays a food's effects on the current dragon one
// after another (contract turns, status growth, breeder skill reset, ability and special level-ups),
// takes the whole amount only when some effect took place, counts it against the food limits, saves
// and returns to the item screen with the food selected.
#include <cstdint>
#include <string>

#include "app/UILayer.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Routine.h"
#include "foundation/MasterEnum/Effect.h"
#include "ui/ButtonProxy.h"

namespace MasterData {
class Item;
}

namespace Garden {

class UIGarden_UseItemFood : public UILayer {
 public:
  struct StartParam {
    const MasterData::Item* _mstItem = nullptr;
    int32_t _num = 0;
  };
  static inline eng::ProcessStatic<StartParam> startParam{};

  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;

  ButtonProxy& nextButton() { return _nextButton; }

 private:
  eng::Routine CoUpdate();
  eng::Routine CoPlayUseEffect(MasterEnum::Effect effectID, bool withMoveDragon);
  eng::Routine CoDisplayMessageAndWaitClick(std::string msg);
  void SetInfoMessage(const std::string& msg);

  ButtonProxy _nextButton;
};

}  // namespace Garden
