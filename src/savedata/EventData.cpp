#include "savedata/EventData.h"

namespace {
using savefmt::F;
const savefmt::PositionalFormat kEventDataOpenEventFormat{&EventData::OpenEvent::id,
                                                          &EventData::OpenEvent::nextEpisode};
const savefmt::PositionalFormat kEventDataHappenEventFormat{
    &EventData::HappenEvent::id, &EventData::HappenEvent::randomSeed, &EventData::HappenEvent::consume};
const savefmt::PositionalFormat kEventDataLuckyEventFormat{
    &EventData::LuckyEvent::index, &EventData::LuckyEvent::randomSeed, &EventData::LuckyEvent::consume};
const savefmt::KeyedFormat kEventDataRodSmithEventFormat{F("progress", &EventData::RodSmithEvent::progress),
                                                         F("madeRod", &EventData::RodSmithEvent::madeRod)};
const savefmt::KeyedFormat kEventDataDailyBattleEventFormat{
    F("id", &EventData::DailyBattleEvent::id), F("battleCount", &EventData::DailyBattleEvent::battleCount),
    F("__lastResetDateTimeTick", &EventData::DailyBattleEvent::__lastResetDateTimeTick)};
const savefmt::KeyedFormat kEventDataFormat{F("advRareDestCaveIDs", &EventData::advRareDestCaveIDs),
                                            F("openEventList", &EventData::openEventList),
                                            F("happenEventList", &EventData::happenEventList),
                                            F("happenLuckyEventList", &EventData::happenLuckyEventList),
                                            F("rodSmithEvent", &EventData::rodSmithEvent),
                                            F("dailyBattleEventList", &EventData::dailyBattleEventList),
                                            F("preferredLotteryList", &EventData::preferredLotteryList)};
}  // namespace

SAVE_RECORD_FORMAT(EventData::OpenEvent, kEventDataOpenEventFormat)
SAVE_RECORD_FORMAT(EventData::HappenEvent, kEventDataHappenEventFormat)
SAVE_RECORD_FORMAT(EventData::LuckyEvent, kEventDataLuckyEventFormat)
SAVE_RECORD_FORMAT(EventData::RodSmithEvent, kEventDataRodSmithEventFormat)
SAVE_RECORD_FORMAT(EventData::DailyBattleEvent, kEventDataDailyBattleEventFormat)
SAVE_RECORD_FORMAT(EventData, kEventDataFormat)

void EventData::Initialize() {
  rodSmithEvent = std::make_shared<RodSmithEvent>();
}

bool EventData::IsDoneEvent(MasterEnum::Event id) const {
  for (const auto& e : openEventList) {
    if (e->id == id) return e->nextEpisode == MasterEnum::Episode{};
  }
  return false;
}
