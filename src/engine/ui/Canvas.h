#pragma once
// The root of a tree of canvas widgets. A root canvas covers the screen: its rectangle is the screen
// size divided by its scale factor, centred on the screen, so world coordinates below it are pixels.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {

class Camera;

enum class RenderMode : int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
  ENG_COMPONENT(Canvas)

 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int32_t sortingOrder = 0;
  // The camera of a camera-space canvas.
  Ref<Camera> worldCamera;
  bool overrideSorting = false;

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // Root and override-sorting canvases sort by their own order, nested ones by their parent's.
  int32_t effectiveSortingOrder() const;
  float scaleFactor() const;

  // Places every enabled root canvas over the screen (at once: screen size or scaler changes).
  static void UpdateLayouts();
  // The enabled canvases of active objects, in the order they were enabled.
  static const std::vector<Canvas*>& enabledCanvases();

  void Fields(FieldVisitor& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LayoutRoot();
};

}  // namespace eng
