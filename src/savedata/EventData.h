#pragma once
// Event progress: opened events, this turn's happening and lucky events, the rod smith and the
// daily battles, with the per-turn lottery that decides which open events happen.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sys/DateTime.h"
#include "savedata/AreanaRank.h"
#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

namespace MasterData {
class Event;
}  // namespace MasterData
class MapData;

class EventData {
 public:
  class OpenEvent {
   public:
    OpenEvent() = default;
    OpenEvent(MasterEnum::Event id, MasterEnum::Episode nextEpisode) : id(id), nextEpisode(nextEpisode) {}

    MasterEnum::Event id{};
    MasterEnum::Episode nextEpisode{};

    // The event's row, looked up again whenever the cache is empty or holds another id.
    const MasterData::Event* mstEvent();
    // Stores `next` as the next episode after flagging the current one as played; true when the
    // event is done. Nothing changes when it is done already or `next` was played.
    bool ForwardEpisode(MasterEnum::Episode next);
    // Forwards to the successor of the current next episode.
    bool ForwardEpisode();

   private:
    const MasterData::Event* _mstEvent = nullptr;
  };

  class HappenEvent {
   public:
    MasterEnum::Event id{};
    int32_t randomSeed = 0;
    bool consume = false;

    // A happening with a freshly drawn seed.
    static std::shared_ptr<HappenEvent> Create(MasterEnum::Event id);
    void ResetRandomSeed();
    std::string ToString() const;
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

    eng::sys::DateTime lastResetDate() const { return eng::sys::DateTime(__lastResetDateTimeTick); }
    void lastResetDate(const eng::sys::DateTime& date) { __lastResetDateTimeTick = date.Ticks(); }
    // On the first check of a later calendar day: the count starts again and the happening gets a
    // new seed.
    void CheckDayilyReset();
  };

  static constexpr int32_t LotteryHappenMaxNum = 3;
  static constexpr int32_t LuckySlotNum = 4;

  std::optional<std::vector<MasterEnum::ADVRareCave>> advRareDestCaveIDs;
  std::vector<std::shared_ptr<OpenEvent>> openEventList;
  std::vector<std::shared_ptr<HappenEvent>> happenEventList;
  std::vector<std::shared_ptr<LuckyEvent>> happenLuckyEventList;
  std::shared_ptr<RodSmithEvent> rodSmithEvent = std::make_shared<RodSmithEvent>();
  std::vector<std::shared_ptr<DailyBattleEvent>> dailyBattleEventList;
  std::vector<MasterEnum::Event> preferredLotteryList;

  // A new game: the main story opens.
  void Initialize();
  void OnLoad();

  void Open(MasterEnum::Event id);
  std::shared_ptr<OpenEvent> GetOpenData(MasterEnum::Event id) const;
  std::shared_ptr<HappenEvent> GetHappenData(MasterEnum::Event id) const;
  std::shared_ptr<DailyBattleEvent> GetDailyBattleEvent(MasterEnum::Event id) const;
  // Open, with no episode left to play.
  bool IsDoneEvent(MasterEnum::Event id) const;
  bool IsDailyBattleEventOpened() const;
  bool IsPoseyEventHappeningNow() const;

  void AddPreferredLotteryEvent(MasterEnum::Event id);
  bool IsPreferredLotteryEvent(MasterEnum::Event id) const;
  void RemovePreferredLotteryEvent(MasterEnum::Event id);

  // Marks the footer menus where an unconsumed happening waits (and the Garden during an adventure
  // with an unconsumed lucky event); the other marks of Garden, Adventure and Areana are cleared.
  void UpdateHappeningEventMenuExlamation() const;
  // Once per passing turn and per new contract: which open events happen this turn.
  void LotteryEventHappen();
  // Opens the rare locations that win their draw, once the story that reveals them is done.
  void LotteryRareDestination(int32_t addRate);
  void ConsumeRareDestination(MasterEnum::ADVLocation location);
  void ConsumeAllRareDestination();

  MasterEnum::Episode SearchPlayableEpisodeAfterBattleWin(AreanaRank rank) const;
  MasterEnum::Episode SearchPlayableEpisodeAfterUseMap(const MapData& mapData) const;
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
