/*
 * Stores entries in a vector of optional slots and finds them through a hash index from key to
 * slot position. Lookups go through the index, while enumeration walks the slots and passes over
 * empty ones. Removal empties a slot and remembers it on a free list, from which the next
 * insertion takes its place. The three containers describe one state, so a change to one has to be
 * matched in the others.
 */
#pragma once
// A hash map that enumerates in insertion order, except that a removed entry's place is reused by the
// next insertion (the most recently freed place first). Saves write maps in this order, so it is part
// of the stored form.
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng::sys {

// Each indexed key points at a filled slot, and each empty slot is on the free list once, so
// slots_.size() equals index_.size() plus free_.size().
template <class K, class V, class Hash = std::hash<K>>
class Dictionary {
 public:
  using value_type = std::pair<const K, V>;

  // Holds a position instead of an element pointer, so growth of the vector does not invalidate
  // it.
  template <bool Const>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = typename Dictionary::value_type;
    using Slots =
        std::conditional_t<Const, const std::vector<std::optional<value_type>>, std::vector<std::optional<value_type>>>;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const value_type&, value_type&>;
    using pointer = std::conditional_t<Const, const value_type*, value_type*>;

    Iterator() = default;
    Iterator(Slots* slots, size_t index) : slots_(slots), index_(index) { Skip(); }
    reference operator*() const { return *(*slots_)[index_]; }
    pointer operator->() const { return &*(*slots_)[index_]; }
    Iterator& operator++() {
      ++index_;
      Skip();
      return *this;
    }
    Iterator operator++(int) {
      Iterator old = *this;
      ++*this;
      return old;
    }
    // Only positions are compared, so both iterators must come from the same dictionary.
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.index_ == b.index_; }

   private:
    // Stops at slots_.size(), the position end() holds, so a tail of empty slots still meets
    // end().
    void Skip() {
      while (slots_ && index_ < slots_->size() && !(*slots_)[index_]) ++index_;
    }
    Slots* slots_ = nullptr;
    size_t index_ = 0;
  };
  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;

  size_t Count() const { return index_.size(); }
  bool ContainsKey(const K& key) const { return index_.contains(key); }

  // The pointer is good until the entry is removed or an insertion makes slots_ reallocate.
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  const V* Find(const K& key) const { return const_cast<Dictionary*>(this)->Find(key); }
  // Leaves `value` untouched when the key is missing.
  bool TryGetValue(const K& key, V& value) const {
    const V* found = Find(key);
    if (found) value = *found;
    return found != nullptr;
  }

  // False, and nothing changes, when the key is already there.
  bool Add(K key, V value) {
    if (ContainsKey(key)) return false;
    Insert(std::move(key), std::move(value));
    return true;
  }
  // Replaces the value in its place, or adds the entry.
  void Set(K key, V value) {
    if (V* found = Find(key))
      *found = std::move(value);
    else
      Insert(std::move(key), std::move(value));
  }
  // Even a read adds a missing key with a default value, which takes up a place in the order.
  V& operator[](const K& key) {
    if (V* found = Find(key)) return *found;
    return Insert(key, V{});
  }

  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    // Copied out because erasing the index entry invalidates `it`.
    const size_t slot = it->second;
    index_.erase(it);
    slots_[slot].reset();
    free_.push_back(slot);
    return true;
  }
  void Clear() {
    slots_.clear();
    free_.clear();
    index_.clear();
  }

  iterator begin() { return iterator(&slots_, 0); }
  iterator end() { return iterator(&slots_, slots_.size()); }
  const_iterator begin() const { return const_iterator(&slots_, 0); }
  const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

 private:
  // The key must be absent: emplace would keep the old index entry and the new slot could not be
  // found.
  V& Insert(K key, V value) {
    size_t slot = slots_.size();
    if (!free_.empty()) {
      // After removing slot 0 and then slot 1, the next insertions fill 1, then 0, and then
      // append.
      slot = free_.back();
      free_.pop_back();
    } else {
      slots_.emplace_back();
    }
    // The index copies the key before the next line moves it away.
    index_.emplace(key, slot);
    return slots_[slot].emplace(std::move(key), std::move(value)).second;
  }

  std::vector<std::optional<value_type>> slots_;
  std::vector<size_t> free_;
  std::unordered_map<K, size_t, Hash> index_;
};

}  // namespace eng::sys
