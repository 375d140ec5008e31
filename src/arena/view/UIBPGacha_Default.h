#pragma once
// The battle-point lottery's screen: pays the draws, drops one box per prize, opens them, shows the
// item-got window for each contract item and waits for Next. The back key does nothing until Next is
// shown.
#include <cstdint>

#include "app/TreasureBoxes.h"
#include "app/UILayer.h"
#include "engine/core/Routine.h"
#include "foundation/MasterEnum/Person.h"
#include "ui/ButtonProxy.h"

namespace MasterData {
class Item;
}

namespace BPGacha {

class UIBPGacha_Default : public UILayer {
 public:
  static constexpr int32_t TreasureNum = TreasureBoxes::TreasureNum;
  static constexpr MasterEnum::Person Speaker = MasterEnum::Person::Person_038;

  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override { return true; }

  const TreasureBoxes::Box& item(size_t i) const { return _uiItems.box(i); }

 private:
  eng::Routine CoUpdate();
  // The box opens on the prize's icon and count; a clicked item tells its help.
  void OpenBox(TreasureBoxes::Box& box, const MasterData::Item* item, int32_t count);
  static void BackToArena();

  TreasureBoxes _uiItems;
  ButtonProxy _yesButton;
};

}  // namespace BPGacha
