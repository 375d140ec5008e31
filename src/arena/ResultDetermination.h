#pragma once
// What a finished battle earns, applied when the result scene starts: battle counts and wins, clear
// rewards, status growth, the special and ability level-up draws, arena rank progress, the championship
// and ex-arena openings and the medals to grant. What the screens show is written back into the start
// record; nothing is saved here.
#include "arena/ResultStartParam.h"

namespace Result {

class ResultDetermination {
 public:
  static void Determine(ResultCtrlStartParam& param);
};

}  // namespace Result
