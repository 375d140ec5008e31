#pragma once
// The common UI with a contracted dragon, for the shared pickers that the subsystems open.
#include <gtest/gtest.h>

#include "GameUiFixture.h"
#include "savedata/DragonData.h"
#include "ui/ScreenChecks.h"

class PickerFixture : public uitest::ScreenChecks<GameUiTest> {
 protected:
  void SetUp() override {
    ScreenChecks::SetUp();
    game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
    Step(2);
  }
};
