#pragma once
// Positional access into a linked list.
#include <cstdint>
#include <list>

class LinkedListExtension {
 public:
  // The value `index` steps from the first node; the type's default value past the end (or for an
  // empty list).
  template <class T>
  static T At(const std::list<T>& list, int32_t index) {
    auto it = list.begin();
    for (int32_t i = 0; i < index && it != list.end(); ++i) ++it;
    return it == list.end() ? T{} : *it;
  }
};
