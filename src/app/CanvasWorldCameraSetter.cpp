/*
 * Switches the canvas on the same object to camera space at creation; without a canvas nothing
 * happens, and without a SystemObject the canvas keeps the camera it had.
 */
#include "app/CanvasWorldCameraSetter.h"

#include "app/OrthoCameraSizer.h"
#include "app/SystemObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

void CanvasWorldCameraSetter::OnCreated() {
  auto* canvas = GetComponent<eng::Canvas>();
  if (!canvas) return;
  canvas->renderMode = eng::RenderMode::ScreenSpaceCamera;
  if (OrthoCameraSizer::IsUnderHeightRatio()) {
    if (auto* scaler = GetComponent<eng::CanvasScaler>()) scaler->matchWidthOrHeight = 1.f;
  }
  if (SystemObject* system = SystemObject::instance()) canvas->worldCamera.reset(system->uiCamera());
}
