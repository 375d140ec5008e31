/*
 * Limits a rod's triggering to once per battle or per round.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class RodTriggerableNumType : int32_t { None = 0, OnceBattle = 1, OnceRound = 2, MaxNum = 3 };

}  // namespace MasterEnum
