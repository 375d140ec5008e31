#pragma once
// An orthographic scene camera: it looks along +z from its position and shows `orthographicSize`
// world units above and below its centre. Screen points are pixels from the bottom-left corner of
// the screen (or of the target texture while one is set); a screen point's z is the distance from
// the camera. The render phase calls the camera hooks of its object's components, in depth order.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace eng {

class RenderTexture;

// Components on a camera's object that run around its render.
class CameraRenderHooks {
 public:
  virtual void OnPreRender() {}
  virtual void OnPostRender() {}

 protected:
  ~CameraRenderHooks() = default;
};

class Camera : public Behaviour {
  ENG_COMPONENT(Camera)

 public:
  float orthographicSize = 5.f;
  float depth = 0.f;
  int32_t cullingMask = -1;  // every layer
  Color backgroundColor = Color::black();
  RenderTexture* targetTexture = nullptr;

  int32_t pixelWidth() const;
  int32_t pixelHeight() const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // Whether the camera draws objects of that layer.
  bool Culls(int32_t layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }

  // The first enabled camera tagged "MainCamera", in the order cameras were enabled; none without one.
  static Camera* main();
  static const std::vector<Camera*>& allCameras();
  // Frames this camera has rendered.
  int64_t renderCount() const { return renderCount_; }

  void Fields(FieldVisitor& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void RenderAll();
  void Render();

  int64_t renderCount_ = 0;
};

}  // namespace eng
