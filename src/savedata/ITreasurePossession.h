#pragma once
// A dragon's treasure source: how many treasures of a race count for it, and who to tell when a
// count changes.
#include <cstdint>
#include <memory>

class ITreasurePossessNumObserver {
 public:
  virtual ~ITreasurePossessNumObserver() = default;
  virtual void OnTreasurePossesNumChanged() = 0;
};

class ITreasurePossession {
 public:
  virtual ~ITreasurePossession() = default;
  virtual int32_t PossessNum(int32_t raceSeqNum) = 0;
  virtual void ObserveChangeNum(const std::shared_ptr<ITreasurePossessNumObserver>& observer) = 0;
};
