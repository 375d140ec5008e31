/*
 * Draws weighted prizes from one candidate group per PvP rank. Preprocess fills the groups from
 * the loaded rows, and Lottery first drops once-only prizes the winner holds, then draws and hands
 * over each prize. The groups are process-wide, so a removal also narrows later calls.
 */
#include "masterdata/PvPReward.h"

#include <array>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "foundation/Utility.h"
#include "masterdata/Item.h"
#include "masterdata/RateTotal.h"

namespace MasterData {

namespace {
using Groups = std::array<std::optional<PvPReward::Group>, PvPReward::kGroupNum>;
eng::ProcessStatic<Groups>& GroupArray() {
  static eng::ProcessStatic<Groups> groups;
  return groups;
}

// Contract items and accessories are prizes a player holds once.
bool IsOwnOnce(const Item* item) {
  // A null item counts as repeatable, so a prize without an item row stays in its group after a
  // draw.
  return item != nullptr && (item->category() == MasterEnum::ItemCategory::ItemCategory_Contract ||
                             item->category() == MasterEnum::ItemCategory::ItemCategory_Accessory);
}

std::string IdName(MasterEnum::PvPReward id) {
  int32_t v = static_cast<int32_t>(id);
  // Ids outside the enumeration's range print as the bare number; id 7 prints as PvPReward_0007.
  if (v <= 0 || v >= static_cast<int32_t>(MasterEnum::PvPReward::MaxNum)) return std::to_string(v);
  std::array<char, 24> text{};
  std::snprintf(text.data(), text.size(), "PvPReward_%04d", v);
  return text.data();
}
}  // namespace

void PvPReward::Group::Add(const PvPReward* record) {
  records.push_back(record);
  rateArray.push_back(record->rate());
  totalRate = AddRate(totalRate, record->rate(), kTableName);
}

void PvPReward::Group::Remove(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= rateArray.size()) return;
  // The weight must be read before the erase, and it is widened before negation so that the
  // smallest int32_t cannot overflow.
  totalRate = AddRate(totalRate, -static_cast<int64_t>(rateArray[index]), kTableName);
  rateArray.erase(rateArray.begin() + index);
  records.erase(records.begin() + index);
}

void PvPReward::Group::CheckRemoveCandidates(const Winner& winner) {
  // Runs backwards because Remove shifts later entries down: with held prizes at 1 and 2, a
  // forward pass would remove 1 and skip the old 2.
  for (int32_t i = static_cast<int32_t>(records.size()) - 1; i >= 0; --i) {
    const Item* item = records[static_cast<size_t>(i)]->_mstItem();
    if (IsOwnOnce(item) && winner.GetItemNum(item->id()) > 0) Remove(i);
  }
}

std::vector<const PvPReward*> PvPReward::Lottery(int32_t rank, int32_t count, Winner& winner) {
  std::vector<const PvPReward*> prizes;
  if (rank < 0 || rank >= kGroupNum) return prizes;
  auto& group = (*GroupArray())[static_cast<size_t>(rank)];
  if (!group) return prizes;
  // Once before the loop is enough, since each draw removes a once-only prize itself. Draws
  // without a prize are skipped, so the result can be shorter than count.
  group->CheckRemoveCandidates(winner);
  for (int32_t i = 0; i < count; ++i) {
    if (const PvPReward* prize = Lottery(*group, winner)) prizes.push_back(prize);
  }
  return prizes;
}

const PvPReward* PvPReward::Lottery(Group& group, Winner& winner) {
  const int32_t index = Utility::LotteryByRateArray(group.rateArray, group.totalRate);
  if (index < 0 || static_cast<size_t>(index) >= group.records.size()) return nullptr;
  const PvPReward* prize = group.records[static_cast<size_t>(index)];
  const Item* item = prize->_mstItem();
  if (item != nullptr) {
    winner.AddItem(item->id(), prize->itemNum());
    if (IsOwnOnce(item)) group.Remove(index);
  }
  return prize;
}

const Item* PvPReward::_mstItem() const {
  // The outer optional records that the lookup ran, so a null result is remembered too.
  if (!mstItem_) mstItem_ = item_ == MasterEnum::Item::None ? nullptr : Item::Select(item_);
  return *mstItem_;
}

std::array<std::optional<PvPReward::Group>, PvPReward::kGroupNum>& PvPReward::_groupArray() {
  return *GroupArray();
}

// A fresh array also drops every removal that earlier lotteries made.
void PvPReward::Preprocess() {
  Groups groups;
  for (const PvPReward& row : recoards()) {
    if (row.id_ == MasterEnum::PvPReward::None) continue;
    // The rank indexes the array directly, so a row outside 0..7 is logged and skipped.
    if (row.rank_ < 0 || row.rank_ >= kGroupNum) {
      eng::Log::Error("PvPRewardマスターに予期しないgroupが設定されています。 id:" + IdName(row.id_) +
                      ", group:" + std::to_string(row.rank_));
      continue;
    }
    auto& group = groups[static_cast<size_t>(row.rank_)];
    if (!group) group.emplace();
    group->Add(&row);
  }
  *GroupArray() = std::move(groups);
}

}  // namespace MasterData
