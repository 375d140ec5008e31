/*
 * Gives the story screen's default behaviour and the slot that holds the current screen. Most of
 * it finishes at once, but the turn banner and the tutorial still change saved state, because the
 * game's progress depends on them.
 */
#include "story/IStoryStage.h"

#include "savedata/EventData.h"
#include "savedata/GameData.h"
#include "savedata/SystemFlagData.h"

eng::Slot<IStoryStage>& IStoryStage::slot() {
  static IStoryStage base;
  static eng::Slot<IStoryStage> slot(&base);
  return slot;
}

eng::Routine IStoryStage::CoColorOUT(eng::Color /*color*/, float /*duration*/) {
  co_return;
}

eng::Routine IStoryStage::CoFadeIN(float /*duration*/) {
  co_return;
}

eng::Routine IStoryStage::CoCloseCurrentLayer() {
  co_return;
}

void IStoryStage::AppearTurnIndicator(int32_t /*turns*/) {
  if (const auto game = GameData::current()) {
    // The new seed comes before the event lottery, and the save comes last so that it holds the
    // outcome of both.
    game->UpdateTurnRandomSeed();
    if (game->eventData) game->eventData->LotteryEventHappen();
  }
  GameData::Save();
}

eng::Routine IStoryStage::CoShowEventTitle(const MasterData::Event& /*row*/) {
  co_return;
}

bool IStoryStage::ShowTutorialIfNeverShow(MasterEnum::Tutorial id, std::function<void()> onEnd) {
  const int32_t flag = static_cast<int32_t>(id);
  if (SystemFlagData::GetTutorialFlag(flag)) return false;
  // The flag is set before the end action runs, so an action that asks for the same tutorial gets
  // false instead of running again.
  SystemFlagData::SetTutorialFlag(flag, true);
  if (onEnd) onEnd();
  return true;
}

eng::Routine IStoryStage::CoOpenYes(std::string /*message*/) {
  co_return;
}

eng::Routine IStoryStage::CoOpenItemGet(const MasterData::Item& /*item*/, int32_t /*count*/) {
  co_return;
}
