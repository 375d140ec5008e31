#include "arena/AreanaStartParam.h"

namespace Areana {

eng::ProcessStatic<AreanaCtrl::StartParam> AreanaCtrl::_startParam{};

}  // namespace Areana
