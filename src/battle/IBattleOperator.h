#pragma once
// Who fires a fighter's specials: a person's taps or the AI.

namespace Battle {

class DragonCtrl;

class IBattleOperator {
 public:
  virtual ~IBattleOperator() = default;
  virtual bool isHuman() const = 0;
  virtual void Initialize(DragonCtrl* owner) = 0;
};

}  // namespace Battle
