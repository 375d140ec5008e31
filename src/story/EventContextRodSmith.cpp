/*
 * Runs the rod smith over two visits: one takes the order and the money, a later one hands over
 * the finished rod. The saved smith record links them, since its madeRod says whether an order is
 * waiting and its progress selects the reward row that sets the price and the kind of rod. A row
 * that names a rod gives that rod and moves progress on; a row without one gives an ultimate rod,
 * whose number in the inventory is limited. When that limit is passed, the player picks a rod to
 * drop and the new one takes its place.
 */
#include "story/EventContextRodSmith.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/random/Random.h"
#include "engine/sys/Format.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "foundation/Utility.h"
#include "masterdata/Rod.h"
#include "masterdata/RodSmithEventReward.h"
#include "masterdata/Story.h"
#include "savedata/BreederData.h"
#include "savedata/EventData.h"
#include "savedata/GameData.h"
#include "savedata/MedalData.h"
#include "story/IEventStage.h"

namespace {

// Null when no game or event data is loaded, so callers check it before use.
std::shared_ptr<EventData::RodSmithEvent> SmithRecord() {
  const auto game = GameData::current();
  return game && game->eventData ? game->eventData->rodSmithEvent : nullptr;
}

}  // namespace

// Uses the saved progress as an index into the reward table. With 3 rows, progress 0 to 2 finds a
// row, while 3 is logged as an error and gives null.
const MasterData::RodSmithEventReward* EventContextRodSmith::RowAtProgress() {
  const auto smith = SmithRecord();
  const auto& rows = MasterData::RodSmithEventReward::recoards();
  const int32_t progress = smith ? smith->progress : 0;
  if (progress < 0 || static_cast<size_t>(progress) >= rows.size()) {
    eng::Log::Error("No rod smith reward at progress " + std::to_string(progress));
    return nullptr;
  }
  return &rows[static_cast<size_t>(progress)];
}

std::string EventContextRodSmith::OnStoryCmd_MsgMakeRuntime(const MasterData::Story& row) {
  return eng::sys::Format(row.message().current, Utility::MakeMoneyText(_mstRodSmith ? _mstRodSmith->gold() : 0));
}

eng::Routine EventContextRodSmith::StoryCmd_EventCallback(const MasterData::Story& row,
                                                          StorySystem::EventCallbackContext& callback) {
  const auto smith = SmithRecord();
  const auto game = GameData::current();
  switch (_sequence) {
    case 0:
      // A rod already made means the order was placed on an earlier visit, so the steps jump to
      // 10, the delivery.
      if (smith && smith->madeRod != MasterEnum::Rod::None) {
        callback.jumpSeqNum = row.numParam();
        _sequence = 10;
      } else {
        _sequence = 1;
      }
      break;
    case 1:
      _mstRodSmith = RowAtProgress();
      if (_mstRodSmith == nullptr) break;
      eng::Log::Info(eng::sys::Format("RodSmithProgress:{0}, makeRod:{1}", smith ? smith->progress : 0,
                                      static_cast<int32_t>(_mstRodSmith->rod())));
      // Rod::None in the row is the mark for an ultimate rod, not a missing value; _rodType
      // remembers it for the order.
      _rodType = _mstRodSmith->rod() != MasterEnum::Rod::None ? RodType::Normal : RodType::Ultimate;
      if (_rodType == RodType::Ultimate) callback.jumpSeqNum = row.numParam();
      _sequence = 2;
      break;
    case 2:
      // The jump is the branch for enough money; otherwise the script simply runs on.
      if (game && _mstRodSmith && game->IsMoneyEnought(_mstRodSmith->gold())) callback.jumpSeqNum = row.numParam();
      _sequence = 3;
      break;
    case 3: co_await CoOrder(row, callback); co_return;
    case 10: co_await CoDeliver(row, callback); co_return;
    default: break;
  }
  co_await eng::NextFrame();
}

// Asks for confirmation, takes the money and records which rod is being made. Relies on step 1
// having set _mstRodSmith and _rodType.
eng::Routine EventContextRodSmith::CoOrder(const MasterData::Story& row, StorySystem::EventCallbackContext& callback) {
  IEventStage& screen = *IEventStage::slot().current();
  const auto game = GameData::current();
  const auto smith = SmithRecord();
  if (!game || !smith || !_mstRodSmith) co_return;
  const int64_t price = _mstRodSmith->gold();
  bool yes = false;
  co_await screen.CoOpenYesNo(
      eng::sys::Format(LTX::Event_RodSmith_Confirm(), Utility::MakeMoneyText(price),
                       Utility::MakeMoneyText(game->GetMoney()), Utility::MakeMoneyText(game->GetMoney() - price)),
      yes);
  // The answer is written to the same variable, so refusing this second question cancels the order
  // like refusing the first. The texts show the limit and the limit plus one, the number held once
  // the new rod arrives.
  if (yes && game->inventory && game->inventory->GetUltimateRodNum() >= AppConst::UltimateRodNumLimit) {
    co_await screen.CoOpenYesNo(eng::sys::Format(LTX::Event_RodSmith_ConfirmUltimate(), AppConst::UltimateRodNumLimit,
                                                 AppConst::UltimateRodNumLimit, AppConst::UltimateRodNumLimit + 1),
                                yes);
  }
  // Leaves before any money is taken or the happening is consumed.
  if (!yes) {
    callback.jumpSeqNum = row.numParam();
    co_return;
  }
  game->ConsumeMoney(price);
  screen.PlaySE(MasterEnum::SoundEffect::BuyItem);
  if (_rodType == RodType::Ultimate) {
    // Seeded just before the pick, so the same happening orders the same ultimate rod.
    SetRandomSeed();
    const auto& ids = MasterData::Rod::ultimateRodIDs();
    smith->madeRod = ids.empty() ? MasterEnum::Rod::None
                                 : ids[static_cast<size_t>(eng::Random::Range(0, static_cast<int32_t>(ids.size())))];
  } else {
    smith->madeRod = _mstRodSmith->rod();
  }
  _sequence = 4;
  if (_happenEvent) _happenEvent->consume = true;
}

// Hands over the rod recorded by the order, then clears the record and saves. The early exits
// leave madeRod as it is, so the order is still waiting on the next visit.
eng::Routine EventContextRodSmith::CoDeliver(const MasterData::Story& row,
                                             StorySystem::EventCallbackContext& callback) {
  IEventStage& screen = *IEventStage::slot().current();
  const auto game = GameData::current();
  const auto smith = SmithRecord();
  if (!game || !game->inventory || !smith) co_return;
  // Ordering does not move progress, so this finds the same row the order was priced from, and its
  // rod field again tells normal from ultimate.
  _mstRodSmith = RowAtProgress();
  if (_mstRodSmith == nullptr) co_return;
  const MasterEnum::Rod made = smith->madeRod;
  if (_mstRodSmith->rod() != MasterEnum::Rod::None) {
    game->inventory->AddRod(made);
    // Advanced only for normal rods, so once an ultimate row is reached it stays the current one
    // for further orders.
    ++smith->progress;
    if (const MasterData::Rod* mst = MasterData::Rod::Select(made)) co_await screen.CoOpenRodGet(*mst);
    if (game->medalData) co_await game->medalData->CoCheckAchieveRod();
  } else {
    // Seeded before the rod is created, so any random draw made in creating it starts from the
    // happening's seed.
    SetRandomSeed();
    auto newRod = Inventory::CreateUltimateRod(made);
    if (const MasterData::Rod* mst = MasterData::Rod::Select(made)) co_await screen.CoOpenRodGet(*mst);
    co_await CoHandOverUltimate(newRod, row, callback);
  }
  // Cleared only after the handover, which still needs the rod; from now on the next visit starts
  // a new order.
  smith->madeRod = MasterEnum::Rod::None;
  if (_happenEvent) _happenEvent->consume = true;
  // Saved last, so the new rod, the progress and the cleared order go into the same save.
  GameData::Save();
  _sequence = 11;
}

// Adds the ultimate rod, or lets the player swap it for one already held. Uses game and inventory
// unchecked, because CoDeliver has already tested them.
eng::Routine EventContextRodSmith::CoHandOverUltimate(std::shared_ptr<Inventory::Rod> newRod,
                                                      const MasterData::Story& row,
                                                      StorySystem::EventCallbackContext& callback) {
  const auto game = GameData::current();
  const std::vector<std::shared_ptr<Inventory::Rod>> list = MakeDropList(newRod);
  // The list counts the new rod too. With a limit of 3, two held plus the new one makes 3 and
  // fits; three held makes 4 and opens the choice.
  if (list.size() <= static_cast<size_t>(AppConst::UltimateRodNumLimit)) {
    game->inventory->AddRod(newRod);
  } else {
    IEventStage& screen = *IEventStage::slot().current();
    co_await screen.CoOpenYes(eng::sys::Format(LTX::Event_RodSmith_DropUltimate(), AppConst::UltimateRodNumLimit));
    // Index 0 is the new rod itself, so if the choice leaves the value alone, the held rods stay
    // unchanged.
    int32_t index = 0;
    co_await screen.CoChooseDropRod(list, index);
    eng::Log::Info("Choose drop rod index: " + std::to_string(index));
    ApplyDrop(list, index);
    callback.jumpSeqNum = row.numParam();
  }
  if (game->medalData) co_await game->medalData->CoCheckAchieveRod();
}

// Puts the new rod at index 0, followed by the held ultimate rods in inventory order. ApplyDrop
// depends on that first place.
std::vector<std::shared_ptr<Inventory::Rod>> EventContextRodSmith::MakeDropList(
    const std::shared_ptr<Inventory::Rod>& newRod) {
  std::vector<std::shared_ptr<Inventory::Rod>> list{newRod};
  auto game = GameData::current();
  if (game == nullptr || game->inventory == nullptr) return list;
  for (const auto& rod : game->inventory->_rodList) {
    if (rod != nullptr && MasterData::Rod::IsUltimateRod(rod->ID)) list.push_back(rod);
  }
  return list;
}

// Puts the new rod into the inventory slot of the dropped one, so the number of rods stays the
// same. With the list new, A, B, index 2 replaces B, while index 0 gives up the new rod and
// changes nothing; an index out of range also changes nothing.
void EventContextRodSmith::ApplyDrop(const std::vector<std::shared_ptr<Inventory::Rod>>& list, int32_t selectedIndex) {
  auto game = GameData::current();
  if (game == nullptr || game->inventory == nullptr || list.empty()) return;
  if (selectedIndex <= 0 || selectedIndex >= static_cast<int32_t>(list.size())) return;
  // Refers to the entry in list, not to the inventory slot, so it still names the old rod after
  // the slot is overwritten and the equipment check below can compare with it.
  const std::shared_ptr<Inventory::Rod>& dropped = list[static_cast<size_t>(selectedIndex)];
  auto& rods = game->inventory->_rodList;
  // Compares pointers, so of two rods with the same ID exactly the chosen one is replaced.
  const auto it = std::find(rods.begin(), rods.end(), dropped);
  if (it == rods.end()) return;
  *it = list.front();
  // If the dropped rod was equipped, the new one is equipped instead, so the breeder does not keep
  // a rod that has left the inventory.
  if (game->breederData != nullptr && game->breederData->equipRod == dropped) game->breederData->EquipRod(list.front());
}
