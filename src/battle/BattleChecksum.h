#pragma once
// A CRC32 of a battle's course, folded once per combat tick over both fighters' state (HP, wait,
// action, special charges and uses, breeder skill states, effects) and the battle generator, without allocating. Two
// runs of one start record and seed give the same value exactly when they fought the same way.
#include <array>
#include <cstdint>
#include <cstring>

namespace Battle {

class BattleCtrl;

class BattleChecksum {
 public:
  // Folds the battle's state when a combat tick has run since the last call.
  void OnTick(BattleCtrl& battle);
  uint32_t crc() const { return _crc; }

  // With the battle's trace on, each fold also adds the state as a line, so that two traces part at
  // the first tick that differs.
  bool traceState = false;

 private:
  template <class T>
  void Put(const T& v) {
    if (_size + sizeof(T) > _buffer.size()) return;
    std::memcpy(_buffer.data() + _size, &v, sizeof(T));
    _size += sizeof(T);
  }
  void Fold(BattleCtrl& battle);

  std::array<uint8_t, 2048> _buffer{};
  size_t _size = 0;
  int64_t _lastCombatTicks = 0;
  uint32_t _crc = 0;
};

}  // namespace Battle
