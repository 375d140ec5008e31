#include "arena/ResultStartParam.h"

namespace Result {

eng::ProcessStatic<ResultCtrl::StartParam> ResultCtrl::_startParam{};
eng::ProcessStatic<ResultCtrl::GrowStatusValues> ResultCtrl::_growStatusValues{};

std::string ResultCtrl::StartParam::ToString() const {
  const auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
  return "(_mstWrapper:" + flag(_mstWrapper != nullptr) +
         ", _dragonRace:" + std::to_string(static_cast<int32_t>(_dragonRace)) + ", _won:" + flag(_won) +
         ", _fromPvP:" + flag(_fromPvP) + ", _pvpMemberDragon:" + flag(_pvpMemberDragon) + ")";
}

}  // namespace Result
