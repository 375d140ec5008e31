#pragma once
// The rod smith: on one visit he forges for money the next rod of his series, or an ultimate rod
// once the series is done; on a later visit he hands it over. An ultimate rod beyond the nine one may
// carry makes the player give up one, or the new one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "savedata/Inventory.h"
#include "story/EventContext.h"

namespace MasterData {
class RodSmithEventReward;
}  // namespace MasterData

class EventContextRodSmith : public EventContext {
 public:
  enum class RodType : int32_t { Normal = 0, Ultimate = 1 };

  std::string OnStoryCmd_MsgMakeRuntime(const MasterData::Story& row) override;
  eng::Routine StoryCmd_EventCallback(const MasterData::Story& row,
                                      StorySystem::EventCallbackContext& callback) override;
  const char* TypeName() const override { return "EventContextRodSmith"; }

  int32_t sequence() const { return _sequence; }
  RodType rodType() const { return _rodType; }

  // The drop picker's list: the new rod, then the held ultimate rods in inventory order.
  static std::vector<std::shared_ptr<Inventory::Rod>> MakeDropList(const std::shared_ptr<Inventory::Rod>& newRod);
  // 0 gives up the new rod; another index names the held rod the new one replaces (in the equipment too).
  static void ApplyDrop(const std::vector<std::shared_ptr<Inventory::Rod>>& list, int32_t selectedIndex);

 private:
  // The reward row at the smith's progress; none (logged) past the table's end.
  static const MasterData::RodSmithEventReward* RowAtProgress();
  eng::Routine CoOrder(const MasterData::Story& row, StorySystem::EventCallbackContext& callback);
  eng::Routine CoDeliver(const MasterData::Story& row, StorySystem::EventCallbackContext& callback);
  eng::Routine CoHandOverUltimate(std::shared_ptr<Inventory::Rod> newRod, const MasterData::Story& row,
                                  StorySystem::EventCallbackContext& callback);

  int32_t _sequence = 0;
  RodType _rodType = RodType::Normal;
  const MasterData::RodSmithEventReward* _mstRodSmith = nullptr;
};
