#pragma once
// The treasure lottery's screen: the seeded draw, the charge, the falling and opening boxes, a
// clicked treasure's bonus told by the lottery's host, then Next and the retry question.
#include "app/TreasureBoxes.h"
#include "app/UILayer.h"
#include "engine/core/Routine.h"
#include "foundation/MasterEnum/Person.h"
#include "ui/ButtonProxy.h"

namespace TreasureLot {

class UITreasureLot_Default : public UILayer {
 public:
  static constexpr int32_t TreasureNum = TreasureBoxes::TreasureNum;
  static constexpr MasterEnum::Person Speaker = MasterEnum::Person::Person_038;

  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

  const TreasureBoxes& boxes() const { return _uiItems; }

 private:
  eng::Routine CoUpdate();

  TreasureBoxes _uiItems;
  ButtonProxy _yesButton;
};

}  // namespace TreasureLot
