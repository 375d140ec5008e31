#include "battle/BreederCtrl.h"

#include <utility>

namespace Battle {

BreederCtrl::BreederCtrl(std::optional<std::string> charaID, DragonCtrl* dragon)
    : _charaID(std::move(charaID)), _dragon(dragon) {}

}  // namespace Battle
