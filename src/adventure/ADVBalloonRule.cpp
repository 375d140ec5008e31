/*
 * Settles, for one destination, which due balloons show, which are missed and what the remaining
 * ones pay. CheckBalloon records its decisions in the destination's own flags and in the caller's
 * per-run vector. PayoutSum reads the same broken and skip flags, so a balloon skipped for lack of
 * room stops paying as well.
 */
#include "adventure/ADVBalloonRule.h"

#include <algorithm>
#include <limits>

#include "engine/random/Random.h"
#include "savedata/GameData.h"
#include "savedata/RecordData.h"

namespace ADV {

ADVBalloonRule::Appearing ADVBalloonRule::CheckBalloon(ADVData::Destination& dest, std::vector<bool>& appeared,
                                                       int32_t balloonCount, int32_t elapsedSeconds) {
  Appearing out;
  const int32_t minutes = elapsedSeconds / 60;
  const auto game = GameData::current();
  RecordData* records = game ? game->recordData.get() : nullptr;
  const size_t n = std::min(dest._balloons.size(), appeared.size());
  // With one balloon on screen and four due, indexes 3 and 2 appear while 1 and 0 are skipped.
  for (size_t i = n; i-- > 0;) {
    ADVData::Balloon& b = *dest._balloons[i];
    if (b.broken || b.skip || appeared[i] || minutes < b.time) continue;
    if (balloonCount + out.count >= BalloonConcurrentlyNum) {
      b.skip = true;
      continue;
    }
    appeared[i] = true;
    out.index[static_cast<size_t>(out.count++)] = static_cast<int32_t>(i);
    // The flag stays with the destination, so a balloon shown again with fresh `appeared` flags is
    // not counted twice.
    if (b.seenByPlayer) continue;
    b.seenByPlayer = true;
    if (records != nullptr) ++(b.rare ? records->appearRareBalloonNum : records->appearBalloonNum);
  }
  return out;
}

int32_t ADVBalloonRule::ChooseSpawnIndex(std::vector<bool>& spawned) {
  const auto freeCount = static_cast<int32_t>(std::count(spawned.begin(), spawned.end(), false));
  if (freeCount == 0) return -1;
  int32_t pick = eng::Random::Range(0, freeCount);
  for (size_t i = 0; i < spawned.size(); ++i) {
    // `pick` falls only at free points: with {true, false, false} and pick 1, index 1 is passed
    // and 2 is returned.
    if (spawned[i] || pick-- > 0) continue;
    spawned[i] = true;
    return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t ADVBalloonRule::PayoutSum(const ADVData::Destination& dest) {
  int64_t sum = 0;
  for (const auto& b : dest._balloons) {
    // A damaged record's negative prize pays nothing rather than taking money away.
    if (!b->broken && !b->skip) sum += std::max(0, b->prize);
  }
  // Summed in 64 bits and capped, so many large prizes cannot wrap to a negative payout.
  return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

}  // namespace ADV
