/*
 * Turns a choice in the adventure item window into an effect on the destination or on the game's
 * auto-tap time, and builds the texts that report those effects. Use is the full path: it asks
 * IsUsing and the inventory count, applies the effect through SetUsing, then takes one item away.
 * Boosters and the fast spender keep their state on the destination passed in, while both auto
 * taps share one expiry date in the current GameData, so while either runs the other counts as in
 * use too.
 */
#include "adventure/ADVItemRule.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "foundation/VarietyParam.h"
#include "savedata/GameClock.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"

namespace ADV {

MasterEnum::Item ADVItemRule::ItemID(Kind kind) {
  switch (kind) {
    case Kind::ClickBooster1: return MasterEnum::Item::Item_0081;
    case Kind::ClickBooster2: return MasterEnum::Item::Item_0082;
    case Kind::FastSpendner: return MasterEnum::Item::Item_0091;
    case Kind::AutoTap1: return MasterEnum::Item::Item_0131;
    case Kind::AutoTap2: return MasterEnum::Item::Item_0132;
  }
  return MasterEnum::Item{};
}

const char* ADVItemRule::KindName(Kind kind) {
  switch (kind) {
    case Kind::ClickBooster1: return "ItemClickBooster1";
    case Kind::ClickBooster2: return "ItemClickBooster2";
    case Kind::FastSpendner: return "ItemFastSpendner";
    case Kind::AutoTap1: return "ItemAutoTap1";
    case Kind::AutoTap2: return "ItemAutoTap2";
  }
  return "";
}

bool ADVItemRule::IsUsing(Kind kind, const ADVData::Destination& dest) {
  switch (kind) {
    case Kind::ClickBooster1: return dest.itemUseClickBooster1;
    case Kind::ClickBooster2: return dest.itemUseClickBooster2;
    case Kind::FastSpendner: return dest.itemUseFastSpendner;
    case Kind::AutoTap1:
    case Kind::AutoTap2: {
      const auto game = GameData::current();
      return game != nullptr && game->enabledADVAutoTap();
    }
  }
  return false;
}

void ADVItemRule::SetUsing(Kind kind, ADVData::Destination& dest) {
  const VarietyParam& p = VarietyParam::instance();
  switch (kind) {
    case Kind::ClickBooster1: dest.itemUseClickBooster1 = true; return;
    case Kind::ClickBooster2: dest.itemUseClickBooster2 = true; return;
    case Kind::FastSpendner:
      // SetUsing can also be called without Use, so the flag is tested again to keep
      // UseFastSpender from running twice for one destination.
      if (!dest.itemUseFastSpendner) dest.UseFastSpender();
      return;
    case Kind::AutoTap1:
    case Kind::AutoTap2: {
      const auto game = GameData::current();
      // A running auto tap keeps its end; its time is not extended. Otherwise the end counts from
      // the current game time: 30 minutes set at 12:00 gives 12:30.
      if (game == nullptr || game->enabledADVAutoTap()) return;
      const int32_t minutes = kind == Kind::AutoTap1 ? p.ADVAutoTap1DurationMinutes : p.ADVAutoTap2DurationMinutes;
      game->advAutoTapExpireDate(GameClock::Now().AddMinutes(minutes));
      eng::Log::Info(std::string(kind == Kind::AutoTap1 ? "Use AutoTap1" : "Use AutoTap2") + ". ExpireDate set to " +
                     game->advAutoTapExpireDate().ToString());
      return;
    }
  }
}

bool ADVItemRule::Use(Kind kind, ADVData::Destination& dest) {
  const auto game = GameData::current();
  if (game == nullptr || game->inventory == nullptr) return false;
  if (IsUsing(kind, dest) || game->inventory->GetItemNum(ItemID(kind)) <= 0) return false;
  eng::Log::Info(std::string("Use ADV Item: ") + KindName(kind));
  SetUsing(kind, dest);
  game->inventory->AddItem(ItemID(kind), -1);
  return true;
}

std::string ADVItemRule::ItemUseStatsText(const ADVData::Destination& dest) {
  const VarietyParam& p = VarietyParam::instance();
  // The boosters add up: effects of 1 and 2, both in use, give a single line showing 3.
  const int32_t tapBonus = (dest.itemUseClickBooster1 ? p.ADVClickBooster1Effect : 0) +
                           (dest.itemUseClickBooster2 ? p.ADVClickBooster2Effect : 0);
  std::string text;
  if (tapBonus > 0) text += eng::sys::Format(LTX::ADV_TapBonus(), tapBonus) + "\n";
  if (dest.itemUseFastSpendner) text += eng::sys::Format(LTX::ADV_FastTimeBonus(), p.ADVFastTimeSpendnerEffect) + "\n";
  return text;
}

std::string ADVItemRule::AutoTapRemainText() {
  const auto game = GameData::current();
  if (game == nullptr) return {};
  const double left = (game->advAutoTapExpireDate() - GameClock::Now()).TotalSeconds();
  // A past expiry gives a negative difference, held at 0. Fractions are cut, so 3725.9 becomes
  // 3725 and shows 1, 2 and 5; hours do not wrap at 24.
  const int64_t s = std::max<int64_t>(0, static_cast<int64_t>(left));
  return eng::sys::Format(LTX::World_AutoTapStat(), s / 3600, (s / 60) % 60, s % 60);
}

}  // namespace ADV
