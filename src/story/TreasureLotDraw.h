#pragma once
// The treasure lottery's rules: the draw seeded by the lottery event's happening (which then gets a
// new seed, so until a lottery is saved the same treasures come again), the fee per drawn box except
// the first time ever, and the text that tells a won treasure's bonus.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/MasterEnum/Item.h"
#include "masterdata/TreasureLotTable.h"

class TreasureLotDraw {
 public:
  // Draws and adds the treasures; none without the happening (logged).
  static std::vector<MasterData::TreasureLotTable::Elem> Draw();
  // The fee of the drawn boxes unless it is the first lottery ever, which then counts as played.
  // True when it charged.
  static bool Charge(size_t results);
  // What entering or retrying needs in money: the fee of ten boxes.
  static int64_t TenBoxFee();
  // The treasure's help, its status bonus at the count held (green, three to a line) and the count.
  static std::string MakeTreasureText(MasterEnum::Item treasure);
};
