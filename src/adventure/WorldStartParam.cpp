/*
 * Defines the single start record that instance() hands out.
 */
#include "adventure/WorldStartParam.h"

namespace World {

eng::ProcessStatic<WorldCtrlStartParam> WorldCtrlStartParam::_instance{};

}  // namespace World
