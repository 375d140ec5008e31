#pragma once
// What a suspended routine waits for. The awaitable fills the first block; the routine's host
// (the frame loop, or a game scheduler) interprets it and may fill the second.
#include <cstdint>
#include <exception>

namespace eng {

class AsyncOperation;
class Signal;

enum class WaitKind : int32_t {
  Frames,           // `frames` frames (at least one)
  ScaledSeconds,    // `seconds` of scaled time
  RealtimeSeconds,  // `seconds` of unscaled time
  EndOfFrame,
  FixedUpdate,
  Poll,            // while keepWaiting(object)
  AsyncOperation,  // until operation->isDone()
  Signal,          // until signal fires
  Custom,          // a host-specific wait named by customType
};

struct WaitRequest {
  WaitKind kind = WaitKind::Frames;
  int32_t frames = 1;
  double seconds = 0.0;
  bool (*keepWaiting)(void* object) = nullptr;
  void* object = nullptr;
  const AsyncOperation* operation = nullptr;
  Signal* signal = nullptr;
  const void* customType = nullptr;

  // Host bookkeeping.
  int64_t readyFrame = 0;
  double readyTime = 0.0;
  // Set by the host when the wait failed (a throwing poll); rethrown into the routine.
  std::exception_ptr error;
};

}  // namespace eng
