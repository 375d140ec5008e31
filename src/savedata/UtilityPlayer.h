#pragma once
// The breeder helpers of Utility that read the game record.
#include <string>

#include "foundation/MasterEnum/Person.h"

class DragonData;

namespace Utility {
// Person_001 for a male breeder, Person_002 for a female one (and without a game record).
MasterEnum::Person GetActivePlayerPerson();
MasterEnum::Person GetWaitPlayerPerson();
std::string MakeRemainContractTurnText(const DragonData& dragon);
std::string MakeContractTurnProgressText(const DragonData& dragon);
}  // namespace Utility
