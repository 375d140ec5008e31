/*
 * Holds the shared slot, built on the first call to slot().
 */
#include "savedata/IMedalEventOpen.h"

eng::Slot<IMedalEventOpen>& IMedalEventOpen::slot() {
  static eng::Slot<IMedalEventOpen> slot;
  return slot;
}
