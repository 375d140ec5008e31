#pragma once
// The battle's camera: a special zooms in on the fight and looks between the two dragons, then the
// camera goes back to its start; a critical hit shakes it. The start size and place are the camera's
// when the view is made; a battle fights the same without it.
#include <array>
#include <cstdint>

#include "battle/IBattleView.h"
#include "engine/anim/Tween.h"
#include "engine/math/Vector3.h"

namespace eng {
class Camera;
class Transform;
}  // namespace eng

namespace Battle {

class BattleCameraView final : public IBattleView {
 public:
  // Finds the dragons under the node that holds "SpriteRoot".
  explicit BattleCameraView(eng::Transform* sceneRoot);
  ~BattleCameraView();
  BattleCameraView(const BattleCameraView&) = delete;
  BattleCameraView& operator=(const BattleCameraView&) = delete;

  void OnBattleEvent(BattleCtrl& battle, const BattleEvent& event) override;

  float initialOrthographicSize() const { return _initialSize; }

 private:
  void Zoom(float size, float duration);
  void Shake();

  std::array<eng::Transform*, 2> _dragons{};
  eng::Camera* _camera = nullptr;
  float _initialSize = 0.f;
  eng::Tween _zoom;
  eng::Tween _shake;
  eng::Vector3 _shakeOffset{};
  uint32_t _shakeDraw = 0x2545F491u;
};

}  // namespace Battle
