/*
 * Holds the storage behind the start record and its two companion values, which the record's Clear
 * leaves untouched.
 */
#include "arena/ResultStartParam.h"

namespace Result {

eng::ProcessStatic<ResultCtrlStartParam> ResultCtrlStartParam::_instance{};
eng::ProcessStatic<ResultCtrlStartParam::GrowStatusValues> ResultCtrlStartParam::_growStatusValues{};
eng::ProcessStatic<bool> ResultCtrlStartParam::_isLastResultWon{false};

// Determine logs this before it fills the level-up, rank and medal fields, so they are not part of
// the text.
std::string ResultCtrlStartParam::ToString() const {
  const auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
  return "(_mstWrapper:" + flag(_mstWrapper != nullptr) +
         ", _dragonRace:" + std::to_string(static_cast<int32_t>(_dragonRace)) + ", _won:" + flag(_won) +
         ", _fromPvP:" + flag(_fromPvP) + ", _pvpMemberDragon:" + flag(_pvpMemberDragon) + ")";
}

}  // namespace Result
