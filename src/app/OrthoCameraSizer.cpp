/*
 * Scales an orthographic camera's size from the screen's height-to-width ratio. OnCreated runs
 * UpdateCameraSize once, and it must be called again after a screen size change.
 */
#include "app/OrthoCameraSizer.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/sys/Format.h"

bool OrthoCameraSizer::IsUnderHeightRatio() {
  return ReferenceHeightRatio > static_cast<float>(eng::Screen::height()) / static_cast<float>(eng::Screen::width());
}

void OrthoCameraSizer::UpdateCameraSize() {
  if (!_camera) _camera = GetComponent<eng::Camera>();
  if (!_camera) return;
  // A screen of exactly 16:9 fails the strict comparison and takes the scaled path below.
  if (IsUnderHeightRatio()) {
    _camera->orthographicSize = _baseCameraSize;
    return;
  }
  const float w = static_cast<float>(eng::Screen::width());
  const float h = static_cast<float>(eng::Screen::height());
  const float screenRatio = h / w;
  const float baseRatio = _baseAspectRatio.y / _baseAspectRatio.x;
  // With a 16:9 base and a 1024x768 screen, 0.75 / 0.5625 gives about 1.33, so a base size of 3
  // becomes 4.
  const float q = screenRatio / baseRatio;
  eng::Log::Info(eng::sys::Format("UpdateCameraSize: {0}, {1}, {2}, {3}, {4}", eng::Screen::width(),
                                  eng::Screen::height(), screenRatio, baseRatio, q));
  _camera->orthographicSize = q * _baseCameraSize;
}

void OrthoCameraSizer::Fields(eng::FieldVisitor& f) {
  f("_baseAspectRatio", _baseAspectRatio);
  f("_baseCameraSize", _baseCameraSize);
}
