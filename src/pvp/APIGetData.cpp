/*
 * Reads the PvP standing straight out of the reply body on each call and keeps no copy. Each
 * getter falls back to 0 or an empty list until the request has succeeded.
 */
#include "pvp/APIGetData.h"

namespace PvP {

int32_t APIGetData::Int(std::string_view key) const {
  return isSucceeded() ? body().GetInt(key) : 0;
}

int32_t APIGetData::rank() const {
  return Int("rank");
}
int32_t APIGetData::star() const {
  return Int("star");
}
int32_t APIGetData::conWin() const {
  return Int("con_win");
}
int64_t APIGetData::totalBp() const {
  return isSucceeded() ? body().GetLong("bp") : 0;
}
int32_t APIGetData::matchId() const {
  return Int("match_id");
}

std::vector<int32_t> APIGetData::rankupStarTable() const {
  if (!isSucceeded()) return {};
  return body().GetIntArray("rankup_star_table").value_or(std::vector<int32_t>());
}

int32_t APIGetData::GetRankupStar(int32_t at) const {
  const std::vector<int32_t> table = rankupStarTable();
  // The sign is tested before the cast to size_t. With a table of 3 entries, 2 reads the last one
  // and 3 gives 0.
  if (at < 0 || static_cast<size_t>(at) >= table.size()) return 0;
  return table[static_cast<size_t>(at)];
}

}  // namespace PvP
