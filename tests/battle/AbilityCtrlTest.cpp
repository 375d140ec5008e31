/*
 * Runs a table of short duel checks on what dragon abilities change: damage, recast, healing,
 * status effects, the random draws they cost and the banners they show. For each row both dragons
 * enter again with the row's abilities, the enemy first, and then the row's check acts on the left
 * dragon as owner and the right one as foe. Banners are collected for the left dragon only and are
 * read after the action that raises them. The same two dragons serve every row, so their status
 * effects are removed at the end of each.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/BattleCtrl.h"
#include "foundation/BattleRandom.h"
#include "masterdata/Ability.h"
#include "masterdata/Special.h"
#include "masterdata/StatusEffect.h"
#include "masterdata/StatusEffectKind.h"

namespace {
using Battle::AbilityCtrl;
using Battle::DragonCtrl;
using Id = MasterEnum::StatusEffect;
using Kind = MasterEnum::StatusEffectKind;

// The banners one dragon shows, as the battle's views hear them.
class BannerLog final : public Battle::IBattleView {
 public:
  // Dragons are told apart by address, since both sides of the duel report to the same view.
  void OnAbilityShown(const DragonCtrl& dragon, const MasterData::Ability& ability) override {
    if (&dragon == of) shown.push_back(static_cast<int>(ability.id()));
  }
  // Not owned. While it is null no dragon matches and nothing is recorded.
  const DragonCtrl* of = nullptr;
  std::vector<int> shown;
};

class AbilityCtrlTest : public DuelFixture {
 protected:
  // The fighter enters again with these abilities (ids of the sample table).
  static void Learn(DragonCtrl& dragon, const std::vector<int>& ids, BannerLog* log = nullptr) {
    // Works on a copy, so the data the dragon currently uses is not changed while it is being
    // replaced.
    auto data = std::make_shared<DragonData>(dragon.dragonData());
    for (size_t i = 0; i < data->abilities.size(); ++i) {
      // Each slot gets a new object instead of being written in place, which leaves slot objects
      // reachable from the old data alone.
      auto slot = std::make_shared<DragonData::AbilityData>();
      // Slots past the end of ids get 0, meaning no ability, so nothing is left over from the
      // previous row. Ids beyond the number of slots are ignored.
      slot->__ID = static_cast<int16_t>(i < ids.size() ? ids[i] : 0);
      data->abilities[i] = slot;
    }
    // The log is attached before the dragon enters, so banners raised by the entry itself can be
    // heard too.
    if (log != nullptr) {
      log->of = &dragon;
      dragon.battle().AddView(log);
    }
    dragon.ResetDragon(data);
  }
  // An ability that fires only queues its banner, and ProcessingDisplay hands it to the views.
  // Clearing first means the result holds just what was queued since the last call, so it can be
  // used on every try of a loop.
  static std::vector<int> Shown(DragonCtrl& dragon, BannerLog& log) {
    log.shown.clear();
    dragon.abilityCtrl().ProcessingDisplay();
    return log.shown;
  }
  // The row must exist in the loaded table, because the result of Select is dereferenced directly.
  // The same holds for the two lookups below.
  static const MasterData::StatusEffectKind& KindRow(Kind kind) { return *MasterData::StatusEffectKind::Select(kind); }
  static const MasterData::StatusEffect& EffectRow(Id id) { return *MasterData::StatusEffect::Select(id); }
  static const MasterData::Special& SpecialRow(int id) {
    return *MasterData::Special::Select(static_cast<MasterEnum::Special>(id));
  }
  // Calls `check` until it has taken effect once and missed once; every call draws once, and a call
  // that takes effect `extraOnHit` more times.
  static void BothOutcomes(const std::function<bool()>& check, int extraOnHit = 0) {
    bool hit = false;
    bool miss = false;
    // The limit of 64 tries turns a chance that always or never fires into a failed expectation
    // instead of an endless loop.
    for (int i = 0; i < 64 && !(hit && miss); ++i) {
      const int64_t draws = Battle::BattleRandom::drawCount();
      const bool fired = check();
      (fired ? hit : miss) = true;
      // The count is exact, so a check passed in here must not cause any other draw. With
      // extraOnHit at 1, a miss costs one draw and a hit two.
      EXPECT_EQ(Battle::BattleRandom::drawCount(), draws + 1 + (fired ? extraOnHit : 0));
    }
    EXPECT_TRUE(hit && miss);
  }
};

// One row of the table. The ids in mine go to the left dragon and those in enemy to the right one,
// and name labels any failure. The fixture is passed to check so that it can call BothOutcomes.
struct Case {
  const char* name;
  std::vector<int> mine;
  std::vector<int> enemy;
  std::function<void(AbilityCtrlTest&, DragonCtrl& me, DragonCtrl& foe, BannerLog& log)> check;
};

TEST_F(AbilityCtrlTest, EveryCheckOfTheTable) {
  const std::vector<Case> cases = {
      {"critical boost on entry",
       {231, 11},
       {},
       [](auto&, DragonCtrl& me, DragonCtrl&, BannerLog& log) {
         me.abilityCtrl().DisplayOnBattleStart();
         EXPECT_FLOAT_EQ(me.status().multipleParam()._CRI, 1.5f);
         EXPECT_EQ(AbilityCtrlTest::Shown(me, log), (std::vector<int>{231, 11}));  // module order
       }},
      {"boost extension: only boosts of its status, every module counted",
       {71, 71, 81},
       {},
       [](auto&, DragonCtrl& me, DragonCtrl&, BannerLog& log) {
         AbilityCtrl& a = me.abilityCtrl();
         // Both copies of 71 count towards the 10 seconds, and each shows its own banner. Module
         // 81 adds nothing to this status.
         EXPECT_FLOAT_EQ(a.CheckStatusEffectExtend(KindRow(Kind::BstPOW)), 10.f);
         EXPECT_EQ(AbilityCtrlTest::Shown(me, log), (std::vector<int>{71, 71}));
         // RedPOW concerns the same status but lowers it, so the extension leaves it alone.
         EXPECT_FLOAT_EQ(a.CheckStatusEffectExtend(KindRow(Kind::RedPOW)), 0.f);
         EXPECT_FLOAT_EQ(a.CheckStatusEffectExtend(KindRow(Kind::BstSPD)), 0.f);
         me.status().AddStatusEffect(Id::BstPOW_1);
         // The same 10 seconds must also arrive when a boost is really added, not only when the
         // ability is asked directly.
         EXPECT_FLOAT_EQ(me.status().GetEffectRemainTime(Kind::BstPOW), EffectRow(Id::BstPOW_1).duration() + 10.f);
       }},
      {"good effect duration: shortened and lengthened cancel",
       {881, 921},
       {},
       [](auto&, DragonCtrl& me, DragonCtrl&, BannerLog& log) {
         // On its own 881 turns 10 into 8, as the next row shows, so 921 has to give back exactly
         // those 2. Both banners appear although the duration ends up unchanged.
         EXPECT_FLOAT_EQ(me.abilityCtrl().CheckGoodStatusEffectDurationModify(10.f), 10.f);
         EXPECT_EQ(AbilityCtrlTest::Shown(me, log), (std::vector<int>{881, 921}));
       }},
      {"good effect duration: the steadfast one shortens",
       {881},
       {},
       [](auto&, DragonCtrl& me, DragonCtrl&, BannerLog&) {
         // 10 * 0.8 = 8. The lines after it check that a boost really added to the dragon is
         // shortened by the same factor.
         EXPECT_FLOAT_EQ(me.abilityCtrl().CheckGoodStatusEffectDurationModify(10.f), 8.f);
         me.status().AddStatusEffect(Id::BstPOW_1);
         EXPECT_FLOAT_EQ(me.status().GetEffectRemainTime(Kind::BstPOW), EffectRow(Id::BstPOW_1).duration() * 0.8f);
         // and it is immune to clearing, without a draw
         const int64_t draws = Battle::BattleRandom::drawCount();
         me.status().AddStatusEffect(Id::ClearBuff);
         EXPECT_TRUE(me.status().IsEnabledEffect(Kind::BstPOW));
         EXPECT_EQ(Battle::BattleRandom::drawCount(), draws);
       }},
      {"high tension at a round break",
       {121},
       {},
       [](auto& t, DragonCtrl& me, DragonCtrl&, BannerLog& log) {
         t.BothOutcomes([&] {
           // Removed at the start of each try, so that finding the boost afterwards proves this
           // very call fired.
           me.status().RemoveStatusEffect(Kind::BstPOW);
           me.abilityCtrl().CheckHightension();
           const bool fired = me.status().IsEnabledEffect(Kind::BstPOW);
           EXPECT_EQ(AbilityCtrlTest::Shown(me, log).size(), fired ? 1u : 0u);
           return fired;
         });
       }},
      {"adrenaline below its HP rate, once",
       {131},
       {},
       [](auto&, DragonCtrl& me, DragonCtrl&, BannerLog& log) {
         AbilityCtrl& a = me.abilityCtrl();
         // The limit is exclusive: exactly 0.3 does nothing and 0.29 fires.
         a.CheckAdrenaline(0.3f);
         EXPECT_FALSE(me.status().IsEnabledEffect(Kind::BstPOW));
         a.CheckAdrenaline(0.29f);
         EXPECT_EQ(me.status().GetEffectLevel(Kind::BstPOW), 1);
         // A second call further below the limit must neither raise the level nor queue another
         // banner.
         a.CheckAdrenaline(0.1f);
         EXPECT_EQ(me.status().GetEffectLevel(Kind::BstPOW), 1);
         EXPECT_EQ(AbilityCtrlTest::Shown(me, log), (std::vector<int>{131}));
       }},
      {"adrenaline fires from damage",
       {131},
       {},
       [](auto&, DragonCtrl& me, DragonCtrl&, BannerLog&) {
         const float max = me.status().MaxHP();
         // From 50 % the first hit leaves about 40 % and the second about 25 %, so only the second
         // one crosses the 0.3 limit.
         me.status().HP(max * 0.5f);
         me.Damage(static_cast<int32_t>(max * 0.1f), 1);
         EXPECT_FALSE(me.status().IsEnabledEffect(Kind::BstPOW));
         me.Damage(static_cast<int32_t>(max * 0.15f), 1);
         EXPECT_TRUE(me.status().IsEnabledEffect(Kind::BstPOW));
       }},
      {"heal, round-break heal and drain amounts",
       {191, 221, 241},
       {},
       [](auto&, DragonCtrl& me, DragonCtrl&, BannerLog& log) {
         AbilityCtrl& a = me.abilityCtrl();
         EXPECT_EQ(a.CheckBoostHeal(), 20);
         EXPECT_FLOAT_EQ(a.CheckBoostRoundBreakHeal(), 0.05f);
         EXPECT_FLOAT_EQ(a.CheckHPDrain(), 0.05f);
         EXPECT_EQ(AbilityCtrlTest::Shown(me, log), (std::vector<int>{191, 221, 241}));
         me.status().HP(10.f);
         // 10 + 5 + the boost of 20 gives 35. The direct heal that follows adds just its 5 and
         // reaches 40.
         me.Heal(5, false);
         EXPECT_FLOAT_EQ(me.status().HP(), 35.f);
         me.Heal(5, true);  // a direct heal is not boosted
         EXPECT_FLOAT_EQ(me.status().HP(), 40.f);
       }},
      {"recast scale: both reductions and the enemy's pressure",
       {251, 811},
       {411},
       [](auto&, DragonCtrl& me, DragonCtrl&, BannerLog& log) {
         // The recast time is worked out when the round starts, so this call has to come before
         // the work is read. The owner's two reductions and the enemy's 411 together leave 95 % of
         // the master value.
         me.specialCtrl().OnRoundStart();
         const float master = me.specialCtrl().work(0).special()->recastTime();
         EXPECT_FLOAT_EQ(me.specialCtrl().work(0).recastTime(), master * 0.95f);
         EXPECT_EQ(AbilityCtrlTest::Shown(me, log), (std::vector<int>{251, 811}));
       }},
      {"no-recast chance",
       {261},
       {},
       [](auto& t, DragonCtrl& me, DragonCtrl&, BannerLog& log) {
         t.BothOutcomes([&] {
           // The answer of the call is compared with its banner on each try, so the two cannot
           // drift apart.
           const bool free = me.abilityCtrl().CheckNoTimeRecast();
           EXPECT_EQ(AbilityCtrlTest::Shown(me, log).size(), free ? 1u : 0u);
           return free;
         });
       }},
      {"last stand once per dragon",
       {271},
       {},
       [](auto&, DragonCtrl& me, DragonCtrl&, BannerLog& log) {
         me.Damage(9999, 1);
         EXPECT_FLOAT_EQ(me.status().HP(), 1.f);
         EXPECT_EQ(me.status().GetEffectLevel(Kind::Invinsible), 1);
         EXPECT_EQ(AbilityCtrlTest::Shown(me, log), (std::vector<int>{271}));
         // The first hit left the dragon invincible, which would hide the second one. With that
         // removed, HP falls to 0 because the ability has already been spent.
         me.status().RemoveStatusEffect(Kind::Invinsible);
         me.Damage(9999, 1);
         EXPECT_FLOAT_EQ(me.status().HP(), 0.f);
       }},
      {"status-lowering blows: one draw per module, no banner",
       {361, 371, 381, 391},
       {},
       [](auto&, DragonCtrl& me, DragonCtrl& foe, BannerLog& log) {
         // Each blow is a matter of chance, so the call is repeated often enough for all four
         // effects to land at least once.
         for (int i = 0; i < 30; ++i) {
           const int64_t draws = Battle::BattleRandom::drawCount();
           me.abilityCtrl().CheckReduceEnemyStatusAttacks();
           EXPECT_GE(Battle::BattleRandom::drawCount(), draws + 4);  // the foe's adds draw nothing more
         }
         for (Kind k : {Kind::RedPOW, Kind::RedHIT, Kind::RedDEF, Kind::RedAVO}) {
           EXPECT_TRUE(foe.status().IsEnabledEffect(k)) << static_cast<int>(k);
         }
         // None of the four modules lowers SPD, so this effect must stay absent.
         EXPECT_FALSE(foe.status().IsEnabledEffect(Kind::RedSPD));
         EXPECT_TRUE(AbilityCtrlTest::Shown(me, log).empty());
       }},
      {"resisting by the effect's kind",
       {281, 351, 871},
       {},
       [](auto& t, DragonCtrl& me, DragonCtrl&, BannerLog& log) {
         // Each of the three effects is covered by just one of the modules: every call costs a
         // single draw and shows at most one banner.
         for (Id id : {Id::RedPOW_1, Id::Seal, Id::Sleep_1}) {
           t.BothOutcomes([&] {
             const bool resisted = me.abilityCtrl().CheckResistStatusEffect(EffectRow(id));
             EXPECT_EQ(AbilityCtrlTest::Shown(me, log).size(), resisted ? 1u : 0u);
             return resisted;
           });
         }
         const int64_t draws = Battle::BattleRandom::drawCount();
         // Effects that no learned module covers are let through without drawing, which keeps the
         // random sequence unchanged for everything after them.
         EXPECT_FALSE(me.abilityCtrl().CheckResistStatusEffect(EffectRow(Id::RedHIT_1)));
         EXPECT_FALSE(me.abilityCtrl().CheckResistStatusEffect(EffectRow(Id::ClearBuff)));
         EXPECT_EQ(Battle::BattleRandom::drawCount(), draws);
       }},
      {"extra special damage: element breath plus every breath boost",
       {141, 211, 841},
       {341, 861},
       [](auto&, DragonCtrl& me, DragonCtrl& foe, BannerLog& log) {
         // Special 121 gets 100 and 211 only 50, so half of the first amount depends on the
         // breath's element and the rest goes to both. Special 111 is no breath and gets nothing.
         EXPECT_FLOAT_EQ(me.abilityCtrl().CheckAdditionalSpecialAttackDamage(SpecialRow(121)), 100.f);
         EXPECT_EQ(AbilityCtrlTest::Shown(me, log), (std::vector<int>{141, 211, 841}));
         EXPECT_FLOAT_EQ(me.abilityCtrl().CheckAdditionalSpecialAttackDamage(SpecialRow(211)), 50.f);
         EXPECT_FLOAT_EQ(me.abilityCtrl().CheckAdditionalSpecialAttackDamage(SpecialRow(111)), 0.f);
         // The foe's guards are matched by kind in the same way: 121 loses 30 and 311 nothing.
         EXPECT_FLOAT_EQ(foe.abilityCtrl().CheckReduceSpecialAttackDamage(SpecialRow(121)), 30.f);
         EXPECT_FLOAT_EQ(foe.abilityCtrl().CheckReduceSpecialAttackDamage(SpecialRow(311)), 0.f);
       }},
      {"fang, beam and thunder boosts and the fang guard",
       {201, 831, 931, 941},
       {331, 851},
       [](auto&, DragonCtrl& me, DragonCtrl& foe, BannerLog&) {
         // All four boosts are learned at once, so one that leaked into another kind of special
         // would raise these sums.
         EXPECT_FLOAT_EQ(me.abilityCtrl().CheckAdditionalSpecialAttackDamage(SpecialRow(111)), 50.f);
         EXPECT_FLOAT_EQ(me.abilityCtrl().CheckAdditionalSpecialAttackDamage(SpecialRow(311)), 30.f);
         EXPECT_FLOAT_EQ(me.abilityCtrl().CheckAdditionalSpecialAttackDamage(SpecialRow(511)), 30.f);
         EXPECT_FLOAT_EQ(foe.abilityCtrl().CheckReduceSpecialAttackDamage(SpecialRow(171)), 30.f);
       }},
      {"clearing a boost on a critical hit, a banner only when one went",
       {891},
       {},
       [](auto& t, DragonCtrl& me, DragonCtrl& foe, BannerLog& log) {
         // Leaves BstPOW as the only boost that can be drawn for removal. With another one
         // present, a successful clear might take that instead and look like a miss.
         foe.status().RemoveAllStatusEffect();
         t.BothOutcomes(
             [&] {
               // Put back before every try, since a successful clear has just removed it.
               foe.status().AddStatusEffect(Id::BstPOW_1);
               me.abilityCtrl().CheckClearBuffAttack(foe);
               const bool cleared = !foe.status().IsEnabledEffect(Kind::BstPOW);
               EXPECT_EQ(AbilityCtrlTest::Shown(me, log).size(), cleared ? 1u : 0u);
               return cleared;
             },
             1);  // the effect to remove is drawn too
       }},
      {"shaking off an ailment when guarding",
       {901},
       {},
       [](auto& t, DragonCtrl& me, DragonCtrl&, BannerLog& log) {
         t.BothOutcomes(
             [&] {
               me.status().AddStatusEffect(Id::RedPOW_1);
               // The mirror of the row above: the owner passes itself, and an ailment is cleared
               // instead of a boost.
               me.abilityCtrl().CheckClearDebuffAvoid(me);
               const bool cleared = !me.status().IsEnabledEffect(Kind::RedPOW);
               EXPECT_EQ(AbilityCtrlTest::Shown(me, log).size(), cleared ? 1u : 0u);
               return cleared;
             },
             1);  // the effect to remove is drawn too
       }},
      {"critical damage boost without a banner",
       {911},
       {},
       [](auto&, DragonCtrl& me, DragonCtrl&, BannerLog& log) {
         // The result is the damage to add, not the new total: 20 % of 100 is 20.
         EXPECT_FLOAT_EQ(me.abilityCtrl().CheckBoostCriticalDamage(100.f), 20.f);
         EXPECT_TRUE(AbilityCtrlTest::Shown(me, log).empty());
       }},
      {"no abilities: neutral values and no draws",
       {},
       {},
       [](auto&, DragonCtrl& me, DragonCtrl& foe, BannerLog& log) {
         AbilityCtrl& a = me.abilityCtrl();
         // Taken once before all the calls, so a single draw by any of them fails the comparison
         // at the end.
         const int64_t draws = Battle::BattleRandom::drawCount();
         EXPECT_FALSE(a.CheckLastStand());
         EXPECT_FALSE(a.CheckNoTimeRecast());
         EXPECT_FALSE(a.CheckResistStatusEffect(EffectRow(Id::Seal)));
         EXPECT_EQ(a.CheckBoostHeal(), 0);
         EXPECT_FLOAT_EQ(a.CheckReduceRecastTime(), 0.f);
         // For a duration the neutral answer is the input itself, while the additive checks above
         // answer 0.
         EXPECT_FLOAT_EQ(a.CheckGoodStatusEffectDurationModify(7.f), 7.f);
         a.CheckHightension();
         a.CheckReduceEnemyStatusAttacks();
         a.CheckClearBuffAttack(foe);
         EXPECT_EQ(Battle::BattleRandom::drawCount(), draws);
         EXPECT_TRUE(AbilityCtrlTest::Shown(me, log).empty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BannerLog log;
    // The foe is taught without a log, so its banners never mix with those of the left dragon.
    Learn(right(), c.enemy);
    Learn(left(), c.mine, &log);
    c.check(*this, left(), right(), log);
    // Effects on either side would otherwise reach the next row, where they could change durations
    // or be the ones drawn for removal.
    left().status().RemoveAllStatusEffect();
    right().status().RemoveAllStatusEffect();
  }
}

}  // namespace
