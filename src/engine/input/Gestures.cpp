/*
 * Turns the per-frame touches of Input into finger events. State keeps one record per pressed
 * finger between frames, holding its start position and age. DispatchFrame ages the records, then
 * adds, updates or removes them by touch phase and invokes the handlers. A release raises up
 * first, then at most one of tap and swipe.
 */
#include "engine/input/Gestures.h"

#include <vector>

#include "engine/core/ProcessStatic.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace eng {
namespace {

struct State {
  State() { fingers.reserve(4); }
  Gestures::FingerEvent down, up, tap, swipe;
  std::vector<TouchFinger> fingers;
};
ProcessStatic<State>& Service() {
  static ProcessStatic<State> state;
  return state;
}

TouchFinger* Find(std::vector<TouchFinger>& v, int32_t id) {
  for (auto& f : v) {
    if (f.index == id) return &f;
  }
  return nullptr;
}

}  // namespace

Gestures::FingerEvent& Gestures::OnFingerDown() {
  return Service()->down;
}
Gestures::FingerEvent& Gestures::OnFingerUp() {
  return Service()->up;
}
Gestures::FingerEvent& Gestures::OnFingerTap() {
  return Service()->tap;
}
Gestures::FingerEvent& Gestures::OnFingerSwipe() {
  return Service()->swipe;
}

void Gestures::DispatchFrame() {
  State& s = *Service();
  float dt = Time::unscaledDeltaTime();
  // Ageing comes before the touches are read, so a finger that begins this frame starts at age 0.
  for (auto& f : s.fingers) f.age += dt;
  // Converts screen pixels to reference pixels: at height 2160 the scale is 2, so a 30 pixel move
  // counts as 15 and is still a tap.
  float scale = static_cast<float>(Screen::height()) / 1080.f;
  int32_t n = Input::touchCount();
  for (int32_t i = 0; i < n; ++i) {
    const Touch& t = Input::GetTouch(i);
    TouchFinger* f = Find(s.fingers, t.fingerId);
    switch (t.phase) {
      case TouchPhase::Began: {
        TouchFinger nf;
        nf.index = t.fingerId;
        nf.screenPosition = nf.startScreenPosition = nf.lastScreenPosition = t.position;
        s.fingers.push_back(nf);
        // Handlers receive a local copy, which does not depend on the vector's storage staying in
        // place.
        TouchFinger copy = nf;
        s.down.Invoke(copy);
        break;
      }
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (f) {
          f->lastScreenPosition = f->screenPosition;
          f->screenPosition = t.position;
        }
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled: {
        if (!f) break;
        TouchFinger done = *f;
        // The record is removed before the handlers run, so the finger is no longer tracked when
        // up, tap or swipe is raised.
        std::erase_if(s.fingers, [&](const TouchFinger& x) { return x.index == done.index; });
        done.lastScreenPosition = done.screenPosition;
        done.screenPosition = t.position;
        done.swipeScreenDelta = done.screenPosition - done.startScreenPosition;
        s.up.Invoke(done);
        // A cancelled touch raises up but no gesture. The time limit covers swipes as well as
        // taps, and exactly 0.5 s still passes.
        if (t.phase == TouchPhase::Canceled || done.age > kTapSeconds) break;
        float moved = done.swipeScreenDelta.magnitude() / scale;
        // A move from 20 up to but not including 50 reference pixels is neither tap nor swipe.
        if (moved < kTapThreshold) {
          s.tap.Invoke(done);
        } else if (moved >= kSwipeThreshold) {
          s.swipe.Invoke(done);
        }
        break;
      }
    }
  }
}

Vector3 TouchFinger::GetWorldPosition(float distance, const Camera* camera) const {
  if (!camera) camera = Camera::main();
  const Vector3 screen{screenPosition.x, screenPosition.y, distance};
  return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

}  // namespace eng
