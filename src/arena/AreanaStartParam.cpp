/*
 * Defines the single start record that AreanaCtrlStartParam::instance() hands out.
 */
#include "arena/AreanaStartParam.h"

namespace Areana {

eng::ProcessStatic<AreanaCtrlStartParam> AreanaCtrlStartParam::_instance{};

}  // namespace Areana
