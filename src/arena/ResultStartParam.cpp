#include "arena/ResultStartParam.h"

namespace Result {

eng::ProcessStatic<ResultCtrl::StartParam> ResultCtrl::_startParam{};

}  // namespace Result
