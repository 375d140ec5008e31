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

  // The drawn index clamped into the list: a draw that fell beyond the rates (-1) reads the first entry,
  // an index past the end the last. None for an empty list.
  template <class T>
  static std::optional<T> DrawnEntry(const std::vector<T>& list, int32_t index) {
    if (list.empty()) return std::nullopt;
    return list[static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(list.size()) - 1))];
  }
};

}  // namespace Result
