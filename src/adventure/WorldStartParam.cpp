#include "adventure/WorldStartParam.h"

namespace World {

eng::ProcessStatic<WorldCtrl::StartParam> WorldCtrl::_startParam{};

}  // namespace World
