/*
 * Turns the battle's camera events into movement of the app's shared camera. The constructor
 * records the camera's size and base position, and later zooms are worked out from that size, so
 * the view has to be made while the camera is at rest. Zoom and shake each own one tween, killed
 * before a new one starts, while panning is handed to the app camera's follow. Without a camera,
 * events are ignored.
 */
#include "battle/view/BattleCameraView.h"

#include "app/AppCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/Layout.h"
#include "foundation/VarietyParam.h"

namespace Battle {
namespace {
// The special's zoom is given for a camera of this size.
constexpr float kZoomReferenceSize = 377.f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 30.f;
}  // namespace

// The members stay at their defaults when there is no camera; the dragons are looked up first
// either way.
BattleCameraView::BattleCameraView(eng::Transform* sceneRoot) {
  _dragons = {Layout::Find(sceneRoot, "SpriteRoot/Dragon/PlayerDragon"),
              Layout::Find(sceneRoot, "SpriteRoot/Dragon/EnemyDragon")};
  AppCamera* app = AppCamera::instance();
  _camera = app != nullptr ? app->camera() : nullptr;
  if (_camera == nullptr) return;
  _initialSize = _camera->orthographicSize;
  app->SetBasePosition(app->transform()->position());
}

// The shake's callback holds this view and the zoom's holds the camera, so neither tween may
// outlive the view.
BattleCameraView::~BattleCameraView() {
  _zoom.Kill();
  _shake.Kill();
}

void BattleCameraView::Zoom(float size, float duration) {
  _zoom.Kill();
  eng::Camera* camera = _camera;
  _zoom = eng::Tween::To([camera] { return camera->orthographicSize; },
                         [camera](float s) { camera->orthographicSize = s; }, size, duration);
}

void BattleCameraView::Shake() {
  _shake.Kill();
  eng::Transform* t = _camera->transform();
  // A shake cut short leaves its last offset in the position; taking it out first keeps repeated
  // shakes from drifting the camera.
  t->position(t->position() - _shakeOffset);
  _shakeOffset = {};
  // Forty jolts in random directions, fading out.
  _shake = eng::Tween::Value(1.f, 0.f, kShakeSeconds, [this, t](float strength) {
    _shakeDraw = _shakeDraw * 1664525u + 1013904223u;
    // The draw's upper 16 bits become a number from -1 up to but not including 1: 49152 gives
    // 0.75, then 0.5, so 15 units at full strength.
    const float dx = (static_cast<float>(_shakeDraw >> 16) / 65536.f * 2.f - 1.f) * kShakeStrength * strength;
    _shakeDraw = _shakeDraw * 1664525u + 1013904223u;
    const float dy = (static_cast<float>(_shakeDraw >> 16) / 65536.f * 2.f - 1.f) * kShakeStrength * strength;
    const eng::Vector3 offset{dx, dy, 0.f};
    // Swaps the last offset for the new one instead of setting a fixed place, so a follow can move
    // the camera meanwhile. At strength 0 the offset is gone.
    t->position(t->position() - _shakeOffset + offset);
    _shakeOffset = offset;
  });
}

void BattleCameraView::OnBattleEvent(BattleCtrl& /*battle*/, const BattleEvent& event) {
  if (_camera == nullptr) return;
  const VarietyParam& vp = VarietyParam::instance();
  AppCamera* app = AppCamera::instance();
  if (event.kind == BattleEvent::Kind::CameraShake) {
    Shake();
    return;
  }
  if (event.kind != BattleEvent::Kind::Camera || app == nullptr) return;
  switch (static_cast<BattleEvent::CameraMove>(event.id)) {
    case BattleEvent::CameraMove::ZoomIn:
      // The parameter is scaled to the real start size: 188.5 would halve it, whatever that size
      // is.
      Zoom(vp.BattleCameraZoomOrthoGraphicSize / kZoomReferenceSize * _initialSize, vp.BattleCameraZoomInDuration);
      break;
    case BattleEvent::CameraMove::LookAt: {
      const auto side = static_cast<size_t>(event.side) & 1;
      if (_dragons[side] == nullptr || _dragons[side ^ 1] == nullptr) return;
      const eng::Vector3 from = _dragons[side]->position();
      const eng::Vector3 to = _dragons[side ^ 1]->position();
      // The value is the share of the way to the other dragon: 0 looks at the event's own side,
      // 0.5 at the midpoint.
      app->Follow(from + (to - from) * event.value, vp.BattleCameraZoomInPosMoveRate);
      break;
    }
    case BattleEvent::CameraMove::Reset:
      Zoom(_initialSize, vp.BattleCameraZoomOutDuration);
      app->Follow(static_cast<eng::Transform*>(nullptr), vp.BattleCameraZoomOutPosMoveRate);
      break;
  }
}

}  // namespace Battle
