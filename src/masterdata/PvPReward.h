#pragma once
#include <array>
#include <optional>
#include <vector>

#include "foundation/MasterEnum/Item.h"
#include "foundation/MasterEnum/PvPReward.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

class Item;

// A prize of the battle-point lottery; rank (0..7) picks the PvP rank's group.
#define MASTER_COLUMNS_PvPReward(C) \
  C(MasterEnum::PvPReward, id)      \
  C(int32_t, value)                 \
  C(int32_t, rank)                  \
  C(int32_t, rate)                  \
  C(MasterEnum::Item, item)         \
  C(int32_t, itemNum)               \
  C(int32_t, releaseVer)

class PvPReward {
  MASTER_RECORD(PvPReward, MASTER_COLUMNS_PvPReward)
  MASTER_TABLE(PvPReward, MasterEnum::PvPReward, id)

 public:
  static constexpr int32_t kGroupNum = 8;

  // The player's side of the lottery: what they hold and where a prize goes. The PvP code passes
  // the inventory in, so the table never reaches the saved records.
  class Winner {
   public:
    virtual int32_t GetItemNum(MasterEnum::Item item) const = 0;
    virtual void AddItem(MasterEnum::Item item, int32_t num) = 0;

   protected:
    ~Winner() = default;
  };

  // The candidates of one PvP rank. Between two preprocessings a group only shrinks.
  class Group {
   public:
    std::vector<const PvPReward*> records;
    std::vector<int32_t> rateArray;  // parallel to records
    int32_t totalRate = 0;

    void Add(const PvPReward* record);
    // Drops candidate i and its weight; an index out of range does nothing.
    void Remove(int32_t index);
    // Drops the contract items and accessories the winner already holds.
    void CheckRemoveCandidates(const Winner& winner);
  };

  // The item row of `item`, looked up on first use and kept; none for item None.
  const Item* _mstItem() const;

  // Index = PvP rank; a slot stays empty when no row has that rank. The battle-point lottery removes
  // prizes from these groups until the next preprocessing.
  static std::array<std::optional<Group>, kGroupNum>& _groupArray();

  static void Preprocess();

  // `count` draws from the group of a PvP rank; every prize returned is already the winner's.
  static std::vector<const PvPReward*> Lottery(int32_t rank, int32_t count, Winner& winner);
  // One draw: gives the prize to the winner; none when nothing can be drawn.
  static const PvPReward* Lottery(Group& group, Winner& winner);

 private:
  mutable std::optional<const Item*> mstItem_;
};
MASTER_TABLE_ALIAS(PvPReward)

}  // namespace MasterData
