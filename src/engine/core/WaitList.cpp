/*
 * Maintains a doubly linked queue through links that the callers own. Each link records its list,
 * which lets Unlink work from the link alone and lets PushBack move it from wherever it was.
 */
#include "engine/core/WaitList.h"

namespace eng {

void WaitList::PushBack(WaitLink* l) {
  Unlink(l);
  l->list = this;
  l->prev = tail_;
  l->next = nullptr;
  if (tail_) {
    tail_->next = l;
  } else {
    head_ = l;
  }
  tail_ = l;
}

WaitLink* WaitList::PopFront() {
  WaitLink* l = head_;
  if (l) Unlink(l);
  return l;
}

void WaitList::Unlink(WaitLink* l) {
  WaitList* list = l->list;
  if (!list) return;
  if (l->prev) {
    l->prev->next = l->next;
  } else {
    list->head_ = l->next;
  }
  if (l->next) {
    l->next->prev = l->prev;
  } else {
    list->tail_ = l->prev;
  }
  l->prev = l->next = nullptr;
  l->list = nullptr;
}

void WaitList::Append(WaitList& other) {
  if (&other == this || other.empty()) return;
  // Back pointers must be rewritten one by one, so this costs time in the length of other; the
  // splice itself is constant.
  for (WaitLink* l = other.head_; l; l = l->next) l->list = this;
  if (tail_) {
    tail_->next = other.head_;
    other.head_->prev = tail_;
  } else {
    head_ = other.head_;
  }
  tail_ = other.tail_;
  other.head_ = other.tail_ = nullptr;
}

void WaitList::Clear() {
  while (PopFront()) {
  }
}

}  // namespace eng
