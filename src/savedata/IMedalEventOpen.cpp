#include "savedata/IMedalEventOpen.h"

namespace {
// Fixed for the whole process by the static initialiser that registers it, like the component types.
IMedalEventOpen*& Registered() {
  static IMedalEventOpen* check = nullptr;
  return check;
}
}  // namespace

bool IMedalEventOpen::Register(IMedalEventOpen* check) {
  Registered() = check;
  return true;
}

IMedalEventOpen* IMedalEventOpen::current() {
  return Registered();
}
