#pragma once
// The adventure-end notice as the adventure record drives it. The adventure subsystem installs the
// one that reaches the device's notifications; without one the record schedules nothing.
#include <cstdint>

#include "engine/core/Slot.h"

class IADVEndNotice {
 public:
  virtual ~IADVEndNotice() = default;
  // 0 seconds cancels instead of scheduling.
  virtual void ScheduleADV(int32_t seconds) = 0;
  virtual void UnscheduleADV() = 0;

  static eng::Slot<IADVEndNotice>& slot();
};
