// The farewell's goods: books of the dragon's skills and half its prize money, drawn by rank, plus the
// money present.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/sys/Format.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "garden/view/UIGarden_Bye.h"
#include "masterdata/Item.h"
#include "savedata/DragonData.h"

namespace Garden {

namespace {
const char* KindName(UIGarden_Bye::GoodsKind kind) {
  switch (kind) {
    case UIGarden_Bye::GoodsKind::Special: return "Special";
    case UIGarden_Bye::GoodsKind::Ability: return "Ability";
    default: return "Money";
  }
}

// Ids 3 and 12 with the prefix "Special_" become "Special_3,Special_12"; an empty list gives an
// empty string.
template <class Id>
std::string JoinIds(const std::vector<Id>& ids, const char* prefix) {
  std::string out;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) out += ",";
    out += prefix + std::to_string(static_cast<int32_t>(ids[i]));
  }
  return out;
}
}  // namespace

std::string UIGarden_Bye::GoodsType::ToString() const {
  return eng::sys::Format("Kind:{0}, Value:{1}", KindName(_kind), _value);
}

std::string UIGarden_Bye::FarewellGoods::ToString() const {
  return eng::sys::Format("Num:{0}, Sp:({1}), Abi:({2}), Money:{3}, AdMoney:{4}", _goodsNum,
                          JoinIds(_specials, "Special_"), JoinIds(_abilities, "Ability_"), _money, _adMoney);
}

// Collects the candidates, draws up to maxNum - 1 of them without repeats and then adds the
// present as the last one. With a maximum of 4 and two candidates, both are drawn and _goodsNum is
// 3; with a maximum of 1 only the present remains. A maximum of 0 or less gives no goods at all.
UIGarden_Bye::FarewellGoods UIGarden_Bye::DetermineGoods(const DragonData& dragon) {
  const VarietyParam& param = VarietyParam::instance();
  FarewellGoods goods;
  const int32_t maxNum = Utility::SafeGetArrayElem(param.FarewellGoodsMaxNumEachRank, dragon.rank);
  std::vector<GoodsType> candidates;
  if (maxNum > 0) {
    // A candidate stores the slot's index, not the skill's id; the id is read from the slot when
    // the candidate is drawn.
    for (int32_t i = 0; i < dragon.specials->Length(); ++i) {
      if (dragon.specials->Item(i) != MasterEnum::Special::None) candidates.push_back({GoodsKind::Special, i});
    }
    for (int32_t i = 0; i < DragonData::AbilityMaxNum; ++i) {
      const auto& ability = dragon.abilities[static_cast<size_t>(i)];
      if (ability != nullptr && ability->ID() != MasterEnum::Ability::None)
        candidates.push_back({GoodsKind::Ability, i});
    }
    // The integer division drops the remainder, so a prize of 101 gives 50. A prize of 1 would
    // give 0 and is therefore no candidate.
    if (dragon.prize > 1) candidates.push_back({GoodsKind::Money, dragon.prize / 2});
  }
  // Without candidates there is no present either. _goodsNum stays 0, and CoUpdateFarewell then
  // skips the box.
  if (!candidates.empty()) {
    eng::Log::Info("ChoosableGoods contents are below.");
    for (size_t i = 0; i < candidates.size(); ++i) {
      eng::Log::Info(eng::sys::Format(" - {0}:{1}", static_cast<int32_t>(i), candidates[i].ToString()));
    }
    int32_t remaining = static_cast<int32_t>(candidates.size());
    for (int32_t picks = 0; picks < maxNum - 1 && remaining > 0; ++picks) {
      const int32_t index = eng::Random::Range(0, remaining);
      // Has to be a copy, because the slot is overwritten below.
      const GoodsType taken = candidates[static_cast<size_t>(index)];
      switch (taken._kind) {
        case GoodsKind::Special: goods._specials.push_back(dragon.specials->Item(taken._value)); break;
        case GoodsKind::Ability:
          goods._abilities.push_back(dragon.abilities[static_cast<size_t>(taken._value)]->ID());
          break;
        case GoodsKind::Money: goods._money = taken._value; break;
      }
      // Removes the drawn candidate by moving the last open one into its place and shrinking the
      // range. From A, B, C with index 0 drawn, C and B remain open, so nothing is drawn twice.
      candidates[static_cast<size_t>(index)] = candidates[static_cast<size_t>(remaining - 1)];
      --remaining;
      ++goods._goodsNum;
    }
    const MasterData::Item* present = MasterData::Item::Select(PresentMasterID);
    const float rate = Utility::SafeGetArrayElem(param.FarewellAdMovieRewardRate, dragon.rank);
    // Tuning and table values are data: the product stays an amount of money.
    const double amount = static_cast<double>(rate) * (present != nullptr ? present->money() : 0);
    // The clamp comes before the cast because converting a double outside the range of int32_t is
    // undefined. A rate of 1.5 on 1000 gives 1500; a negative product becomes 0.
    goods._adMoney = static_cast<int32_t>(std::clamp(amount, 0.0, static_cast<double>(INT32_MAX)));
    ++goods._goodsNum;
  }
  eng::Log::Info("FarewellGoods: " + goods.ToString());
  return goods;
}

}  // namespace Garden
