#pragma once
// The achievement rewards without a screen: what can be claimed is paid kind by kind.
#include <cstdint>

namespace Header {

class AchievementList {
 public:
  // Pays, kind by kind, every level reached in a row from the first one not yet received, with no
  // dialog; refreshes the header's mark and the footer's money; gives the money gained.
  static int64_t HeadlessAllGet();
};

}  // namespace Header
