#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/BattleRunner.h"
#include "battle/view/BattleEffectLengths.h"

// The battle's rules on the round-start effect's length as the battle screen gives it.
namespace {
using Battle::BattleRunner;

class SpecialTakeOverTest : public BattleFixture {};

// Seed 53's fight: the left's special starts in the tick its two-hit beat finished. The special's
// first hit is the combo's third, and the left's wait stands restarted while the special begins.
TEST_F(SpecialTakeOverTest, ASpecialAfterABeatFinishedInItsTickCarriesThatBeatsComboAndRestartsTheWait) {
  BattleRunner::Spec spec;
  spec.left.dragons = Dragons("random:53");
  spec.right.dragons = Dragons("random:1053");
  spec.seed = 53;
  spec.trace = true;
  spec.roundStartEffectSeconds = Battle::BattleEffectLengths::PlaySeconds(MasterEnum::Effect::BattleRoundStart);
  constexpr int64_t kSpecialTick = 3534;
  float waitAtSpecial = -1.f;
  float restartedWait = -2.f;
  const BattleRunner::Result r = BattleRunner::Run(spec, [&](const Battle::BattleCtrl& b) {
    if (b.tickCount() != kSpecialTick) return;
    const Battle::DragonCtrl& left = b.GetDragonCtrl(Battle::BattleCtrl::IndexLeft);
    waitAtSpecial = left.waitTime().remain();
    Battle::DragonCtrl::WaitTime full;
    full.Reset(left);
    restartedWait = full.remain();
  });
  // The fight's own lines: what it shows and plays is left out.
  std::vector<std::string> fight;
  std::copy_if(r.trace.begin(), r.trace.end(), std::back_inserter(fight),
               [](const std::string& line) { return line.find(" event ") == std::string::npos; });
  const auto at = std::find(fight.begin(), fight.end(), "3456 L beat 2 0");
  ASSERT_NE(at, fight.end());
  const std::vector<std::string> expected = {"3456 L beat 2 0", "3477 R damage 35 1", "3513 R damage 41 2",
                                             "3534 L special 171 0", "3668 R damage 29 3"};
  ASSERT_LE(expected.size(), static_cast<size_t>(fight.end() - at));
  EXPECT_EQ(std::vector<std::string>(at, at + static_cast<std::ptrdiff_t>(expected.size())), expected);
  EXPECT_FLOAT_EQ(waitAtSpecial, restartedWait);
  EXPECT_GT(restartedWait, 0.f);
}
}  // namespace
