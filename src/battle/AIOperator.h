#pragma once
// The AI's hand. Until the battle AI is built it never fires a special; the fighter's normal attacks
// run on their own.
#include <cstdint>

#include "battle/IBattleOperator.h"

namespace Battle {

class AIOperator final : public IBattleOperator {
 public:
  enum class Mode : int32_t { Normal = 0, Smart = 1 };

  explicit AIOperator(Mode mode) : _mode(mode) {}
  void Initialize(DragonCtrl* owner) override { _owner = owner; }
  void InitializeAI(int32_t aiSetID) { _aiSetID = aiSetID; }
  int32_t TakeSpecialInput() override { return -1; }

  Mode mode() const { return _mode; }
  int32_t aiSetID() const { return _aiSetID; }

 private:
  Mode _mode;
  DragonCtrl* _owner = nullptr;
  int32_t _aiSetID = 0;
};

}  // namespace Battle
