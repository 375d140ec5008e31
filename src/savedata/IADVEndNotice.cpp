#include "savedata/IADVEndNotice.h"

#include "engine/core/ProcessStatic.h"

namespace {

eng::ProcessStatic<IADVEndNotice*>& Slot() {
  static eng::ProcessStatic<IADVEndNotice*> slot;
  return slot;
}

}  // namespace

IADVEndNotice* IADVEndNotice::current() {
  return *Slot();
}

void IADVEndNotice::Install(IADVEndNotice* notice) {
  Slot() = notice;
}
