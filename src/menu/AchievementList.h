#pragma once
// The achievement list and its rewards: per kind the first level not yet received; paying a level moves
// its entry on to the kind's next level, or takes it off the list after the last.
#include <cstdint>
#include <memory>
#include <vector>

#include "menu/Achievement.h"

namespace Header {

class AchievementList {
 public:
  using Entries = std::vector<std::shared_ptr<Achievement>>;

  // In the kinds' display order; a kind whose levels are all received has no entry. Asking makes the
  // missing progress records.
  static Entries MakeAchievementList();
  // After a payment: the entry takes its kind's next level, or leaves the list when the paid level was
  // the last (or is not among the kind's levels). True while it stays on the list.
  static bool Advance(Entries& list, const std::shared_ptr<Achievement>& entry);
  // Pays, entry by entry, every level reached in a row, without dialogs and without the money count-up
  // per level; gives the money gained.
  static int64_t PayAllReached(Entries& list);
  // The same on a fresh list, without any screen; refreshes the header's mark and the footer's money.
  static int64_t HeadlessAllGet();
};

}  // namespace Header
