#pragma once
// The header's achievement rewards: what can be claimed without the achievement screen.
#include <cstdint>

namespace Header {

class UIHeader_Achievement {
 public:
  // Pays, kind by kind, every level reached in a row from the first one not yet received, with no
  // dialog; refreshes the header's mark and the footer's money; gives the money gained.
  static int64_t HeadlessAllGet();
};

}  // namespace Header
