#pragma once
// The one-line comment on the current dragon's condition that the garden's status view shows.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/StatusElement.h"

namespace MasterData {
class StComment;
}

namespace Garden {

class StCommentUtil {
 public:
  // HP is compared with the other statuses after this scaling.
  static constexpr float HPMaxValueNormalizeRate = 0.2f;

  // The empty text when no row of the table is achieved.
  static std::string DetermineComment();
  static bool IsAchievedStComment(const MasterData::StComment& mstStComment, int32_t minStatus, int32_t maxStatus);
  static bool IsAchievedStCommentBasicSt(int32_t cond, int32_t statusValue, StatusElement stElem, int32_t minStatus,
                                         int32_t maxStatus);

 private:
  // The six final statuses with HP scaled.
  static std::array<int32_t, 6> ComparedStatuses();
};

}  // namespace Garden
