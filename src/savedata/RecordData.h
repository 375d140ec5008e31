/*
 * Declares a plain record of 32-bit counters that start at zero, with the functions that save and
 * load it.
 */
#pragma once
// Lifetime counters.
#include <cstdint>

#include "savedata/SaveFormat.h"

class RecordData {
 public:
  int32_t bredNum = 0;
  int32_t earnMoney = 0;
  int32_t adventureNum = 0;
  int32_t mapUseNum = 0;
  int32_t mapGetNum = 0;
  int32_t mapShareNum = 0;
  int32_t advTapNum = 0;
  int32_t appearBalloonNum = 0;
  int32_t appearRareBalloonNum = 0;
  int32_t balloonTapNum = 0;
  int32_t achievedNum = 0;
  int32_t battleNum = 0;
  int32_t PvPNum = 0;
  // A stored number of its own, separate from PvPData::battlePoint(), which is computed from two
  // totals.
  int32_t battlePoint = 0;
  int32_t championTurn = 0;
  int32_t winNum = 0;
  int32_t maxGaveDamage = 0;
};

void Serialize(SaveWriter& w, const RecordData& v);
void Deserialize(const SaveNode& n, RecordData& v);
