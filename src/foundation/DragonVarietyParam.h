#pragma once
// Presentation offsets of one dragon race, from "Data/DragonVarietyParam/drg_<race in 4 digits>".
// A field the asset lacks keeps the default below.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/MasterEnum/DragonRace.h"

#define DRAGON_VARIETY_PARAM_FIELDS(F)                                 \
  F(eng::Vector2, farewellFlyawayOffset, (eng::Vector2{0, 0}))         \
  F(eng::Vector2, battleResultOffset, (eng::Vector2{0, 0}))            \
  F(eng::Vector3, battleResultShadowOffset, (eng::Vector3{0, 0, 0}))   \
  F(float, battleResultShadowScale, 1.0f)                              \
  F(eng::Vector2, battleResultPlayerOffset, (eng::Vector2{175, 21}))   \
  F(eng::Vector3, battleBodyOffset, (eng::Vector3{0, 0, 0}))           \
  F(eng::Vector3, battleShadowOffset, (eng::Vector3{0, 0, 0}))         \
  F(float, battleShadowScale, 1.0f)                                    \
  F(eng::Vector3, battleDeathLightBallOffset, (eng::Vector3{0, 0, 0})) \
  F(eng::Vector3, battleMouthOffset, (eng::Vector3{0, 100, 0}))        \
  F(eng::Vector2, advResultOffset, (eng::Vector2{0, 0}))               \
  F(eng::Vector2, sleepEffectOffset, (eng::Vector2{0, 120}))           \
  F(eng::Vector3, gardenBodyOffset, (eng::Vector3{0, 100, 0}))         \
  F(eng::Vector3, advBodyOffset, (eng::Vector3{0, 50, 0}))             \
  F(eng::Color, blurColor, (eng::Color{0.5f, 0.5f, 1, 1}))             \
  F(eng::Vector3, minionPosOffset, (eng::Vector3{0, 0, 0}))            \
  F(eng::Vector3, carbunclePosOffset, (eng::Vector3{0, 0, 0}))

class DragonVarietyParam {
 public:
#define DRAGON_VARIETY_PARAM_FIELD(type, name, init) type name = init;
  DRAGON_VARIETY_PARAM_FIELDS(DRAGON_VARIETY_PARAM_FIELD)
#undef DRAGON_VARIETY_PARAM_FIELD

  eng::Vector3 sleepEffectOffset3D() const {
    return {sleepEffectOffset.x, sleepEffectOffset.y, 0};
  }

  // The record of a race, loaded on first use and kept; none when the race has no asset (the store is
  // not asked again).
  static const DragonVarietyParam* GetOrLoad(MasterEnum::DragonRace race);
};
