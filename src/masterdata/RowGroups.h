#pragma once
// Rows of a table grouped by an integer key, each group in table order.
#include <cstdint>
#include <map>
#include <vector>

namespace MasterData {

template <class Row>
class RowGroups {
 public:
  using List = std::vector<const Row*>;

  void Add(int32_t key, const Row* row) { groups_[key].push_back(row); }
  // The key's rows, or none when the key has no row.
  const List* Find(int32_t key) const {
    auto it = groups_.find(key);
    return it == groups_.end() ? nullptr : &it->second;
  }
  // The key's rows; an empty list when the key has no row.
  const List& Of(int32_t key) const {
    static const List kEmpty;
    const List* list = Find(key);
    return list ? *list : kEmpty;
  }

 private:
  std::map<int32_t, List> groups_;
};

}  // namespace MasterData
