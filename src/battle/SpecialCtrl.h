#pragma once
// A fighter's three special slots. Until recast gauges take part in battle a slot is ready whenever
// it holds a special: the operator's choice becomes the active special unless the fighter is sealed
// or asleep.
#include <array>
#include <cstdint>

namespace MasterData {
class Special;
}

namespace Battle {

class DragonCtrl;

class SpecialCtrl {
 public:
  explicit SpecialCtrl(DragonCtrl* owner);

  // Reads the operator and may make a special active.
  void Tick(float deltaTime);
  const MasterData::Special* activeSpecial() const { return _active; }
  // The active special was fired.
  void UseActive();
  void ResetRecast() {}
  void UpdateIconGrayout() {}
  const MasterData::Special* slot(int32_t i) const;
  bool IsCastable(int32_t i) const { return slot(i) != nullptr; }
  int32_t GetCastableCount() const;

 private:
  DragonCtrl* _owner;
  std::array<const MasterData::Special*, 3> _slots{};
  const MasterData::Special* _active = nullptr;
};

}  // namespace Battle
