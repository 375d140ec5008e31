/*
 * Holds the rules of the treasure lottery: a seeded draw, its fee and the text for a won treasure.
 * The draw depends on the seed kept in the lottery event's happening, and the fee on a system flag
 * that the first charge sets. Drawing and charging are separate calls, and the caller passes the
 * number of results from one to the other.
 */
#include "story/TreasureLotDraw.h"

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/sys/Format.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "foundation/MasterEnum/Event.h"
#include "foundation/MasterEnum/SystemFlag.h"
#include "foundation/VarietyParam.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Item.h"
#include "masterdata/UtilityStatus.h"
#include "savedata/EventData.h"
#include "savedata/GameData.h"
#include "savedata/SystemFlagData.h"
#include "savedata/TreasurePossessionInventory.h"

namespace {

constexpr int32_t kFlag = static_cast<int32_t>(MasterEnum::SystemFlag::SystemFlag_TreasureLot);

}  // namespace

std::vector<MasterData::TreasureLotTable::Elem> TreasureLotDraw::Draw() {
  const auto game = GameData::current();
  const auto happen =
      game && game->eventData ? game->eventData->GetHappenData(MasterEnum::Event::Event_DwarfGirl) : nullptr;
  if (!happen) {
    eng::Log::Error("TreasureLot: the lottery event has not happened");
    return {};
  }
  // The stored seed must be set before the lottery and replaced only after it; the other way
  // round, the saved seed would not decide the draw.
  eng::Random::InitState(happen->randomSeed);
  auto results = MasterData::TreasureLotTable::Lottery();
  happen->ResetRandomSeed();
  return results;
}

// The first call finds the flag off, takes nothing, sets it and returns false. A later call with
// 10 results takes ten fees. The product is made in 64 bits so that it can't overflow 32.
bool TreasureLotDraw::Charge(size_t results) {
  const bool charged = SystemFlagData::Get(kFlag);
  if (charged) {
    if (const auto game = GameData::current())
      game->ConsumeMoney(int64_t{VarietyParam::instance().TreasureLotFee} * static_cast<int64_t>(results));
  }
  SystemFlagData::Set(kFlag, true);
  return charged;
}

int64_t TreasureLotDraw::TenBoxFee() {
  return int64_t{VarietyParam::instance().TreasureLotFee} * MasterData::TreasureLotTable::LotteryMaxNum;
}

std::string TreasureLotDraw::MakeTreasureText(MasterEnum::Item treasure) {
  const MasterData::Item* item = MasterData::Item::Select(treasure);
  std::string text;
  if (item) text += item->help();
  text += "\n<color=#32CD32FF>";
  const MasterData::DragonRace* race = MasterData::DragonRace::Select(MasterData::Item::ConvertToRaceID(treasure));
  const int32_t held = race ? TreasurePossessionInventory::instance()->PossessNum(race->seqNumber()) : 0;
  int32_t entries = 0;
  if (race) {
    const auto bonus = Utility::MakeTreasureBonusStatusValues(*race, held);
    const auto& labels = AppConst::StatusLabelArray();
    for (size_t i = 0; i < bonus.size() && i < labels.size(); ++i) {
      if (bonus[i] == 0) continue;
      // The fourth bonus starts a second line; later ones stay on it.
      if (entries == 3)
        text += "\n";
      else if (entries > 0)
        text += " ";
      text += eng::sys::Format("{0}+{1}", labels[i], bonus[i]);
      ++entries;
    }
  }
  // Up to three bonuses fill one line, so a break comes before the count. From four on the second
  // line already exists, and a space is enough.
  text += entries < 4 ? "\n" : " ";
  return text + "</color>" + eng::sys::Format(LTX::Event_TreasureLot_PossessNum(), held);
}
