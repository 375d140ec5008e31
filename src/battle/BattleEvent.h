#pragma once
// What the battle's course and its actions show and play: music, sounds, effects, poses, the death light,
// the round display, the special's screen, the camera. Views hear it through their channel; nothing they do feeds back
// into the fight.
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
    SpecialName,     // the special window shows the name of the special `id`
    DragonBlur,      // side's dragon, id: its Blur
    Camera,          // id: a CameraMove; LookAt: the point `value` of the way from side's dragon to the other
    CameraShake,     // a critical hit shakes the camera
    CriticalFlash,   // the full-screen image in the critical colour, up in 0.05 s, back to 0 over `value` s
    SpecialEffect,   // the effect of the special `id` at `place` of `side`; value 1: its per-hit effect
    SwayBack,        // side's dragon steps back and returns over `value` seconds
  };
  // The ids of DragonBlur and Camera.
  enum class Blur : int32_t { None = 0, Radial = 1, Velocity = 2 };
  enum class CameraMove : int32_t { Reset = 0, ZoomIn = 1, LookAt = 2 };
  // Hit: the body moved by a small random offset, drawn by the view.
  enum class Place : int32_t { Origin = 0, Foot = 1, DeathLight = 2, Rod = 3, Body = 4, Mouth = 5, Hit = 6 };

  Kind kind = Kind::Sound;
  int32_t id = 0;
  Side side = Side::Left;
  Place place = Place::Origin;
  float value = 0.f;
};

}  // namespace Battle
