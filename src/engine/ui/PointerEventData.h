/*
 * Defines the data passed along one press and the one-method interfaces through which widgets
 * receive it. A widget inherits just the interfaces it wants, and the event system finds them by
 * dynamic_cast on a node's components.
 */
#pragma once
// The pointer events of the canvas UI and the handler interfaces widgets implement.
#include <cstdint>

#include "engine/math/Vector2.h"

namespace eng {

class GameObject;

struct PointerEventData {
  enum class InputButton : int32_t { Left = 0, Right = 1, Middle = 2 };

  int32_t pointerId = 0;
  Vector2 position;
  Vector2 pressPosition;
  // Movement since the previous position, not since the press.
  Vector2 delta;
  InputButton button = InputButton::Left;
  bool dragging = false;
  // Set at the press and cleared once a drag starts, so that releasing a drag is no click.
  bool eligibleForClick = false;
  GameObject* pointerPress = nullptr;  // receives up and click
  GameObject* pointerDrag = nullptr;   // receives the drag events
};

class IPointerDownHandler {
 public:
  virtual void OnPointerDown(PointerEventData& e) = 0;

 protected:
  // Protected and non-virtual, as in the interfaces below: a component cannot be deleted through a
  // handler pointer.
  ~IPointerDownHandler() = default;
};
class IPointerUpHandler {
 public:
  virtual void OnPointerUp(PointerEventData& e) = 0;

 protected:
  ~IPointerUpHandler() = default;
};
class IPointerClickHandler {
 public:
  virtual void OnPointerClick(PointerEventData& e) = 0;

 protected:
  ~IPointerClickHandler() = default;
};
class IBeginDragHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& e) = 0;

 protected:
  ~IBeginDragHandler() = default;
};
class IDragHandler {
 public:
  virtual void OnDrag(PointerEventData& e) = 0;

 protected:
  ~IDragHandler() = default;
};
class IEndDragHandler {
 public:
  virtual void OnEndDrag(PointerEventData& e) = 0;

 protected:
  ~IEndDragHandler() = default;
};
class ISubmitHandler {
 public:
  virtual void OnSubmit() = 0;

 protected:
  ~ISubmitHandler() = default;
};

}  // namespace eng
