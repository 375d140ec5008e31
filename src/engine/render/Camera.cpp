/*
 * Keeps a shared list of enabled cameras, converts points between screen and world, and renders
 * the cameras once per render phase. OnEnable and OnDisable maintain the list, and enabling also
 * hooks RenderAll into the current engine. RenderAll sorts a copy by depth and calls Render on
 * each camera still enabled, which runs the hooks of the components on its object.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace eng {
namespace {
struct State {
  State() {
    enabled.reserve(8);
    order.reserve(8);
  }
  std::vector<Camera*> enabled;
  std::vector<Camera*> order;  // render order of this frame, reused
  // The engine RenderAll was last hooked into, so that further cameras don't add the hook again
  // and render everything twice.
  Engine* hookedEngine = nullptr;
};
ProcessStatic<State>& Cameras() {
  static ProcessStatic<State> state;
  return state;
}
}  // namespace

int32_t Camera::pixelWidth() const {
  return targetTexture ? targetTexture->width : Screen::width();
}
int32_t Camera::pixelHeight() const {
  return targetTexture ? targetTexture->height : Screen::height();
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector3 p = transform()->position();
  const float w = static_cast<float>(pixelWidth());
  const float h = static_cast<float>(pixelHeight());
  // One factor serves both axes, so the visible width follows from the aspect ratio. With size 5
  // and height 1080 a pixel is 10 / 1080 units, and the screen's centre maps to the camera's x and
  // y.
  const float unitsPerPixel = 2.f * orthographicSize / h;
  return {p.x + (screen.x - w / 2.f) * unitsPerPixel, p.y + (screen.y - h / 2.f) * unitsPerPixel, p.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 p = transform()->position();
  const float w = static_cast<float>(pixelWidth());
  const float h = static_cast<float>(pixelHeight());
  // A size of zero or less gives factor 0, which puts every point at the centre instead of
  // dividing by zero.
  const float pixelsPerUnit = orthographicSize > 0.f ? h / (2.f * orthographicSize) : 0.f;
  return {(world.x - p.x) * pixelsPerUnit + w / 2.f, (world.y - p.y) * pixelsPerUnit + h / 2.f, world.z - p.z};
}

Camera* Camera::main() {
  for (Camera* c : Cameras()->enabled) {
    if (c->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
  return Cameras()->enabled;
}

void Camera::OnEnable() {
  State& s = *Cameras();
  if (Engine* e = Engine::current(); e && s.hookedEngine != e) {
    s.hookedEngine = e;
    e->AddPhaseHook(FramePhase::Render, &Camera::RenderAll);
  }
  s.enabled.push_back(this);
}

void Camera::OnDisable() {
  std::erase(Cameras()->enabled, this);
}

void Camera::RenderAll() {
  State& s = *Cameras();
  // By depth, ties in enabling order. An insertion sort: a few cameras, and std::stable_sort would
  // take a buffer from the heap every frame.
  s.order.clear();
  for (Camera* c : s.enabled) {
    // Steps back only past strictly greater depths, so equal ones keep their order: depths 1, 0, 1
    // come out as 0, first 1, second 1.
    auto at = s.order.end();
    while (at != s.order.begin() && (*(at - 1))->depth > c->depth) --at;
    s.order.insert(at, c);
  }
  for (size_t i = 0; i < s.order.size(); ++i) {
    // A hook may disable a later camera; it then does not render this frame.
    Camera* c = s.order[i];
    if (std::find(s.enabled.begin(), s.enabled.end(), c) != s.enabled.end()) c->Render();
  }
}

void Camera::Render() {
  GameObject* go = gameObject();
  // The count is read again on each step because a hook may change the component list.
  for (size_t i = 0; i < go->componentCount(); ++i) {
    if (auto* h = dynamic_cast<CameraRenderHooks*>(go->GetComponentAt(i))) h->OnPreRender();
  }
  // Counted between the two hook rounds: OnPreRender still sees the old count, OnPostRender the
  // new one.
  ++renderCount_;
  for (size_t i = 0; i < go->componentCount(); ++i) {
    if (auto* h = dynamic_cast<CameraRenderHooks*>(go->GetComponentAt(i))) h->OnPostRender();
  }
}

void Camera::Fields(FieldVisitor& f) {
  f("orthographicSize", orthographicSize);
  f("depth", depth);
  f("cullingMask", cullingMask);
  f("backgroundColor", backgroundColor);
}

}  // namespace eng
