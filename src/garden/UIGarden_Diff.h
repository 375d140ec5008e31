#pragma once
// The garden's layer "Diff": the dragon whose contract ran out beside its race's registered PvP team
// dragon, on four pages; the player overwrites the registered one or keeps it. Leaving saves the game,
// which also stores the farewell that led here.
#include <array>
#include <cstdint>
#include <memory>

#include "app/UILayer.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Routine.h"
#include "savedata/DragonData.h"

namespace Garden {

class UIGarden_Diff : public UILayer {
 public:
  struct StartParam {
    std::shared_ptr<DragonData> newDragonData;
    std::shared_ptr<DragonData::BattleResult> newDragonPvPBattleResult;
    void Clear() {
      newDragonData = nullptr;
      newDragonPvPBattleResult = nullptr;
    }
  };
  static inline eng::ProcessStatic<StartParam> startParam{};

  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
};

}  // namespace Garden
