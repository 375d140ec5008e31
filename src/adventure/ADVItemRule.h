#pragma once
// The five adventure items: which item each entry of the item window is, when it counts as in use and
// what using it does to the destination or to the game's auto-tap time.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/MasterEnum/Item.h"
#include "savedata/ADVData.h"

namespace ADV {

class ADVItemRule {
 public:
  enum class Kind : int32_t { ClickBooster1 = 0, ClickBooster2 = 1, FastSpendner = 2, AutoTap1 = 3, AutoTap2 = 4 };
  static constexpr std::array<Kind, 5> WindowOrder = {Kind::ClickBooster1, Kind::ClickBooster2, Kind::FastSpendner,
                                                      Kind::AutoTap1, Kind::AutoTap2};

  static MasterEnum::Item ItemID(Kind kind);
  static const char* KindName(Kind kind);
  static bool IsAutoTapItem(Kind kind) { return kind == Kind::AutoTap1 || kind == Kind::AutoTap2; }
  // The boosters and the fast spender belong to the destination; the auto tap runs on the game clock.
  static bool IsUsing(Kind kind, const ADVData::Destination& dest);
  // Puts the item in use: a flag of the destination, the fast spender's record or the auto tap's end.
  static void SetUsing(Kind kind, ADVData::Destination& dest);
  // Nothing when it is in use or none is held; otherwise puts it in use and takes one from the
  // inventory (the caller saves). True when it was used.
  static bool Use(Kind kind, ADVData::Destination& dest);

  // The boosts in force, one line each.
  static std::string ItemUseStatsText(const ADVData::Destination& dest);
  // The auto tap's time left, in hours, minutes and seconds.
  static std::string AutoTapRemainText();
};

}  // namespace ADV
