#pragma once
#include "masterdata/MasterTable.h"

// Factors on the dragon's growth values of the six statuses, always in this order (HP, POW, HIT, DEF,
// AVO, SPD): the courses and the three match tables apply them after the course or the battle.
#define MASTER_COLUMNS_StatusAdjusts(C) \
  C(float, HPAdjust)                    \
  C(float, POWAdjust)                   \
  C(float, HITAdjust)                   \
  C(float, DEFAdjust)                   \
  C(float, AVOAdjust)                   \
  C(float, SPDAdjust)
