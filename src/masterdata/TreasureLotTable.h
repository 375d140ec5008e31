#pragma once
#include <vector>

#include "engine/core/Slot.h"
#include "foundation/MasterEnum/Item.h"
#include "foundation/MasterEnum/TreasureLotTable.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// The treasure lottery's odds, one row per race: value is the race's sequence number, element n of
// rates the weight of drawing n treasures (0: never).
#define MASTER_COLUMNS_TreasureLotTable(C) \
  C(MasterEnum::TreasureLotTable, id)      \
  C(int32_t, value)                        \
  C(std::vector<int32_t>, rates)

class TreasureLotTable {
  MASTER_RECORD(TreasureLotTable, MASTER_COLUMNS_TreasureLotTable)
  MASTER_TABLE(TreasureLotTable, MasterEnum::TreasureLotTable, id)

 public:
  static constexpr int32_t LotteryMaxNum = 10;

  struct Elem {
    const TreasureLotTable* data = nullptr;
    int32_t num = 0;
    int32_t rate = 0;
    // The race's treasure item.
    MasterEnum::Item itemID() const { return static_cast<MasterEnum::Item>(data->value() + 400); }
  };

  // What the lottery needs of the player's treasures. The saved records live above the master data,
  // so the save store installs it when it is created.
  class Keeper {
   public:
    virtual ~Keeper() = default;
    // Treasures held of the race with that sequence number.
    virtual int32_t PossessNum(int32_t raceSeqNumber) const = 0;
    virtual void AddItem(MasterEnum::Item item, int32_t num) = 0;

    static eng::Slot<Keeper>& slot();
  };

  // One visit of the treasure lottery on the shared generator: the drawn elements in drawing order, each
  // already added to the player's treasures. At most LotteryMaxNum; races at the possession limit are left
  // out. Nothing without a keeper.
  static std::vector<Elem> Lottery();

  static const std::vector<Elem>& _candidateList();
  static int32_t _totalRate();
  static void Preprocess();
};
MASTER_TABLE_ALIAS(TreasureLotTable)

}  // namespace MasterData
