/*
 * Picks a comment that fits the current dragon. DetermineComment takes at most one achieved row
 * from each category and draws one of these at random. IsAchievedStComment judges a row by its
 * category and passes the single-status ones to IsAchievedStCommentBasicSt, using the lowest and
 * highest status that DetermineComment worked out beforehand.
 */
#include "garden/StCommentUtil.h"

#include <algorithm>
#include <vector>

#include "engine/random/Random.h"
#include "foundation/AppConst.h"
#include "masterdata/DragonRace.h"
#include "masterdata/StComment.h"
#include "savedata/GameData.h"

namespace Garden {

namespace {
using Category = MasterEnum::StCommentCategory;

// The pointer is borrowed from the save data and keeps nothing alive, so it is fetched anew in
// each method and not stored.
const DragonData* CurrentDragon() {
  auto game = GameData::current();
  return game ? game->currentDragon.get() : nullptr;
}
}  // namespace

std::array<int32_t, 6> StCommentUtil::ComparedStatuses() {
  const DragonData* dragon = CurrentDragon();
  if (dragon == nullptr) return {};
  std::array<int32_t, 6> values = dragon->GetStatusValues();
  // Index 0 is HP; 5000 becomes 1000, with any fraction cut off. Without a dragon the method has
  // already returned six zeros.
  values[0] = static_cast<int32_t>(static_cast<float>(values[0]) * HPMaxValueNormalizeRate);
  return values;
}

std::string StCommentUtil::DetermineComment() {
  const std::array<int32_t, 6> values = ComparedStatuses();
  const auto [minIt, maxIt] = std::minmax_element(values.begin(), values.end());
  std::vector<const MasterData::StComment*> candidates;
  for (int32_t c = static_cast<int32_t>(Category::StCommentCategory_Rank);
       c <= static_cast<int32_t>(Category::StCommentCategory_ALL); ++c) {
    const auto* rows = MasterData::StComment::Select(static_cast<Category>(c));
    if (rows == nullptr) continue;
    // Going backwards, the last achieved row of the category wins. With rank conditions 1, 3, 5 in
    // table order and a rank of 4, the row with 3 is taken. The break also gives a category with
    // many rows no better odds in the draw.
    for (auto it = rows->rbegin(); it != rows->rend(); ++it) {
      if (IsAchievedStComment(**it, *minIt, *maxIt)) {
        candidates.push_back(*it);
        break;
      }
    }
  }
  // A table without an achievable row would leave nothing to draw from.
  if (candidates.empty()) return {};
  const int32_t pick = eng::Random::Range(0, static_cast<int32_t>(candidates.size()));
  return candidates[static_cast<size_t>(pick)]->text().current;
}

bool StCommentUtil::IsAchievedStComment(const MasterData::StComment& mstStComment, int32_t minStatus,
                                        int32_t maxStatus) {
  const DragonData* dragon = CurrentDragon();
  if (dragon == nullptr) return false;
  const int32_t cond = mstStComment.condition();
  const DragonData::Statuses finals = dragon->GetStatusValues();
  const std::array<int32_t, 6> compared = ComparedStatuses();
  switch (mstStComment.category()) {
    case Category::StCommentCategory_Rank: return dragon->rank >= cond;
    case Category::StCommentCategory_Turn: return dragon->contractTurn() >= cond;
    // Race and personality must equal the condition, while rank, turn, wins and prize only have to
    // reach it.
    case Category::StCommentCategory_Race: return dragon->raceData != nullptr && dragon->raceData->category() == cond;
    case Category::StCommentCategory_Personality: return static_cast<int32_t>(dragon->personality) == cond;
    case Category::StCommentCategory_WinNum:
      return dragon->battleResult != nullptr && dragon->battleResult->totalWin >= cond;
    case Category::StCommentCategory_Prize: return dragon->prize >= cond;
    case Category::StCommentCategory_HP:
    case Category::StCommentCategory_POW:
    case Category::StCommentCategory_HIT:
    case Category::StCommentCategory_DEF:
    case Category::StCommentCategory_AVO:
    case Category::StCommentCategory_SPD: {
      // The offset from the HP category indexes both status arrays, so the six categories must
      // keep consecutive values in the order of those arrays.
      const int32_t i =
          static_cast<int32_t>(mstStComment.category()) - static_cast<int32_t>(Category::StCommentCategory_HP);
      // The limit is compared with the status as it is; the ranking with HP scaled.
      const int32_t value = cond == 2 ? finals[static_cast<size_t>(i)] : compared[static_cast<size_t>(i)];
      return IsAchievedStCommentBasicSt(cond, value, static_cast<StatusElement>(i), minStatus, maxStatus);
    }
    // The row's condition is not looked at: one status below its own maximum is enough to fail.
    case Category::StCommentCategory_ALL:
      for (size_t i = 0; i < finals.size(); ++i) {
        if (finals[i] < AppConst::StatusMaxValueArray[i]) return false;
      }
      return true;
    default: return false;
  }
}

// Condition 2 asks for the status's maximum, 1 for the dragon's highest status and 0 for its
// lowest. On a tie each status sharing that value passes.
bool StCommentUtil::IsAchievedStCommentBasicSt(int32_t cond, int32_t statusValue, StatusElement stElem,
                                               int32_t minStatus, int32_t maxStatus) {
  switch (cond) {
    case 2: return statusValue >= AppConst::StatusMaxValueArray[static_cast<size_t>(stElem)];
    case 1: return statusValue == maxStatus;
    case 0: return statusValue == minStatus;
    default: return false;
  }
}

}  // namespace Garden
