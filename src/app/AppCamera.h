#pragma once
// The scene camera: on Android it renders into a target of three quarters of the screen in each
// direction, copied to the screen after each render; late in every frame it eases toward a followed
// node, a fixed point, or its base position.
#include <cstdint>
#include <memory>

#include "engine/core/ComponentType.h"
#include "engine/core/Flags.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "foundation/SingletoneBehaviour.h"

namespace eng {
class Transform;
}

class AppCamera : public SingletoneBehaviour<AppCamera>, public eng::CameraRenderHooks {
  ENG_COMPONENT(AppCamera)

 public:
  enum class FollowAxis : int32_t { X = 1, Y = 2, Z = 4, XY = 3, XZ = 5, YZ = 6, XYZ = 7 };

  static eng::Camera* cam();

  void SetBasePosition(eng::Vector3 position);
  // A node (none ends following: back to the base position when one is set) or a fixed point.
  void Follow(eng::Transform* target, float moveRate);
  void Follow(eng::Vector3 point, float moveRate);
  FollowAxis followAxis() const { return _followAxis; }
  void followAxis(FollowAxis axis) { _followAxis = axis; }

  eng::Camera* camera() const { return _cam; }
  eng::RenderTexture* renderTexture() const { return _renderTexture.get(); }
  eng::Transform* followTarget() const;

  void OnPreRender() override;
  void OnPostRender() override;

 protected:
  void OnCreated() override;
  void LateUpdate() override;

 private:
  eng::Camera* _cam = nullptr;
  bool _enableBasePosition = false;
  eng::Vector3 _basePosition{};
  eng::Ref<eng::Transform> _followTarget;
  eng::Vector3 _followFixTarget{};
  bool _followToFixPos = false;
  float _followMoveRate = 0.2f;
  FollowAxis _followAxis = FollowAxis::X;
  std::unique_ptr<eng::RenderTexture> _renderTexture;
};

ENG_FLAGS(AppCamera::FollowAxis)
