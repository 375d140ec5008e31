#pragma once
// The part of a match view that reads straight from the columns the arena, championship and
// ex-arena rows share, and the drawn first-clear entry of a row's list.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arena/MatchMasterWrapper.h"

namespace Result {

template <class Row>
class MatchRowWrapper : public MatchMasterWrapper {
 public:
  std::string name() const override { return row().name().current; }
  std::string chara() const override { return row().chara(); }
  MasterEnum::Person person() const override { return row().person(); }
  MasterEnum::Rod rod() const override { return row().rod(); }
  std::vector<MasterEnum::Enemy> rounds() const override { return row().rounds(); }
  float HPAdjust() const override { return row().HPAdjust(); }
  float POWAdjust() const override { return row().POWAdjust(); }
  float HITAdjust() const override { return row().HITAdjust(); }
  float DEFAdjust() const override { return row().DEFAdjust(); }
  float AVOAdjust() const override { return row().AVOAdjust(); }
  float SPDAdjust() const override { return row().SPDAdjust(); }
  float SPLvUpRate() const override { return row().SPLvUpRate(); }
  float ABILvUpRate() const override { return row().ABILvUpRate(); }
  int32_t winExp() const override { return row().winExp(); }
  int32_t loseExp() const override { return row().loseExp(); }
  std::string helpText() const override { return row().help().current; }

 protected:
  virtual const Row& row() const = 0;

  // A negative draw (it fell beyond the rates) pays nothing; an index past the end reads the last entry.
  template <class T>
  static std::optional<T> DrawnEntry(const std::vector<T>& list, int32_t index) {
    if (index < 0 || list.empty()) return std::nullopt;
    return list[static_cast<size_t>(std::min<int32_t>(index, static_cast<int32_t>(list.size()) - 1))];
  }
};

}  // namespace Result
