/*
 * Ties one achievement level to its progress record, and from the two derives whether the reward
 * is due, how full the bar is and the log text. SetMasterData comes first; until then there is no
 * level, and an empty record stands in.
 */
#include "menu/Achievement.h"

#include "engine/sys/Format.h"
#include "masterdata/Achievement.h"
#include "savedata/GameData.h"

namespace Header {

void Achievement::SetMasterData(const MasterData::Achievement* row) {
  _mstData = row;
  // Without a running game or its achievement data, the entry keeps the record it had.
  const auto game = GameData::current();
  if (row != nullptr && game != nullptr && game->achievementData != nullptr)
    _progressData = game->achievementData->GetProgress(row->id());
}

void Achievement::RecieveReward(bool withMoneyUIUpdate) {
  if (_mstData == nullptr) return;
  if (const auto game = GameData::current()) game->AddMoney(_mstData->reward(), withMoneyUIUpdate);
  _progressData->received = true;
}

// Does not look at received, so a caller that pays in a loop has to move the entry to another
// level after each payment.
bool Achievement::canReceive() const {
  return _progressData->progressMax > 0 && _progressData->progress >= _progressData->progressMax;
}

float Achievement::progressFillRate() const {
  // Measures from the previous goal: with goals 10 and 30 and a progress of 15, the rate is 5 / 20
  // = 0.25.
  const int32_t span = _progressData->progressMax - _progressData->beforeLevelProgressMax;
  // Goals that do not rise would mean dividing by zero or less, so the bar is simply full or
  // empty.
  if (span <= 0) return canReceive() ? 1.f : 0.f;
  return static_cast<float>(_progressData->progress - _progressData->beforeLevelProgressMax) / static_cast<float>(span);
}

std::string Achievement::ToString() const {
  if (_mstData == nullptr) return "<none>";
  return eng::sys::Format("{0}, {1}, {2}, {3}, {4}, {5}", _mstData->name().current,
                          static_cast<int32_t>(_mstData->kind()), _mstData->level(), _progressData->progress,
                          _progressData->progressMax, _mstData->reward());
}

}  // namespace Header
