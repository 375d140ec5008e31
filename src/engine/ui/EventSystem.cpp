/*
 * Turns each frame's touches and typed text into calls on widget handlers. DispatchFrame hands the
 * frame to the first enabled system, whose Process feeds the focused field and then passes one
 * touch to Press, Move or Release. Press raycasts the canvases, walks up from the topmost hit to
 * choose the targets and keeps them in press_ and drag_, from which the later steps reload
 * pointer_. Release and EndPress both finish in FinishPress, which clears the press state.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatic.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

struct State {
  std::vector<EventSystem*> enabled;
};
ProcessStatic<State>& Systems() {
  static ProcessStatic<State> state;
  return state;
}

template <class Handler>
Handler* HandlerOn(GameObject* go) {
  for (size_t i = 0; i < go->componentCount(); ++i) {
    Component* c = go->GetComponentAt(i);
    auto* h = dynamic_cast<Handler*>(c);
    if (!h) continue;
    // The enabled test applies to Behaviours only; a handler that is some other kind of component
    // is taken as it is.
    if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
    return h;
  }
  return nullptr;
}

template <class Handler>
GameObject* HandlerNode(GameObject* go) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    if (HandlerOn<Handler>(t->gameObject())) return t->gameObject();
  }
  return nullptr;
}

struct Raycaster {
  Vector2 point;
  int32_t mask;
  std::vector<RaycastResult>& out;
  int32_t depth = 0;

  // Visits a node before its children and siblings in child order, so a larger depth means drawn
  // later. Returning early drops the whole subtree, nested canvases included; `continue` in the
  // graphics loop drops just that graphic and still visits the children.
  void Walk(Transform* t, int32_t sorting) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    for (Canvas* c : go->GetComponents<Canvas>()) {
      if (!c->enabled()) return;  // a disabled canvas draws nothing below it
      sorting = c->effectiveSortingOrder();
    }
    if (auto* m = go->GetComponent<RectMask2D>(); m && m->enabled()) {
      auto* rt = dynamic_cast<RectTransform*>(t);
      if (rt && !rt->ContainsWorldPoint(point)) return;
    }
    for (Graphic* g : go->GetComponents<Graphic>()) {
      // Counted before the filters, so a graphic's depth does not depend on whether the ones
      // before it can be hit.
      ++depth;
      if (!g->enabled() || !g->raycastTarget()) continue;
      // Layer 5 needs bit 5 (value 32) in the mask; the default mask of -1 has all bits set.
      if ((mask & (1 << (go->layer() & 31))) == 0) continue;
      RectTransform* rt = g->rectTransform();
      if (!rt || !rt->ContainsWorldPoint(point)) continue;
      if (!CanvasGroup::AllowsRaycasts(go)) continue;
      out.push_back({go, g, sorting, depth});
    }
    for (int i = 0; i < t->childCount(); ++i) Walk(t->GetChild(i), sorting);
  }
};

}  // namespace

template <class Handler>
Handler* EventSystem::FindHandler(GameObject* go) {
  GameObject* node = HandlerNode<Handler>(go);
  return node ? HandlerOn<Handler>(node) : nullptr;
}

// The template body is in this source file, so other sources can link only against the handler
// types instantiated here.
template IPointerDownHandler* EventSystem::FindHandler<IPointerDownHandler>(GameObject*);
template IPointerUpHandler* EventSystem::FindHandler<IPointerUpHandler>(GameObject*);
template IPointerClickHandler* EventSystem::FindHandler<IPointerClickHandler>(GameObject*);
template IBeginDragHandler* EventSystem::FindHandler<IBeginDragHandler>(GameObject*);
template IDragHandler* EventSystem::FindHandler<IDragHandler>(GameObject*);
template IEndDragHandler* EventSystem::FindHandler<IEndDragHandler>(GameObject*);
template ISubmitHandler* EventSystem::FindHandler<ISubmitHandler>(GameObject*);

EventSystem* EventSystem::current() {
  auto& list = Systems()->enabled;
  return list.empty() ? nullptr : list.front();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition, int32_t layerMask) {
  Canvas::UpdateLayouts();
  std::vector<RaycastResult> hits;
  Raycaster r{screenPosition, layerMask, hits};
  for (Canvas* c : Canvas::enabledCanvases()) {
    // Nested canvases are reached by the walk from their root; starting at them as well would
    // report their graphics twice.
    if (c->renderMode == RenderMode::WorldSpace || !c->isRootCanvas()) continue;
    if (!c->gameObject()->activeInHierarchy()) continue;
    r.depth = 0;
    r.Walk(c->transform(), c->sortingOrder);
  }
  // Sorting order outranks depth: order 1 at depth 2 comes before order 0 at depth 9. Depth
  // restarts for each root, so roots with equal orders are compared by depths counted separately.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
  });
  return hits;
}

InputField* EventSystem::focusedInputField() const {
  return focused_.get();
}

void EventSystem::SetFocusedInputField(InputField* field) {
  InputField* old = focused_.get();
  if (old == field) return;
  // Stored before the old field is told, so its DeactivateInputField sees that it no longer holds
  // the focus and does not call back here to clear the new one.
  focused_.reset(field);
  if (old) old->DeactivateInputField();
}

void EventSystem::OnEnable() {
  State& s = *Systems();
  s.enabled.push_back(this);
}

// The press and the edit end while this system is still in the list, so handlers called from here
// can still reach it through current().
void EventSystem::OnDisable() {
  EndPress();
  SetFocusedInputField(nullptr);
  std::erase(Systems()->enabled, this);
}

void EventSystem::OnRemoved() {
  std::erase(Systems()->enabled, this);
}

void EventSystem::DispatchFrame() {
  if (EventSystem* es = current()) es->Process();
}

void EventSystem::Process() {
  // Text goes out before the touch is handled, so it reaches the field that had the focus when the
  // frame began.
  if (InputField* field = focused_.get()) {
    if (!Input::inputString().empty()) field->AppendText(Input::inputString());
    if (Input::GetKeyUp(KeyCode::Backspace)) field->EraseLastCharacter();
  }
  int32_t n = Input::touchCount();
  for (int32_t i = 0; i < n; ++i) {
    const Touch& t = Input::GetTouch(i);
    // During a press only its own finger is followed; otherwise a touch must be in its Began phase
    // to start one. With finger 0 held, a finger 1 that lands is ignored, and stays so after
    // finger 0 lifts because its Began has passed.
    if (pressed_ ? t.fingerId != fingerId_ : t.phase != TouchPhase::Began) continue;
    switch (t.phase) {
      case TouchPhase::Began:
        fingerId_ = t.fingerId;
        Press(t.position);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: Move(t.position); break;
      case TouchPhase::Ended: Release(t.position, false); break;
      case TouchPhase::Canceled: Release(t.position, true); break;
    }
    return;
  }
}

void EventSystem::Press(Vector2 position) {
  auto hits = RaycastAll(position);
  pointer_ = PointerEventData{};
  pointer_.pointerId = fingerId_;
  pointer_.position = position;
  pointer_.pressPosition = position;
  pointer_.eligibleForClick = true;
  pressed_ = true;
  GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
  GameObject* down = HandlerNode<IPointerDownHandler>(top);
  // Widgets that handle only clicks become the press target too, otherwise Release would have
  // nothing to compare its hit with.
  pointer_.pointerPress = down ? down : HandlerNode<IPointerClickHandler>(top);
  pointer_.pointerDrag = HandlerNode<IDragHandler>(top);
  press_.reset(pointer_.pointerPress);
  drag_.reset(pointer_.pointerDrag);

  // Pressing anywhere but the focused field ends its edit.
  InputField* field = pointer_.pointerPress ? pointer_.pointerPress->GetComponent<InputField>() : nullptr;
  if (focused_.get() && focused_.get() != field) SetFocusedInputField(nullptr);
  if (down) {
    if (auto* h = HandlerOn<IPointerDownHandler>(down)) h->OnPointerDown(pointer_);
  }
}

void EventSystem::Move(Vector2 position) {
  pointer_.delta = position - pointer_.position;
  pointer_.position = position;
  pointer_.pointerPress = press_.get();
  pointer_.pointerDrag = drag_.get();
  GameObject* drag = pointer_.pointerDrag;
  if (!drag) return;
  // Measured from the press position, not the last move, so slow movement adds up. From a press at
  // (100, 100), moving to (110, 100) is exactly 10 and no drag yet; (111, 100) starts one.
  if (!pointer_.dragging && Vector2::Distance(position, pointer_.pressPosition) > kDragThreshold) {
    pointer_.dragging = true;
    pointer_.eligibleForClick = false;
    if (auto* h = HandlerOn<IBeginDragHandler>(drag)) h->OnBeginDrag(pointer_);
    // A drag taken over by another node, such as a parent of the pressed widget, gives the pressed
    // one its up event now. Forgetting it keeps Release from sending a second.
    if (GameObject* press = pointer_.pointerPress; press && press != drag) {
      if (auto* up = HandlerOn<IPointerUpHandler>(press)) up->OnPointerUp(pointer_);
      pointer_.pointerPress = nullptr;
      press_.reset();
    }
  }
  if (pointer_.dragging) {
    if (auto* h = HandlerOn<IDragHandler>(drag)) h->OnDrag(pointer_);
  }
}

void EventSystem::Release(Vector2 position, bool canceled) {
  pointer_.delta = position - pointer_.position;
  pointer_.position = position;
  pointer_.pointerPress = press_.get();
  pointer_.pointerDrag = drag_.get();
  GameObject* press = pointer_.pointerPress;
  bool click = false;
  if (press && !canceled && pointer_.eligibleForClick) {
    auto hits = RaycastAll(position);
    GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
    // Compares handler nodes rather than the graphics hit, so pressing a button's background and
    // releasing over its child label still counts as a click.
    click = HandlerNode<IPointerClickHandler>(top) == press;
  }
  if (press) {
    if (auto* up = HandlerOn<IPointerUpHandler>(press)) up->OnPointerUp(pointer_);
  }
  // The up handler may have ended the press, for instance by disabling this system, so press_ is
  // checked again before the click.
  if (click && press_.get()) {
    if (auto* h = HandlerOn<IPointerClickHandler>(press)) h->OnPointerClick(pointer_);
  }
  FinishPress();
}

// Ends a press from outside the touch flow: the target gets its up event but no click, and without
// a press nothing happens.
void EventSystem::EndPress() {
  if (!pressed_) return;
  pointer_.pointerPress = press_.get();
  pointer_.pointerDrag = drag_.get();
  if (GameObject* press = pointer_.pointerPress) {
    if (auto* up = HandlerOn<IPointerUpHandler>(press)) up->OnPointerUp(pointer_);
  }
  FinishPress();
}

void EventSystem::FinishPress() {
  // OnEndDrag runs before the reset below, so the handler still sees the final position and
  // targets.
  if (pointer_.dragging && drag_.get()) {
    if (auto* h = HandlerOn<IEndDragHandler>(drag_.get())) h->OnEndDrag(pointer_);
  }
  pressed_ = false;
  fingerId_ = -1;
  press_.reset();
  drag_.reset();
  pointer_ = PointerEventData{};
}

}  // namespace eng
