/*
 * Recycles coroutine frames through per-thread free lists, one for each 128-byte size class, and
 * tells whether a scheduled routine still runs.
 */
#include "battle/BattleRoutine.h"

#include <array>
#include <new>

#include "battle/RoutineNode.h"

namespace Battle {
namespace {
constexpr size_t kClassSize = 128;
constexpr size_t kClasses = 32;  // frames up to 4 KiB are pooled; larger ones go to the heap

struct FreeFrame {
  FreeFrame* next;
};

std::array<FreeFrame*, kClasses>& FreeLists() {
  thread_local std::array<FreeFrame*, kClasses> lists{};
  return lists;
}

size_t ClassOf(size_t size) {
  // Rounds up: 1 to 128 bytes give class 0, 129 gives class 1.
  return (size + kClassSize - 1) / kClassSize - 1;
}
}  // namespace

bool RoutineRef::IsRunning() const {
  return node != nullptr && node->serial == serial && !node->finished;
}

void* BattleFramePool::Allocate(size_t size) {
  const size_t c = ClassOf(size);
  if (c >= kClasses) return ::operator new(size);
  FreeFrame*& head = FreeLists()[c];
  // Allocates the full class size, so the block fits any later frame of its class.
  if (head == nullptr) return ::operator new((c + 1) * kClassSize);
  FreeFrame* frame = head;
  head = frame->next;
  return frame;
}

// The size must be the one allocated with, as it selects the list.
void BattleFramePool::Release(void* frame, size_t size) noexcept {
  const size_t c = ClassOf(size);
  if (c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  auto* free = static_cast<FreeFrame*>(frame);
  free->next = FreeLists()[c];
  FreeLists()[c] = free;
}

}  // namespace Battle
