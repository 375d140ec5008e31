/*
 * Composes resource names from a prefix, an underscore and a zero-padded number, and load paths by
 * putting a directory in front. Player and minion load paths reuse the filename methods, so a
 * change of prefix or padding reaches both. The results have to match the names of the stored
 * assets.
 */
#include "foundation/AppPath.h"

#include <cstdio>

namespace {
// Decimal with leading zeros to `width` (a minus sign counts towards the width, as in "D4").
std::string Digits(int32_t value, int width) {
  // Enough for an int32 with its sign and terminator at the widths used here, which are at most 4.
  char buf[24];
  if (value < 0) {
    // Widening before negating keeps the lowest int32 from overflowing. Only the digits are
    // padded: -7 at width 4 gives "-0007".
    std::snprintf(buf, sizeof buf, "-%0*lld", width, -static_cast<long long>(value));
  } else {
    // The width is a minimum, so 12345 at width 4 keeps all five digits.
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
  }
  return buf;
}

constexpr int32_t kCarbunclePersonId = 1801;
}  // namespace

std::string AppPath::LoadPath_DragonSPA(std::string_view raceId) {
  return std::string(DragonSPA_ResourceDir) + DragonSPA_Prefix + "_" + std::string(raceId);
}
std::string AppPath::LoadPath_DragonSPA(int32_t race) {
  return LoadPath_DragonSPA(Digits(race, 4));
}

// Male gives "plc_0101" and Female "plc_0201"; the last two digits are fixed.
std::string AppPath::ShortFilename_PlayerCharaSPA(Sex sex) {
  return std::string(PlayerSPA_Prefix) + "_" + Digits(sex == Sex::Male ? 1 : 2, 2) + "01";
}
// For Male and sequence 3 the result is "plc_0101_03".
std::string AppPath::Filename_PlayerCharaSPA(Sex sex, int32_t sequence) {
  return ShortFilename_PlayerCharaSPA(sex) + "_" + Digits(sequence, 2);
}
std::string AppPath::Filename_NPCSPA(int32_t id) {
  return std::string(NPCSPA_Prefix) + "_" + Digits(id, 4);
}
std::string AppPath::Filename_MinionSPA(int32_t raceId) {
  return std::string(MinionSPA_Prefix) + "_" + Digits(raceId, 4);
}
std::string AppPath::LoadPath_CharaSPA(std::string_view filename) {
  return "SPA/Chara/" + std::string(filename);
}
std::string AppPath::LoadPath_PlayerCharaSPA(Sex sex) {
  return LoadPath_CharaSPA(ShortFilename_PlayerCharaSPA(sex));
}
std::string AppPath::LoadPath_MinionSPA(int32_t race) {
  return "SPA/Minion/" + Filename_MinionSPA(race);
}
std::string AppPath::LoadPath_CarbuncleSPA() {
  return LoadPath_CharaSPA(Filename_NPCSPA(kCarbunclePersonId));
}
std::string AppPath::LoadPath_AccessorySPA(std::string_view filename) {
  return "SPA/Accessory/" + std::string(filename);
}
// Ranks count from 0 but icon names from 1, so rank 0 gives "icon_dra_rank_01".
std::string AppPath::RankIconName(int32_t rank) {
  return "icon_dra_rank_" + Digits(rank + 1, 2);
}
std::string AppPath::LoadPath_DragonVarietyParam(int32_t race) {
  return LoadPath_DragonVarietyParam(Digits(race, 4));
}
std::string AppPath::LoadPath_DragonVarietyParam(std::string_view id) {
  return std::string(DragonVarietyParam_ResourceDir) + DragonSPA_Prefix + "_" + std::string(id);
}
// Dragon 7 gives "SpriteAtlas/Dragon/drg_0007".
std::string AppPath::LoadPath_DragonSpriteAtlas(int32_t dragonId) {
  return std::string(SpriteAtlas_ResourceDir) + SpriteAtlas_DragonDirName + "/" + DragonSPA_Prefix + "_" +
         Digits(dragonId, 4);
}
