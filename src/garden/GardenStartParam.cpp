/*
 * Defines the static holder through which instance() reaches the shared record.
 */
#include "garden/GardenStartParam.h"

namespace Garden {

eng::ProcessStatic<GardenCtrlStartParam> GardenCtrlStartParam::_instance{};

}  // namespace Garden
