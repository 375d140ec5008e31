/*
 * Holds the shared slot, built on the first call to slot().
 */
#include "savedata/IADVEndNotice.h"

eng::Slot<IADVEndNotice>& IADVEndNotice::slot() {
  static eng::Slot<IADVEndNotice> slot;
  return slot;
}
