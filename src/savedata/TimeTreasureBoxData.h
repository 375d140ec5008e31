/*
 * Raw ticks are what the record holds, and the date accessors convert them to and from DateTime.
 */
#pragma once
// The garden's timed treasure box and the once-a-day half-price map discount it grants.
#include <cstdint>

#include "engine/sys/DateTime.h"
#include "savedata/SaveFormat.h"

class TimeTreasureBoxData {
 public:
  // The wait for the next box counts from here.
  int64_t __lastOpenTick = 0;
  // Set by OpenBox and cleared by ConsumeMapDiscount.
  bool mapDiscountable = false;
  // Compared by calendar day only, so the time of day has no effect.
  int64_t __mapDiscountConsumeTick = 0;

  eng::sys::DateTime lastOpenDate() const;
  void lastOpenDate(const eng::sys::DateTime& date);
  eng::sys::DateTime mapDiscountConsumeDate() const;
  void mapDiscountConsumeDate(const eng::sys::DateTime& date);

  int32_t CalcBoxAppearWaitSeconds() const;
  void OpenBox();
  void ConsumeMapDiscount();
  bool hadDiscountedMapConstToday() const;
  // Halves and rounds down: 101 becomes 50.
  static int32_t GetDiscountedCost(int32_t money) { return money >> 1; }
};

void Serialize(SaveWriter& w, const TimeTreasureBoxData& v);
void Deserialize(const SaveNode& n, TimeTreasureBoxData& v);
