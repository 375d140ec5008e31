/*
 * Decides by a draw which open events happen in a turn, and moves each event along its chain of
 * episodes. Open puts an event in openEventList and queues it as preferred; LotteryEventHappen
 * reads both lists and rebuilds the happening and lucky lists; ForwardEpisode advances nextEpisode
 * until it is None, which is what IsDoneEvent tests. Opened events and played episodes are also
 * flagged through SystemFlagData. The current game record may be null, so code that reaches for it
 * tests it first.
 */
#include "savedata/EventData.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "foundation/AppConst.h"
#include "foundation/ListExtension.h"
#include "foundation/Utility.h"
#include "masterdata/ADV.h"
#include "masterdata/ADVLocation.h"
#include "masterdata/ADVRareCave.h"
#include "masterdata/Episode.h"
#include "masterdata/Event.h"
#include "savedata/GameClock.h"
#include "savedata/GameData.h"
#include "savedata/MapData.h"
#include "savedata/SystemFlagData.h"

namespace {
using savefmt::F;
// Unlike the keyed formats below, a positional format lists no names, so the order of the members
// is what ties a saved value to its field.
const savefmt::PositionalFormat kEventDataOpenEventFormat{&EventData::OpenEvent::id,
                                                          &EventData::OpenEvent::nextEpisode};
const savefmt::PositionalFormat kEventDataHappenEventFormat{
    &EventData::HappenEvent::id, &EventData::HappenEvent::randomSeed, &EventData::HappenEvent::consume};
const savefmt::PositionalFormat kEventDataLuckyEventFormat{
    &EventData::LuckyEvent::index, &EventData::LuckyEvent::randomSeed, &EventData::LuckyEvent::consume};
// The key strings stand apart from the member names, so a member can be renamed here while its
// saved key stays the same.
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

namespace {

using Kind = MasterEnum::EventKind;

int32_t Num(auto id) {
  return static_cast<int32_t>(id);
}

// Seeds are drawn across the int32 range, so 0 and negative values are ordinary seeds and cannot
// stand for "no seed".
int32_t DrawSeed() {
  return eng::Random::Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

// Daily battles and the treasure lottery happen on every turn, outside the drawn three.
bool HappensEveryTurn(Kind kind) {
  return kind == Kind::EventKind_Daily_Battle || kind == Kind::EventKind_TreasureLot;
}

// Null covers both a missing game record and a record without open data, so callers need a single
// test.
std::shared_ptr<ADVOpenData> CurrentADVOpenData() {
  const auto game = GameData::current();
  return game ? game->advOpenData : nullptr;
}

// Missing arena data counts as 0 cleared battles, so an episode asking for at least one stays
// unplayable.
int32_t ClearedBattleNum(AreanaRank rank) {
  const auto game = GameData::current();
  return game && game->areanaData ? game->areanaData->GetClearedBattleNum(Num(rank)) : 0;
}

}  // namespace

const MasterData::Event* EventData::OpenEvent::mstEvent() {
  // id is a public field that can change after the row was cached, hence the comparison. An id
  // without a row leaves the cache null and is searched again on the next call.
  if (_mstEvent == nullptr || _mstEvent->id() != id) _mstEvent = MasterData::Event::Select(id);
  return _mstEvent;
}

bool EventData::OpenEvent::ForwardEpisode(MasterEnum::Episode next) {
  if (nextEpisode == MasterEnum::Episode::None || SystemFlagData::GetEpisodeFlag(Num(next))) return true;
  // The flag belongs to the episode being left, so it is set before nextEpisode is overwritten.
  // Going from episode 12 to 13 flags 12, stores 13 and returns false; going from 13 to None flags
  // 13 and returns true.
  SystemFlagData::SetEpisodeFlag(Num(nextEpisode), true);
  nextEpisode = next;
  return next == MasterEnum::Episode::None;
}

bool EventData::OpenEvent::ForwardEpisode() {
  const MasterData::Episode* row = MasterData::Episode::Select(nextEpisode);
  // A missing episode row is treated as the end of the chain. If the event is done already, the
  // other overload returns true at once.
  return ForwardEpisode(row ? row->nextEpisode() : MasterEnum::Episode::None);
}

// The new happening belongs to no list yet; the caller has to add it to happenEventList.
std::shared_ptr<EventData::HappenEvent> EventData::HappenEvent::Create(MasterEnum::Event id) {
  auto made = std::make_shared<HappenEvent>();
  made->id = id;
  made->randomSeed = DrawSeed();
  return made;
}

// Leaves consume as it is, so a happening that was used up stays used up with its new seed.
void EventData::HappenEvent::ResetRandomSeed() {
  randomSeed = DrawSeed();
}

std::string EventData::HappenEvent::ToString() const {
  return "id:" + std::to_string(Num(id)) + ", randomSeed:" + std::to_string(randomSeed) +
         ", consume:" + (consume ? "True" : "False");
}

void EventData::DailyBattleEvent::CheckDayilyReset() {
  const eng::sys::DateTime now = GameClock::Now();
  // Comparing the dates alone makes midnight the limit: a check at 23:50 and another at 00:10
  // reset the count, two on the same day do not. An entry whose tick is still 0 resets on its
  // first check.
  if (now.Date().Ticks() <= lastResetDate().Date().Ticks()) return;
  battleCount = 0;
  if (const auto game = GameData::current(); game && game->eventData) {
    // The happening may be absent, as happenEventList is rebuilt by each lottery; the count is
    // reset all the same.
    if (auto happen = game->eventData->GetHappenData(id)) happen->ResetRandomSeed();
  }
  lastResetDate(now);
}

void EventData::Initialize() {
  Open(MasterEnum::Event::Event_MainStory);
}

void EventData::OnLoad() {
  // The member starts out filled, so this catches a null left there by loading.
  if (!rodSmithEvent) rodSmithEvent = std::make_shared<RodSmithEvent>();
}

// Opening an event twice has no effect. A missing event row, or a missing episode where one is
// needed, is logged and leaves the lists and flags untouched.
void EventData::Open(MasterEnum::Event id) {
  if (GetOpenData(id)) return;
  const MasterData::Event* row = MasterData::Event::Select(id);
  if (row == nullptr) {
    eng::Log::Error("Open Event is not in the event table. Event:" + std::to_string(Num(id)));
    return;
  }
  auto open = std::make_shared<OpenEvent>();
  open->id = id;
  // One-shot specials skip the episode lookup and keep the default nextEpisode, so they open even
  // without episode rows.
  if (row->kind() != Kind::EventKind_OneShot_Special) {
    const auto& episodes = MasterData::Episode::Select(id);
    if (episodes.empty()) {
      eng::Log::Error("Open Event is not include any Episode. Event:" + row->name().ToString());
      return;
    }
    open->nextEpisode = episodes.front()->id();
  }
  openEventList.push_back(open);
  SystemFlagData::SetEventFlag(Num(id), true);
  // A newly opened event skips the rate roll in the draws that follow, until it is taken once.
  AddPreferredLotteryEvent(id);
  // A daily battle is available at once instead of waiting for the next lottery, which will drop
  // this happening and create another.
  if (row->kind() == Kind::EventKind_Daily_Battle) {
    auto happen = HappenEvent::Create(id);
    happenEventList.push_back(happen);
    eng::Log::Info("DailyBattle Event Happen: " + happen->ToString());
  }
}

// Null entries are skipped and the first match wins. The result shares the list's object, so
// changes made through it change the event progress itself.
std::shared_ptr<EventData::OpenEvent> EventData::GetOpenData(MasterEnum::Event id) const {
  for (const auto& e : openEventList) {
    if (e && e->id == id) return e;
  }
  return nullptr;
}

// Consumed happenings are found too; a caller that cares has to test consume.
std::shared_ptr<EventData::HappenEvent> EventData::GetHappenData(MasterEnum::Event id) const {
  for (const auto& e : happenEventList) {
    if (e && e->id == id) return e;
  }
  return nullptr;
}

std::shared_ptr<EventData::DailyBattleEvent> EventData::GetDailyBattleEvent(MasterEnum::Event id) const {
  for (const auto& e : dailyBattleEventList) {
    if (e && e->id == id) return e;
  }
  return nullptr;
}

bool EventData::IsDoneEvent(MasterEnum::Event id) const {
  const auto open = GetOpenData(id);
  // An event that was not opened is not done either, so false has two meanings here.
  return open && open->nextEpisode == MasterEnum::Episode::None;
}

// Looks at the kind alone, so a daily battle event counts even when its episodes are finished.
bool EventData::IsDailyBattleEventOpened() const {
  return std::any_of(openEventList.begin(), openEventList.end(), [](const auto& e) {
    const MasterData::Event* row = e ? e->mstEvent() : nullptr;
    return row && row->kind() == Kind::EventKind_Daily_Battle;
  });
}

bool EventData::IsPoseyEventHappeningNow() const {
  return std::any_of(happenEventList.begin(), happenEventList.end(), [](const auto& e) {
    return e && !e->consume &&
           (e->id == MasterEnum::Event::Event_DivoAndPoseyStory || e->id == MasterEnum::Event::Event_DivoAndPosey);
  });
}

void EventData::AddPreferredLotteryEvent(MasterEnum::Event id) {
  // The main story is kept out of the queue, and the second test keeps an id from being queued
  // twice, so removing one match is enough to take it out.
  if (id == MasterEnum::Event::Event_MainStory || IsPreferredLotteryEvent(id)) return;
  preferredLotteryList.push_back(id);
}

bool EventData::IsPreferredLotteryEvent(MasterEnum::Event id) const {
  return std::find(preferredLotteryList.begin(), preferredLotteryList.end(), id) != preferredLotteryList.end();
}

void EventData::RemovePreferredLotteryEvent(MasterEnum::Event id) {
  auto it = std::find(preferredLotteryList.begin(), preferredLotteryList.end(), id);
  if (it != preferredLotteryList.end()) preferredLotteryList.erase(it);
}

// Works in stages: collect the open events that meet their conditions and win their roll, shuffle
// them, then take up to LotteryHappenMaxNum. Events that happen every turn are added last, outside
// that limit. Happenings of the previous draw are dropped first, even unconsumed ones.
void EventData::LotteryEventHappen() {
  happenEventList.clear();
  happenLuckyEventList.clear();
  const auto game = GameData::current();
  // The breeder's skill value is added to the rate in every roll below; without breeder data the
  // plain rate applies.
  const int32_t bonus =
      game && game->breederData ? game->breederData->GetSkillEffValue(MasterEnum::BSkillKind::BSkillKind_Event) : 0;
  LotteryRareDestination(0);

  std::vector<const MasterData::Event*> candidates;
  int32_t preferredNum = 0;
  for (const auto& open : openEventList) {
    const MasterData::Event* row = open ? open->mstEvent() : nullptr;
    if (row == nullptr) continue;
    const bool preferred = IsPreferredLotteryEvent(row->id());
    if (row->id() == MasterEnum::Event::Event_Luckey) {
      bool any = false;
      for (int32_t slot = 0; slot < LuckySlotNum; ++slot) {
        // Slots are rolled separately, but a preferred lucky event wins slot 0 without a roll. So
        // a preferred one yields 1 to 4 lucky events, and another yields 0 to 4.
        if (!(slot == 0 && preferred) && !Utility::RandomRateCheck(bonus + row->rate())) continue;
        auto lucky = std::make_shared<LuckyEvent>();
        lucky->index = slot;
        lucky->randomSeed = DrawSeed();
        happenLuckyEventList.push_back(lucky);
        any = true;
      }
      // However many slots won, the lucky event enters the candidates once.
      if (!any) continue;
    } else {
      if (open->nextEpisode == MasterEnum::Episode::None || HappensEveryTurn(row->kind())) continue;
      const MasterData::Episode* episode = MasterData::Episode::Select(open->nextEpisode);
      // Episodes with a play condition are left out of the draw; those tied to a battle result or
      // a used map are found by the search methods further down.
      if (episode == nullptr || episode->cond() != MasterEnum::EpiPlayCond::None) continue;
      if (!preferred && !Utility::RandomRateCheck(bonus + row->rate())) continue;
    }
    if (preferred) {
      // Preferred rows go to the front, so indexes below preferredNum are exactly the preferred
      // ones. With events 1, 2 and 3 open and 1 and 3 preferred, the list becomes 3, 1, 2 and
      // preferredNum is 2.
      candidates.insert(candidates.begin(), row);
      ++preferredNum;
    } else {
      candidates.push_back(row);
    }
  }

  // The index test in the loop below relies on the preferred rows still filling the first
  // preferredNum places after this call.
  ListExtension::Shuffle(candidates, preferredNum);

  bool luckyTaken = false;
  int32_t taken = 0;
  // A candidate that is skipped does not raise taken, so the next one gets its chance: if the
  // second of five clashes, the first, third and fourth are taken.
  for (size_t i = 0; i < candidates.size() && taken < LotteryHappenMaxNum; ++i) {
    const MasterData::Event* row = candidates[i];
    const bool fromPreferred = static_cast<int32_t>(i) < preferredNum;
    if (row->id() != MasterEnum::Event::Event_Luckey) {
      const bool standPointTaken =
          std::any_of(happenEventList.begin(), happenEventList.end(), [row](const auto& happen) {
            const MasterData::Event* other = MasterData::Event::Select(happen->id);
            return other && other->scene() == row->scene() && other->position() == row->position();
          });
      // Two happenings may not share a scene and position. A preferred event skipped here stays
      // queued and is preferred again in the next draw.
      if (standPointTaken) continue;
      auto happen = HappenEvent::Create(row->id());
      happenEventList.push_back(happen);
      eng::Log::Info("Event Happen: " + happen->ToString());
    } else {
      // The lucky event uses up one of the places but gets no HappenEvent; its slots already sit
      // in happenLuckyEventList.
      luckyTaken = true;
    }
    ++taken;
    if (fromPreferred) RemovePreferredLotteryEvent(row->id());
  }

  // Runs after the draw so that these happenings neither use up a place nor block a position in
  // the clash test above.
  for (const auto& open : openEventList) {
    const MasterData::Event* row = open ? open->mstEvent() : nullptr;
    if (row == nullptr || open->nextEpisode == MasterEnum::Episode::None || !HappensEveryTurn(row->kind())) continue;
    auto happen = HappenEvent::Create(row->id());
    happenEventList.push_back(happen);
    eng::Log::Info("DailyBattle Event Happen: " + happen->ToString());
  }

  // The slots were rolled before it was known whether the lucky event would get a place, so they
  // are dropped when it got none.
  if (!luckyTaken) happenLuckyEventList.clear();
}

void EventData::LotteryRareDestination(int32_t addRate) {
  if (!IsDoneEvent(MasterEnum::Event::Event_MarpoloStory)) return;
  const auto openData = CurrentADVOpenData();
  if (!openData) return;
  eng::Log::Info("LotteryRareDestination");
  for (MasterEnum::ADVLocation location : AppConst::RareADVLocations) {
    // A location that is still open is not drawn again, and an open cave keeps its ids.
    if (openData->IsOpened(location)) continue;
    const bool cave = AppConst::IsRareADVDestCave(location);
    // Clearing before the roll means that a cave which loses its draw is left without ids from an
    // earlier opening.
    if (cave) advRareDestCaveIDs.reset();
    const MasterData::ADVLocation* row = MasterData::ADVLocation::Select(location);
    if (row == nullptr || !Utility::RandomRateCheck(addRate + row->appearRate())) continue;
    for (const MasterData::ADV* course : MasterData::ADV::Select(location)) openData->OpenNew(course->id());
    eng::Log::Info(" - Open RareDest: " + std::to_string(Num(location)));
    if (!cave) continue;
    std::vector<MasterEnum::ADVRareCave> ids;
    for (int32_t k = 0; k < MasterData::ADVRareCave::LevelMax; ++k) {
      // Levels count from 1 and the list from 0, so index 0 holds the cave drawn for level 1.
      ids.push_back(MasterData::ADVRareCave::Lottery(k + 1));
      eng::Log::Info(" - CaveID[" + std::to_string(k) + "]: " + std::to_string(Num(ids.back())));
    }
    advRareDestCaveIDs = std::move(ids);
  }
}

void EventData::ConsumeRareDestination(MasterEnum::ADVLocation location) {
  eng::Log::Info("ConsumeRareDestination: " + std::to_string(Num(location)));
  // The ids are dropped even when there is no open data to close the location in.
  if (AppConst::IsRareADVDestCave(location)) advRareDestCaveIDs.reset();
  if (const auto openData = CurrentADVOpenData()) openData->Unopen(location);
}

void EventData::ConsumeAllRareDestination() {
  for (MasterEnum::ADVLocation location : AppConst::RareADVLocations) ConsumeRareDestination(location);
}

// Returns the first match in the order the events were opened, without flagging or forwarding it;
// that is left to the caller.
MasterEnum::Episode EventData::SearchPlayableEpisodeAfterBattleWin(AreanaRank rank) const {
  for (const auto& open : openEventList) {
    if (!open || open->nextEpisode == MasterEnum::Episode::None) continue;
    const MasterData::Episode* episode = MasterData::Episode::Select(open->nextEpisode);
    if (episode == nullptr || episode->cond() != MasterEnum::EpiPlayCond::EpiPlayCond_BattleResult) continue;
    if (SystemFlagData::GetEpisodeFlag(Num(episode->id())) || episode->numParam() != Num(rank)) continue;
    // For this condition numParam is the rank and numParam2 the number of cleared battles needed:
    // with 3, the episode becomes playable at 3 or more.
    if (ClearedBattleNum(rank) >= episode->numParam2()) return episode->id();
  }
  return MasterEnum::Episode::None;
}

MasterEnum::Episode EventData::SearchPlayableEpisodeAfterUseMap(const MapData& mapData) const {
  for (const auto& open : openEventList) {
    if (!open || open->nextEpisode == MasterEnum::Episode::None) continue;
    const MasterData::Episode* episode = MasterData::Episode::Select(open->nextEpisode);
    if (episode == nullptr || episode->cond() != MasterEnum::EpiPlayCond::EpiPlayCond_UseMap) continue;
    if (SystemFlagData::GetEpisodeFlag(Num(episode->id()))) continue;
    const int32_t category = episode->numParam();
    // A category of 1 to 3 must match the map's, and other values accept any category. Likewise a
    // numParam2 of 0 accepts any level, so 2 and 0 mean any map of category 2.
    if (category >= 1 && category <= 3 && category != Num(mapData.category)) continue;
    if (episode->numParam2() != 0 && episode->numParam2() != Num(mapData.level)) continue;
    return episode->id();
  }
  return MasterEnum::Episode::None;
}
