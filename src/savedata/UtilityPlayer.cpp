// The breeder helpers of Utility.
#include "savedata/UtilityPlayer.h"

#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "savedata/BreederData.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"

MasterEnum::Person Utility::GetActivePlayerPerson() {
  const auto game = GameData::current();
  // A missing game or breeder record counts as not female and so gives Person_001.
  const bool female = game && game->breederData && game->breederData->sex == Sex::Female;
  return female ? MasterEnum::Person::Person_002 : MasterEnum::Person::Person_001;
}

MasterEnum::Person Utility::GetWaitPlayerPerson() {
  // Derived from the active person, so the two always differ.
  return GetActivePlayerPerson() == MasterEnum::Person::Person_001 ? MasterEnum::Person::Person_002
                                                                   : MasterEnum::Person::Person_001;
}

std::string Utility::MakeRemainContractTurnText(const DragonData& dragon) {
  // A period of 50 with 12 turns used shows 38.
  return eng::sys::Format(LTX::Common_RemainTurn(), dragon.contractPeriod() - dragon.contractTurn());
}

std::string Utility::MakeContractTurnProgressText(const DragonData& dragon) {
  // Turns used come first and the whole period second, matching the placeholders of the localised
  // text.
  return eng::sys::Format(LTX::Common_TurnProgress(), dragon.contractTurn(), dragon.contractPeriod());
}
