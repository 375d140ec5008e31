// The game rules of Utility that need only constants and tuning.
#include <algorithm>

#include "foundation/AppConst.h"
#include "foundation/MasterEnum/MapCategory.h"
#include "foundation/MasterEnum/MapCategoryName.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"

namespace {
// Compares ASCII ranges directly, so bytes of UTF-8 letters fail whatever the locale. Empty text
// passes, which is why both callers also check the length.
bool AllLettersOrDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}
}  // namespace

eng::Color Utility::GetStatusColorByGrowRate(StatusElement status, int32_t growRate) {
  switch (::GetFavoredLevelByGrowRate(status, growRate)) {
    // Both tuned colors start as white, the same as the default branch, so the levels look alike
    // until the asset sets them.
    case FavoredStatusLevel::Weakened: return VarietyParam::instance().NotGoodStatusColor;
    case FavoredStatusLevel::Favored:
    case FavoredStatusLevel::Gifted:
    case FavoredStatusLevel::Blessed: return VarietyParam::instance().GoodStatusColor;
    default: return eng::Color{1.f, 1.f, 1.f, 1.f};
  }
}

std::array<int32_t, 6> Utility::CalculateFinalStatusValues(std::span<const int32_t, 6> baseStatusValues,
                                                           std::span<const int32_t, 6> growStatusValues) {
  std::array<int32_t, 6> result{};
  for (size_t i = 0; i < result.size(); ++i) {
    // Widened before adding, because two large int32_t values could overflow.
    const int64_t sum = int64_t{baseStatusValues[i]} + growStatusValues[i];
    // Index i must mean the same status in both inputs and in the maximum table. A base of 30 with
    // a growth of -50 gives 0, not -20.
    result[i] = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, AppConst::StatusMaxValueArray[i]));
  }
  return result;
}

// The ID is a category base plus the level: Cave at level value 3 gives 803. Bases lie ten apart,
// so only level values 0 to 9 keep the categories distinct. An unexpected category returns 0.
int32_t Utility::MakeMapItemID(MasterEnum::MapCategory mapCategory, MapLevel mapLevel) {
  const int32_t level = static_cast<int32_t>(mapLevel);
  switch (mapCategory) {
    case MasterEnum::MapCategory::Cave: return 800 + level;
    case MasterEnum::MapCategory::Special: return 810 + level;
    case MasterEnum::MapCategory::Ability: return 820 + level;
    default:
      eng::Log::Error("[MakeMapItemID] Unexpected MapCategory: " + MasterEnum::MapCategoryName(mapCategory));
      return 0;
  }
}

bool Utility::ValidateBackupDataUserID(std::string_view userID) {
  return userID.size() == 8 && AllLettersOrDigits(userID);
}

// Both bounds are inclusive: 4 and 12 characters pass, 3 and 13 fail.
bool Utility::ValidateBackupDataPassword(std::string_view passwd) {
  return passwd.size() >= 4 && passwd.size() <= 12 && AllLettersOrDigits(passwd);
}
