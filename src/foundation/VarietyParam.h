/*
 * Declares a record whose fields come from one macro list, expanded twice: here into data members
 * with their defaults, and in VarietyParam.cpp into one read by name per field. A line added to
 * the list therefore becomes both a member and a key the asset may set, with no second place to
 * keep in step. Callers reach the loaded values through instance(), which hands out a const
 * reference to a shared record. The static functions that return settings stand apart from this
 * path: they neither need the record nor cause it to load.
 */
#pragma once
// The tuning record: every number designers tune, read at the moment of use through instance().
// The asset "Data/VarietyParam" supplies the values in use; a field it lacks keeps the default below.
// The cipher keys, the match-server hosts and its basic-authentication user and password are
// settings, read from Settings and never logged.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "foundation/FoodConsumeLimit.h"
#include "foundation/Server.h"

// Type, name and the value a new record starts with, in declared order.
#define VARIETY_PARAM_FIELDS(F)                                                                                 \
  F(float, DefaultScreenFadeDuration, 0.3f)                                                                     \
  F(float, MessageTextDuration, 0.01f)                                                                          \
  F(float, ScrollArrowAnimationDist, 15.0f)                                                                     \
  F(float, ScrollArrowAnimationDuration, 0.3f)                                                                  \
  F(float, BreederLevelUpSEDelay, 0.3f)                                                                         \
  F(std::vector<std::string>, RareLevelTextColorCodes, {})                                                      \
  F(std::vector<std::string>, RareLevelTexts, {})                                                               \
  F(eng::Color, GoodStatusColor, (eng::Color{1, 1, 1, 1}))                                                      \
  F(eng::Color, NotGoodStatusColor, (eng::Color{1, 1, 1, 1}))                                                   \
  F(float, BgmFadeoutDurationChangeScene, 1.0f)                                                                 \
  F(float, BgmFadeoutDurationChangeToBattleScene, 1.0f)                                                         \
  F(float, DelayTimeAtChangeToBattleScene, 1.25f)                                                               \
  F(float, BgmResumeFadeinDuration, 0.25f)                                                                      \
  F(float, RoundTimeLimit, 60.0f)                                                                               \
  F(float, AttackWaitTime, 3.0f)                                                                                \
  F(float, CriticalRate, 0.03f)                                                                                 \
  F(float, CriticalDamageRate, 3.0f)                                                                            \
  F(eng::Color, CriticalFlashColor, (eng::Color{1, 1, 1, 1}))                                                   \
  F(float, AvoidRate, 0.01f)                                                                                    \
  F(float, AttackAdjustRate, 0.25f)                                                                             \
  F(float, LowAttackDamageRate, 0.6f)                                                                           \
  F(float, HighAttackDamageRate, 0.8f)                                                                          \
  F(float, RengekiAttackDamageRate, 0.6f)                                                                       \
  F(float, RandomDamageRateMin, 0.9f)                                                                           \
  F(float, RandomDamageRateMax, 1.1f)                                                                           \
  F(int32_t, MultiBeatHitCountMax, 5)                                                                           \
  F(float, DamageUIDisplayTime, 0.75f)                                                                          \
  F(std::vector<float>, DamageUIScaleArray, (std::vector<float>{1.0f, 1.0f, 1.0f, 1.25f, 1.4f, 1.6f, 1.8f}))    \
  F(float, RegenTimespan, 1.0f)                                                                                 \
  F(float, HPGuageBlinkStartThreshold, 0.2f)                                                                    \
  F(float, HPGuageAnimDuration, 0.5f)                                                                           \
  F(float, BattleTodomeTimeScale, 0.3f)                                                                         \
  F(float, BattleTodomeTime, 1.0f)                                                                              \
  F(float, BattleOpeningWaitTime, 0.5f)                                                                         \
  F(float, BattleEndingWaitTime, 0.5f)                                                                          \
  F(float, BattleRoundBreakHPHealRate, 0.5f)                                                                    \
  F(float, BattleDeadMotionWaitTime, 1.5f)                                                                      \
  F(float, BattleDragonAppearDelayMin, 0.5f)                                                                    \
  F(float, BattleDragonAppearDelayMax, 1.5f)                                                                    \
  F(float, BattleClearBGMPlayDelay, 0.7f)                                                                       \
  F(float, BattleClearEffectPlayDelay, 0.7f)                                                                    \
  F(float, BattleSpecialButtonBlinkTime1, 0.5f)                                                                 \
  F(float, BattleSpecialButtonBlinkTime2, 0.4f)                                                                 \
  F(float, BattleSpecialButtonBlinkTime3, 1.3f)                                                                 \
  F(float, BattleDeathLightBallParam1, 1.0f)                                                                    \
  F(float, BattleDeathLightBallParam2, 3.0f)                                                                    \
  F(float, BattleDeathLightBallParam3, 0.5f)                                                                    \
  F(float, BattleDeathLightBallParam4, 3.0f)                                                                    \
  F(float, BattleSpecialStartDelay, 0.5f)                                                                       \
  F(float, BattleCameraZoomOrthoGraphicSize, 300.0f)                                                            \
  F(float, BattleCameraLookAtPos, 0.6f)                                                                         \
  F(float, BattleCameraZoomInDuration, 0.5f)                                                                    \
  F(float, BattleCameraZoomOutDuration, 0.5f)                                                                   \
  F(float, BattleCameraZoomInPosMoveRate, 0.2f)                                                                 \
  F(float, BattleCameraZoomOutPosMoveRate, 0.2f)                                                                \
  F(float, BattleHitCountFadeInTime, 0.25f)                                                                     \
  F(float, BattleHitCountSlideInLength, 35.0f)                                                                  \
  F(float, BattleHitCountDisplayTime, 1.0f)                                                                     \
  F(float, BattleHitCountContinuesTime, 1.0f)                                                                   \
  F(float, BattleHitEffectRandomRange, 60.0f)                                                                   \
  F(float, AbilityAppearAnimationDuration, 0.5f)                                                                \
  F(float, AbilityDisappearAnimationDuration, 0.5f)                                                             \
  F(float, AbilityDisplayDuration, 3.0f)                                                                        \
  F(std::vector<float>, BattleGameSpeedArray, (std::vector<float>{1.0f, 2.0f, 3.0f}))                           \
  F(std::vector<float>, BattleHitCountDamgeCoefs, (std::vector<float>{1.0f, 1.05f, 1.15f, 1.25f, 1.4f}))        \
  F(float, StatusEffectIconFadeInDuration, 0.5f)                                                                \
  F(float, StatusEffectIconFadeOutDuration, 0.5f)                                                               \
  F(float, StatusEffectTextDelay, 0.1f)                                                                         \
  F(float, StatusEffectTextFadeInDuration, 0.5f)                                                                \
  F(float, StatusEffectTextDisplayDuration, 0.5f)                                                               \
  F(float, StatusEffectTextFadeOutDuration, 0.5f)                                                               \
  F(eng::Color, PositiveStatusEffectTextColor, (eng::Color{1, 1, 1, 1}))                                        \
  F(eng::Color, PositiveStatusEffectTextOutlineColor, (eng::Color{1, 1, 1, 1}))                                 \
  F(eng::Color, NegativeStatusEffectTextColor, (eng::Color{1, 1, 1, 1}))                                        \
  F(eng::Color, NegativeStatusEffectTextOutlineColor, (eng::Color{1, 1, 1, 1}))                                 \
  F(float, StatusEffectIconBlinkRemainTime, 10.0f)                                                              \
  F(int32_t, BreederSkillGuageMax, 100)                                                                         \
  F(eng::AnimationCurve, BreederSkillRate_Attack, {})                                                           \
  F(eng::AnimationCurve, BreederSkillRate_Damage, {})                                                           \
  F(float, BreederSkillStartDelay, 0.5f)                                                                        \
  F(float, BreederSkillStartDelay2, 0.2f)                                                                       \
  F(float, BreederSkillStartDelay3, 0.4f)                                                                       \
  F(float, BreederBalloonDisplayDuration, 2.0f)                                                                 \
  F(float, BreederBalloonShakeStrength, 5.0f)                                                                   \
  F(int32_t, BreederBalloonShakeVibrato, 15)                                                                    \
  F(float, LoserRodThrowGravity, 15.0f)                                                                         \
  F(eng::Vector2, LoserRodThrowAngle, (eng::Vector2{0, 1}))                                                     \
  F(float, LoserRodThrowForce, 500.0f)                                                                          \
  F(float, LoserRodThrowAnglurVelocity, 500.0f)                                                                 \
  F(float, RodBurstEnabledBasicTimeSeconds, 10.0f)                                                              \
  F(float, RodBurstEffectRate, 2.0f)                                                                            \
  F(float, RodBurstIconBlinkRemainTime, 5.0f)                                                                   \
  F(std::vector<int32_t>, FarewellGoodsMaxNumEachRank, (std::vector<int32_t>{0, 2, 3, 5, 7, 9}))                \
  F(std::vector<float>, FarewellAdMovieRewardRate, (std::vector<float>{0.0f, 1.0f, 2.0f, 3.0f, 6.0f, 10.0f}))   \
  F(std::vector<int32_t>, FarewellIncreaseTurnEachRank, (std::vector<int32_t>{0, 0, 0, 1, 2, 5}))               \
  F(std::vector<int32_t>, FarewellBreederExpEachRank, (std::vector<int32_t>{200, 300, 400, 500, 600, 700}))     \
  F(eng::AnimationCurve, FarewellBoxBoundCurve, {})                                                             \
  F(std::vector<float>, ADVPresentLotteryRateTable, (std::vector<float>{0.05f, 0.1f, 0.15f, 0.2f, 0.4f, 0.8f})) \
  F(int32_t, ADVClickBooster1Effect, 1)                                                                         \
  F(int32_t, ADVClickBooster2Effect, 3)                                                                         \
  F(int32_t, ADVFastTimeSpendnerEffect, 2)                                                                      \
  F(int32_t, ADVAutoTap1DurationMinutes, 60)                                                                    \
  F(int32_t, ADVAutoTap2DurationMinutes, 180)                                                                   \
  F(int32_t, ADVAutoTapTapPerSec, 5)                                                                            \
  F(float, ADVBalloonFalloutSpeed, 50.0f)                                                                       \
  F(float, ADVBalloonFlyAwaySpeed, 50.0f)                                                                       \
  F(float, ADVBalloonFalloutDistMin, 300.0f)                                                                    \
  F(float, ADVBalloonFalloutDistMax, 500.0f)                                                                    \
  F(float, ADVBalloonFloatRange, 100.0f)                                                                        \
  F(float, ADVBalloonTapRadiusN, 80.0f)                                                                         \
  F(float, ADVBalloonTapRadiusR, 120.0f)                                                                        \
  F(float, ADVBalloonMoneyTextDuration, 3.0f)                                                                   \
  F(int32_t, ADVSkipMoneyForMinute, 100)                                                                        \
  F(float, ADVWind2EffectStartTPS, 2.0f)                                                                        \
  F(float, ADVWind2EffectStopTPS, 1.0f)                                                                         \
  F(float, ADVBreederExpCoef, 5.0f)                                                                             \
  F(float, ADVBreederExpCoefRare1, 10.0f)                                                                       \
  F(float, ADVCaveStatusGrowCoef, 0.5f)                                                                         \
  F(eng::Color, ADVCaveEnemySilhouetteColor, (eng::Color{0, 0, 0, 1}))                                          \
  F(int32_t, MapShareLimitNum, 5)                                                                               \
  F(float, MapEffectAmountText1, 1.8f)                                                                          \
  F(float, MapEffectAmountText2, 1.2f)                                                                          \
  F(float, MapEffectAmountText3, 0.8f)                                                                          \
  F(float, MapEffectAmountText4, 0.5f)                                                                          \
  F(eng::Color, MapEffectAmountColor1, (eng::Color{1, 1, 1, 1}))                                                \
  F(eng::Color, MapEffectAmountColor2, (eng::Color{1, 1, 1, 1}))                                                \
  F(eng::Color, MapEffectAmountColor3, (eng::Color{1, 1, 1, 1}))                                                \
  F(eng::Color, MapEffectAmountColor4, (eng::Color{1, 1, 1, 1}))                                                \
  F(eng::Color, MapEffectAmountColor5, (eng::Color{1, 1, 1, 1}))                                                \
  F(float, MapDoubleLearningRate, 0.5f)                                                                         \
  F(float, MapCaveMorshmydeathContractItemRate, 0.5f)                                                           \
  F(float, UiOpenAnimationDuration, 0.5f)                                                                       \
  F(float, UIOpenSlidePixel, 100.0f)                                                                            \
  F(eng::AnimationCurve, WindowOpenPunchCurve, {})                                                              \
  F(float, BattleResultDragonPoseDuration, 2.0f)                                                                \
  F(int32_t, BattleResultBattlePointWin, 100)                                                                   \
  F(int32_t, BattleResultBattlePointLose, 5)                                                                    \
  F(std::vector<Garden::FoodConsumeLimit>, FoodConsumeLimits, {})                                               \
  F(eng::AnimationCurve, BlinkCurvePresetListItemCursor, {})                                                    \
  F(eng::AnimationCurve, BlinkCurvePresetExclamation, {})                                                       \
  F(int32_t, TimeTreasureBoxWaitTimeMinutes, 1)                                                                 \
  F(int32_t, TimeTreasureBoxPresntGold, 10000)                                                                  \
  F(int32_t, GrowEventHighDrugRate, 50)                                                                         \
  F(std::vector<int32_t>, GrowEventNormalDrugGoodEffectRates, (std::vector<int32_t>{0, 33, 33, 33}))            \
  F(std::vector<int32_t>, GrowEventNormalDrugBadEffectRates, (std::vector<int32_t>{33, 33, 33}))                \
  F(std::vector<int32_t>, GrowEventHighDrugGoodEffectRates, (std::vector<int32_t>{0, 0, 0, 0, 100}))            \
  F(std::vector<int32_t>, GrowEventHighDrugBadEffectRates, (std::vector<int32_t>{100}))                         \
  F(int32_t, DailyBattleCountLimit, 3)                                                                          \
  F(int32_t, DailyBattleRetryFee, 10000)                                                                        \
  F(std::vector<int32_t>, DailyBattleWinDP, (std::vector<int32_t>{5, 10, 15, 20, 30, 40, 60, 100}))             \
  F(int32_t, DivoGiveDP, 10)                                                                                    \
  F(int32_t, AlbumFavoLimitNum, 10)                                                                             \
  F(std::vector<int32_t>, TreasureFavoredStatusRiseValues, (std::vector<int32_t>{5, 1, 1, 1, 1, 1}))            \
  F(std::vector<int32_t>, TreasureGiftedGoodStatusRiseValues, (std::vector<int32_t>{10, 2, 2, 2, 2, 2}))        \
  F(std::vector<int32_t>, TreasureBlessedStatusRiseValues, (std::vector<int32_t>{20, 3, 4, 4, 4, 4}))           \
  F(int32_t, TreasureMaxPossessNum, 100)                                                                        \
  F(int32_t, TreasureLotFee, 10000)                                                                             \
  F(int32_t, GachaConsumeBP, 0)

// The implicit constructor gives a record of defaults only, because ReadAsset is private and is
// called from instance() alone. Code that creates its own VarietyParam therefore does not see the
// asset's values. The fields are public and writable in such an object, but read-only through
// instance(). Bind the result of instance() to a const reference: a copy duplicates the vectors
// and strings it holds. The asset is read once, when the record is created, so an asset changed
// later has no effect on a record that already exists.
class VarietyParam {
 public:
// Turns F(float, CriticalRate, 0.03f) into "float CriticalRate = 0.03f;". The same name, turned
// into a string, is the key looked up in the asset, so renaming a field also renames its key; an
// asset still using the old key is then ignored without a warning and the default applies. Macro
// arguments split at commas that are not inside parentheses, and braces do not protect them. That
// is why (eng::Color{1, 1, 1, 1}) is wrapped in parentheses while a bare {} is not. A type with a
// comma between template arguments would need an alias first.
#define VARIETY_PARAM_FIELD(type, name, init) type name = init;
  // A field of a new type also needs a Read overload that ReadField can find, or VarietyParam.cpp
  // will not compile. Lists from the asset replace the default as a whole and their length is not
  // checked: FarewellGoodsMaxNumEachRank starts with six entries, but an asset giving three leaves
  // three, so index 5 is then out of range. Take bounds from size(), not from the defaults. Fields
  // load independently, so values that belong together must be changed together: setting only
  // RandomDamageRateMin to 1.2 leaves RandomDamageRateMax at 1.1, below it.
  VARIETY_PARAM_FIELDS(VARIETY_PARAM_FIELD)
#undef VARIETY_PARAM_FIELD

  // Loaded on first use; a missing asset leaves the defaults (logged once).
  static const VarietyParam& instance();

  // Looks the value up in Settings on each call and returns it as the caller's own string; nothing
  // is kept in the record. The setting's name is a literal in VarietyParam.cpp, not derived from
  // the function as field keys are, so renaming this function does not change which setting is
  // read. Keep it out of the field list: a line there would make it a public member filled from
  // the tuning asset.
  static std::string SaveDataCryptoKey();
  // A separate setting from SaveDataCryptoKey. Neither lookup falls back to the other, so changing
  // one key leaves the other as it was, and code that needs both must ask for both.
  static std::string BackupDataCryptoKey();
  // Parses the setting anew on each call, so keep the result rather than calling this in a loop.
  // Hosts come back in the order of the setting, and duplicates are kept. An entry needs a string
  // "name" and a string "baseUrl"; the address itself is not checked. For example, a list holding
  // a complete entry A, an entry B without "baseUrl" and the number 7 yields just A, with no
  // warning for the other two. A setting that does not parse, or is not a list, is logged and
  // yields no hosts, so check for an empty result before taking the first one.
  static std::vector<Network::Server::Host> PvPServerHosts();
  // One half of a pair with PvPApiBasicAuthPassword. Each half is its own setting and is looked up
  // separately, so one can be configured without the other and nothing here checks that they
  // match. The value is returned plain; joining it to the password and encoding it for a request
  // is left to the caller. In basic authentication the first colon ends the user name, so the name
  // itself must not contain one.
  static std::string PvPApiBasicAuthUser();
  // Returned as plain text and by value, so the caller holds its own copy. The warnings logged in
  // VarietyParam.cpp name a field, a file or a setting but do not include the value; callers must
  // keep to the same rule and leave this string out of messages. Unlike the user name, a
  // basic-authentication password may contain colons.
  static std::string PvPApiBasicAuthPassword();

 private:
  // Reads the fields the asset holds; a field of the wrong type is logged and keeps its value.
  void ReadAsset(const std::string& path);
};
