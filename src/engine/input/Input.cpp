/*
 * Buffers platform events and turns them into a stable picture of input for each frame. InputQueue
 * calls append to a queue; Input::Latch, hooked to the platform-events phase, clears the last
 * frame's changes and applies what it can, leaving the rest queued in order. The readers then see
 * the same state until the next Latch. The dispatch hook passes that state to the event system and
 * the gesture service. Focus and quit requests bypass the queue.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessStatic.h"
#include "engine/input/Gestures.h"
#include "engine/ui/EventSystem.h"

namespace eng {
namespace {

// Which fields count depends on kind: position for Began, Moved and Ended, text for Text, and id
// for everything but Text.
struct QueuedEvent {
  enum class Kind : int32_t { Began, Moved, Ended, Canceled, KeyDown, KeyUp, Text } kind;
  int32_t id = 0;  // finger or key
  Vector2 position;
  std::string text;
};

struct InputState {
  InputState() {
    queue.reserve(32);
    deferred.reserve(32);
    touches.reserve(4);
    changed.reserve(8);
  }
  std::vector<QueuedEvent> queue;
  std::vector<QueuedEvent> deferred;
  std::vector<Touch> touches;
  std::vector<int32_t> keysUp;
  std::vector<int32_t> keysHeld;
  std::vector<int64_t> changed;  // fingers and keys changed this frame
  std::string inputString;
  // The engine whose frames latch and dispatch input (a new engine gets the hooks again).
  Engine* hookedEngine = nullptr;
};

ProcessStatic<InputState>& State() {
  static ProcessStatic<InputState> state;
  return state;
}

// Both services share one hook, so their order does not depend on how the engine orders hooks
// within a phase.
void Dispatch() {
  EventSystem::DispatchFrame();
  Gestures::DispatchFrame();
}

// Runs on each push. Without a current engine the event is still queued, and a later push installs
// the hooks; the pointer comparison prevents registering them twice with the same engine.
void EnsureHooks() {
  InputState& s = *State();
  Engine* engine = Engine::current();
  if (!engine || s.hookedEngine == engine) return;
  s.hookedEngine = engine;
  engine->AddPhaseHook(FramePhase::PlatformEvents, &Input::Latch);
  // The event system first, then the gesture service.
  engine->AddPhaseHook(FramePhase::InputDispatch, &Dispatch);
}

void Push(QueuedEvent e) {
  EnsureHooks();
  State()->queue.push_back(std::move(e));
}

Touch* FindTouch(std::vector<Touch>& touches, int32_t id) {
  for (auto& t : touches) {
    if (t.fingerId == id) return &t;
  }
  return nullptr;
}

bool Contains(const std::vector<int32_t>& v, int32_t x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

// Puts fingers and keys into one number space. Finger 13 stays 13 while key 13 becomes 2^40 + 13,
// beyond the reach of any 32-bit finger id, so the two never block each other.
int64_t ChangeKey(const QueuedEvent& e) {
  bool key = e.kind == QueuedEvent::Kind::KeyDown || e.kind == QueuedEvent::Kind::KeyUp;
  return key ? (int64_t{1} << 40) + e.id : e.id;
}

// Applies one event; false when it has to wait for the next frame.
bool Apply(InputState& s, const QueuedEvent& e) {
  using K = QueuedEvent::Kind;
  // Text is exempt from the one-change rule: all text queued for a frame is joined in order, even
  // when key events around it are deferred.
  if (e.kind == K::Text) {
    s.inputString += e.text;
    return true;
  }
  int64_t key = ChangeKey(e);
  if (std::find(s.changed.begin(), s.changed.end(), key) != s.changed.end()) return false;
  switch (e.kind) {
    case K::Began: {
      // True means the event is used up, not that it had an effect. A second Began for a known
      // finger is dropped without marking the finger as changed.
      if (FindTouch(s.touches, e.id)) return true;
      // Multi-touch off: only the first finger counts.
      if (!Application::multiTouchEnabled() && !s.touches.empty()) return true;
      s.touches.push_back({e.id, e.position, {}, TouchPhase::Began});
      break;
    }
    case K::Moved:
    case K::Ended:
    case K::Canceled: {
      Touch* t = FindTouch(s.touches, e.id);
      // Also swallows the moves and release of a finger whose Began was dropped.
      if (!t) return true;
      // A cancel carries no position, so the touch stays where it was with a zero delta.
      Vector2 to = e.kind == K::Canceled ? t->position : e.position;
      t->deltaPosition = to - t->position;
      t->position = to;
      t->phase =
          e.kind == K::Moved ? TouchPhase::Moved : (e.kind == K::Ended ? TouchPhase::Ended : TouchPhase::Canceled);
      break;
    }
    case K::KeyDown:
      if (!Contains(s.keysHeld, e.id)) {
        s.keysHeld.push_back(e.id);
      }
      break;
    case K::KeyUp:
      // A release counts only for a key that was held, so a stray KeyUp never shows in GetKeyUp.
      if (Contains(s.keysHeld, e.id)) {
        std::erase(s.keysHeld, e.id);
        s.keysUp.push_back(e.id);
      }
      break;
    case K::Text: break;
  }
  // Key events get here even when the held state did not change: a repeated KeyDown still pushes a
  // KeyUp from the same batch to the next frame.
  s.changed.push_back(key);
  return true;
}

}  // namespace

void Input::Latch() {
  InputState& s = *State();
  // Ended and cancelled touches stay readable for one frame and are dropped at the next latch.
  // Began, Moved and Ended queued together for one finger thus take three frames, and the touch
  // disappears in the fourth.
  std::erase_if(s.touches,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  s.keysUp.clear();
  s.inputString.clear();
  s.changed.clear();
  // The return comes after the clearing above, so a frame without events still resets phases,
  // deltas, released keys and text.
  if (s.queue.empty()) return;
  s.deferred.clear();
  std::vector<int64_t> waiting;  // once an event waits, the later ones of the same finger or key wait too
  for (auto& e : s.queue) {
    int64_t key = ChangeKey(e);
    bool blocked = e.kind != QueuedEvent::Kind::Text && std::find(waiting.begin(), waiting.end(), key) != waiting.end();
    if (blocked || !Apply(s, e)) {
      waiting.push_back(key);
      s.deferred.push_back(std::move(e));
    }
  }
  // Deferred events become the head of the queue, ahead of later pushes. Swapping lets both
  // vectors keep their capacity for reuse.
  std::swap(s.queue, s.deferred);
  s.deferred.clear();
}

// Includes touches that ended or were cancelled this frame.
int32_t Input::touchCount() {
  return static_cast<int32_t>(State()->touches.size());
}

// An index out of range gives a default touch that reads as finger 0 in phase Began, so check
// touchCount first. The reference should not be kept past the next Latch, which edits the vector.
const Touch& Input::GetTouch(int32_t index) {
  static const Touch none{};
  const auto& t = State()->touches;
  if (index < 0 || index >= static_cast<int32_t>(t.size())) return none;
  return t[static_cast<size_t>(index)];
}

bool Input::GetKeyUp(KeyCode key) {
  return Contains(State()->keysUp, static_cast<int32_t>(key));
}
const std::string& Input::inputString() {
  return State()->inputString;
}

void InputQueue::TouchBegan(int32_t id, Vector2 p) {
  Push({QueuedEvent::Kind::Began, id, p, {}});
}
void InputQueue::TouchMoved(int32_t id, Vector2 p) {
  Push({QueuedEvent::Kind::Moved, id, p, {}});
}
void InputQueue::TouchEnded(int32_t id, Vector2 p) {
  Push({QueuedEvent::Kind::Ended, id, p, {}});
}
void InputQueue::TouchCanceled(int32_t id) {
  Push({QueuedEvent::Kind::Canceled, id, {}, {}});
}
void InputQueue::KeyDown(KeyCode k) {
  Push({QueuedEvent::Kind::KeyDown, static_cast<int32_t>(k), {}, {}});
}
void InputQueue::KeyUp(KeyCode k) {
  Push({QueuedEvent::Kind::KeyUp, static_cast<int32_t>(k), {}, {}});
}
void InputQueue::Text(std::string_view utf8) {
  Push({QueuedEvent::Kind::Text, 0, {}, std::string(utf8)});
}

void InputQueue::Focus(bool hasFocus) {
  if (Engine* e = Engine::current()) e->QueueApplicationEvent(ApplicationEvent::Focus, hasFocus);
}
void InputQueue::Quit() {
  Application::Quit();
}

// Deferred events count too, since Latch puts them back into the queue.
int32_t InputQueue::pending() {
  return static_cast<int32_t>(State()->queue.size());
}

}  // namespace eng
