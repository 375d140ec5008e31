#include "masterdata/PvPReward.h"

#include <array>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "masterdata/Item.h"
#include "masterdata/RateTotal.h"

namespace MasterData {

namespace {
using Groups = std::array<std::optional<PvPReward::Group>, PvPReward::kGroupNum>;
eng::ProcessStatic<Groups>& GroupArray() {
  static eng::ProcessStatic<Groups> groups;
  return groups;
}

std::string IdName(MasterEnum::PvPReward id) {
  int32_t v = static_cast<int32_t>(id);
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
  totalRate = AddRate(totalRate, -static_cast<int64_t>(rateArray[index]), kTableName);
  rateArray.erase(rateArray.begin() + index);
  records.erase(records.begin() + index);
}

const Item* PvPReward::_mstItem() const {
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
