#pragma once
// What the battle's course shows and plays: music, sounds, effects, poses, the death light, the
// round display. Views hear it through their channel; nothing they do feeds back into the fight.
#include <cstdint>

#include "battle/Side.h"

namespace Battle {

struct BattleEvent {
  enum class Kind : int32_t {
    Music,           // id: BGM (None stops it), value: fade seconds
    ReservedMusic,   // id: the BGM that follows the current one
    Sound,           // id: SoundEffect
    Effect,          // id: Effect at `place` (of `side`); value 1 when it runs on the unscaled clock
    StopEffect,      // id: Effect, stopped and cleared
    FadeIn,          // the scene's fade-in starts
    Referee,         // id: the referee's AnimationName
    BreederPose,     // side, id: AnimationName
    DragonShown,     // side, value: 1 shown, 0 hidden
    DeathLightFade,  // side: tint to (5, 5, 5, 0) and the shadow out over `value` seconds
    DeathLightEnd,   // side: tint and shadow back to opaque white
    ScreenFlash,     // white, alpha 1 to 0 over `value` seconds
    RoundDisplay,    // a round starts: the round text or the team cursors
    MemberDefeated,  // side, id: the member's index (its icon's gray cover)
    LoserCollider,   // side: the losing dragon gets its collider for the thrown rod
    ScreenDim,       // the black full-screen image fades to alpha `value` over 0.25 s
    SpecialWindow,   // value 1 shown, 0 hidden; id: the rod whose name it shows, 0 the rod burst's title
    PreloadDragon,   // id: the race whose sprite data the set-up loads
    PreloadEffect,   // id: the index of the path in the battle's preloaded effects
  };
  enum class Place : int32_t { Origin = 0, Foot = 1, DeathLight = 2, Rod = 3, Body = 4 };

  Kind kind = Kind::Sound;
  int32_t id = 0;
  Side side = Side::Left;
  Place place = Place::Origin;
  float value = 0.f;
};

}  // namespace Battle
