/*
 * Gives the default answers of the event screen and the slot through which contexts reach the
 * current one. None of these coroutines waits for anything, so an out parameter is set by the time
 * the caller goes on.
 */
#include "story/IEventStage.h"

eng::Routine IEventStage::CoOpenYesNo(std::string /*message*/, bool& yes) {
  yes = true;
  co_return;
}

eng::Routine IEventStage::CoOpenYes(std::string /*message*/) {
  co_return;
}

eng::Routine IEventStage::CoChooseDragon(std::shared_ptr<PvPMember::DragonInfo>& chosen) {
  chosen = nullptr;
  co_return;
}

eng::Routine IEventStage::CoChooseDropRod(std::vector<std::shared_ptr<Inventory::Rod>> /*list*/, int32_t& index) {
  // Index 0 is the new rod in the drop list, so the held rods stay as they are.
  index = 0;
  co_return;
}

eng::Routine IEventStage::CoGetEventRewardItem(const MasterData::Event& /*mstEvent*/, int32_t /*group*/) {
  co_return;
}

eng::Routine IEventStage::CoOpenRodGet(const MasterData::Rod& /*mstRod*/) {
  co_return;
}

eng::Routine IEventStage::CoStatusGrowUP(std::array<int32_t, 6> /*changes*/) {
  co_return;
}

eng::Routine IEventStage::CoAbilityLevelUP(std::vector<const MasterData::Ability*> /*list*/) {
  co_return;
}

eng::Routine IEventStage::CoSpecialLevelUP(std::vector<const MasterData::Special*> /*list*/) {
  co_return;
}

eng::Routine IEventStage::CoPlayTurnAddEffect() {
  co_return;
}

eng::Routine IEventStage::CoTurnAddAnimation(int32_t /*turns*/) {
  co_return;
}

eng::Slot<IEventStage>& IEventStage::slot() {
  // Built before the slot that points to it, and so destroyed after it.
  static IEventStage base;
  static eng::Slot<IEventStage> slot(&base);
  return slot;
}
