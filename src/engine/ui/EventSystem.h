#pragma once
// The one input event system of the canvas UI. Its enabled flag is the UI input switch: while it is
// off no pointer event reaches a widget and a press in progress ends without a click.
// Dispatch runs in the input phase of each frame, for the first touch only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

class Graphic;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  int32_t sortingOrder = 0;
  int32_t depth = 0;  // draw order within the sorting order
};

class InputField;

class EventSystem : public Behaviour {
  ENG_COMPONENT(EventSystem)

 public:
  // The enabled event system of an active object, or none.
  static EventSystem* current();

  // Hits at a screen point, topmost first: active, enabled graphics that take hits, on enabled canvases,
  // on a layer of the mask, not under a group that blocks no hits, inside their rectangle and every
  // clipping rectangle above them.
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition, int32_t layerMask = -1);
  // The handler a pointer event goes to: the nearest node from `go` up with an enabled component of
  // that interface.
  template <class Handler>
  static Handler* FindHandler(GameObject* go);

  // The pointer drag threshold in pixels.
  static constexpr float kDragThreshold = 10.f;

  const PointerEventData* pointer() const { return pressed_ ? &pointer_ : nullptr; }
  InputField* focusedInputField() const;
  // The input phase: pointer events of this frame's first touch, text for the focused field.
  static void DispatchFrame();
  void SetFocusedInputField(InputField* field);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRemoved() override;

 private:
  void Process();
  void Press(Vector2 position);
  void Move(Vector2 position);
  void Release(Vector2 position, bool canceled);
  void EndPress();
  // Ends the press's drag and forgets the press.
  void FinishPress();

  PointerEventData pointer_;
  Ref<GameObject> press_;
  Ref<GameObject> drag_;
  bool pressed_ = false;
  int32_t fingerId_ = -1;
  Ref<InputField> focused_;
};

}  // namespace eng
