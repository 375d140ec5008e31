#pragma once
// What the records ask of the header, which lives above them: the achievement button's new mark
// shown again after the achievements changed. The header registers itself while it exists.
#include "engine/core/Slot.h"

class IHeaderDisplay {
 public:
  virtual void RefreshAchievementNewMark() = 0;

  static eng::Slot<IHeaderDisplay>& slot() {
    static eng::Slot<IHeaderDisplay> slot;
    return slot;
  }

 protected:
  ~IHeaderDisplay() = default;
};
