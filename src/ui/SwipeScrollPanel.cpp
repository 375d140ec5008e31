/*
 * Listens to the global swipe gesture while enabled and raises its own events when the swipe began
 * over this panel and no dialog is open.
 */
#include "ui/SwipeScrollPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "foundation/SoundEffectPlayer.h"
#include "ui/DialogWindow.h"

void SwipeScrollPanel::OnCreated() {
  _rawImage = GetComponent<eng::RawImage>();
  // A clear colour hides the image but leaves it there to be hit by raycasts.
  if (_rawImage != nullptr) _rawImage->color(eng::Color::clear());
}

void SwipeScrollPanel::OnEnable() {
  eng::Gestures::OnFingerSwipe().Add(Handler());
}

void SwipeScrollPanel::OnDisable() {
  eng::Gestures::OnFingerSwipe().Remove(Handler());
}

void SwipeScrollPanel::OnFingerSwipe(const eng::TouchFinger& finger) {
  const std::vector<eng::RaycastResult> hits = eng::EventSystem::RaycastAll(finger.startScreenPosition);
  if (hits.empty() || DialogWindow::isOpen()) return;
  bool onPanel = false;
  // The panel may be anywhere in the hit list, so elements lying above it don't block the swipe.
  for (const eng::RaycastResult& hit : hits) onPanel = onPanel || hit.gameObject == gameObject();
  if (!onPanel) return;
  SoundEffectPlayer::Play(MasterEnum::SoundEffect::PageNext);
  OnDetectSwipe.Invoke(finger);
  // The general event has already fired; a delta of exactly 0 in x raises neither side event.
  if (finger.swipeScreenDelta.x < 0.f) {
    OnDetectSwipeLeft.Invoke(finger);
  } else if (finger.swipeScreenDelta.x > 0.f) {
    OnDetectSwipeRight.Invoke(finger);
  }
}
