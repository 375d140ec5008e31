#pragma once
// Event progress: opened events, this turn's happening and lucky events, the rod smith and the
// daily battles.
#include <cstdint>
#include <memory>
#include <vector>

#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

class EventData {
 public:
  class OpenEvent {
   public:
    MasterEnum::Event id{};
    MasterEnum::Episode nextEpisode{};
  };

  class HappenEvent {
   public:
    MasterEnum::Event id{};
    int32_t randomSeed = 0;
    bool consume = false;
  };

  class LuckyEvent {
   public:
    int32_t index = 0;
    int32_t randomSeed = 0;
    bool consume = false;
  };

  class RodSmithEvent {
   public:
    int32_t progress = 0;
    MasterEnum::Rod madeRod{};
  };

  class DailyBattleEvent {
   public:
    MasterEnum::Event id{};
    int32_t battleCount = 0;
    int64_t __lastResetDateTimeTick = 0;
  };

  std::vector<MasterEnum::ADVRareCave> advRareDestCaveIDs;
  std::vector<std::shared_ptr<OpenEvent>> openEventList;
  std::vector<std::shared_ptr<HappenEvent>> happenEventList;
  std::vector<std::shared_ptr<LuckyEvent>> happenLuckyEventList;
  std::shared_ptr<RodSmithEvent> rodSmithEvent;
  std::vector<std::shared_ptr<DailyBattleEvent>> dailyBattleEventList;
  std::vector<MasterEnum::Event> preferredLotteryList;

  void Initialize();
  // An opened event with no episode left to play.
  bool IsDoneEvent(MasterEnum::Event id) const;
};

void Serialize(SaveWriter& w, const EventData& v);
void Deserialize(const SaveNode& n, EventData& v);
void Serialize(SaveWriter& w, const EventData::OpenEvent& v);
void Deserialize(const SaveNode& n, EventData::OpenEvent& v);
void Serialize(SaveWriter& w, const EventData::HappenEvent& v);
void Deserialize(const SaveNode& n, EventData::HappenEvent& v);
void Serialize(SaveWriter& w, const EventData::LuckyEvent& v);
void Deserialize(const SaveNode& n, EventData::LuckyEvent& v);
void Serialize(SaveWriter& w, const EventData::RodSmithEvent& v);
void Deserialize(const SaveNode& n, EventData::RodSmithEvent& v);
void Serialize(SaveWriter& w, const EventData::DailyBattleEvent& v);
void Deserialize(const SaveNode& n, EventData::DailyBattleEvent& v);
