#pragma once
// Intrusive FIFO of waiting routines: linking and unlinking never allocate, so idle frames stay free of
// heap traffic, and a stopped routine leaves its list in O(1).
namespace eng {

class RoutineTask;
class WaitList;

struct WaitLink {
  WaitLink* prev = nullptr;
  WaitLink* next = nullptr;
  WaitList* list = nullptr;
  RoutineTask* task = nullptr;
};

class WaitList {
 public:
  WaitList() = default;
  WaitList(const WaitList&) = delete;
  WaitList& operator=(const WaitList&) = delete;
  ~WaitList() { Clear(); }

  bool empty() const { return head_ == nullptr; }
  void PushBack(WaitLink* l);
  WaitLink* PopFront();
  static void Unlink(WaitLink* l);
  // Moves every entry of `other` to the end of this list.
  void Append(WaitList& other);
  // Unlinks every entry without resuming anything.
  void Clear();

 private:
  WaitLink* head_ = nullptr;
  WaitLink* tail_ = nullptr;
};

}  // namespace eng
