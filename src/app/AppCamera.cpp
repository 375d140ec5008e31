/*
 * Drives the game camera in two separate parts of a frame. LateUpdate picks one goal, a fixed
 * point before a followed node and either before the base position, and closes part of the
 * distance to it. The two render hooks lend the camera an off-screen texture for the length of its
 * render. That texture is made once, in OnCreated, from the screen size at that moment.
 */
#include "app/AppCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/sys/Format.h"

eng::Camera* AppCamera::cam() {
  AppCamera* self = instance();
  return self ? self->_cam : nullptr;
}

void AppCamera::OnCreated() {
  SingletoneBehaviour::OnCreated();
  _cam = GetComponent<eng::Camera>();
  int32_t w = eng::Screen::width();
  int32_t h = eng::Screen::height();
  eng::Log::Info(eng::sys::Format("AppCamera Screen.w:{0}, Screen.h:{1}", w, h));
  if (eng::Application::platform() == "Android") {
    // Three quarters each way: the scene is drawn at 9/16 of the pixels.
    w = static_cast<int32_t>(std::floor(0.75f * static_cast<float>(w)));
    // A 1920 by 1080 screen gives a texture of 1440 by 810; floor drops any fraction.
    h = static_cast<int32_t>(std::floor(0.75f * static_cast<float>(h)));
  }
  eng::Log::Info(eng::sys::Format("AppCamera New Screen.w:{0}, Screen.h:{1}", w, h));
  _renderTexture = std::make_unique<eng::RenderTexture>(w, h, 24);
}

void AppCamera::OnPreRender() {
  if (_cam) _cam->targetTexture = _renderTexture.get();
}

void AppCamera::OnPostRender() {
  if (_cam) _cam->targetTexture = nullptr;
  eng::Graphics::Blit(_renderTexture.get(), nullptr);
}

void AppCamera::SetBasePosition(eng::Vector3 position) {
  _basePosition = position;
  _enableBasePosition = true;
}

void AppCamera::Follow(eng::Transform* target, float moveRate) {
  _followTarget.reset(target);
  _followToFixPos = false;
  _followMoveRate = moveRate;
}

void AppCamera::Follow(eng::Vector3 point, float moveRate) {
  _followTarget.reset();
  _followFixTarget = point;
  _followToFixPos = true;
  _followMoveRate = moveRate;
}

eng::Transform* AppCamera::followTarget() const {
  return _followTarget.get();
}

void AppCamera::LateUpdate() {
  eng::Transform* t = transform();
  // The rate is the share of the gap closed per call: at 0.2 a gap of 100 shrinks to 80, then 64.
  // The clamp keeps a rate above 1 from overshooting the goal.
  const float r = std::clamp(_followMoveRate, 0.f, 1.f);
  eng::Vector3 p = t->position();
  eng::Transform* target = _followTarget.get();
  if (_followToFixPos || target) {
    const eng::Vector3 goal = _followToFixPos ? _followFixTarget : target->position();
    // Axes outside the mask keep their value; the easing to the base position below ignores the
    // mask.
    if ((_followAxis & FollowAxis::X) == FollowAxis::X) p.x += (goal.x - p.x) * r;
    if ((_followAxis & FollowAxis::Y) == FollowAxis::Y) p.y += (goal.y - p.y) * r;
    if ((_followAxis & FollowAxis::Z) == FollowAxis::Z) p.z += (goal.z - p.z) * r;
  } else if (_enableBasePosition) {
    p = p + (_basePosition - p) * r;
  } else {
    return;
  }
  t->position(p);
}
