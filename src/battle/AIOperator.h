#pragma once
// The AI's hand: at each think time it takes the last plan of its dragon's AI set whose condition
// chain holds, draws an action by the plan's shares among the actions possible now, then draws one
// special of that action's kind.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/IBattleOperator.h"
#include "battle/InputCommandType.h"
#include "engine/core/ProcessStatic.h"
#include "masterdata/AIPlan.h"

namespace MasterData {
class Special;
}

namespace Battle {

class AIOperator final : public IBattleOperator {
 public:
  enum class Mode : int32_t { Normal = 0, Smart = 1 };
  enum class ActionKind : int32_t { SpecialAttack = 0, SpecialHeal = 1, SpecialBuff = 2, Idle = 3, MaxNum = 4 };
  static constexpr int32_t kActionKindNum = static_cast<int32_t>(ActionKind::MaxNum);
  static constexpr int32_t MaxAICondition = 3;

  class ActionRatioTable {
   public:
    ActionRatioTable() = default;
    // Percentages to shares; idle takes what the three specials leave, at least 0.
    explicit ActionRatioTable(const MasterData::AIPlan& plan);
    float share(ActionKind kind) const { return _table[static_cast<size_t>(kind)]; }

   private:
    std::array<float, kActionKindNum> _table{};
  };

  explicit AIOperator(Mode mode) : _mode(mode) {}

  bool isHuman() const override { return false; }
  void Initialize(DragonCtrl* owner) override { _owner = owner; }
  void InitializeAI(int32_t aiSetID);
  InputCommandType UpdateInput(float deltaTime);
  // The plan chosen last, or the default plan when none was.
  const MasterData::AIPlan* lastSelectPlan() const;

  Mode mode() const { return _mode; }
  float thinkTimer() const { return _thinkTimer; }
  const std::vector<const MasterData::AIPlan*>& plans() const { return _plans; }
  const ActionRatioTable& actionTable(int32_t plan) const { return _actionTables[static_cast<size_t>(plan)]; }

  // The slot a PushSpecial answer names, or -1.
  static int32_t SlotOf(InputCommandType command);
  // The action kind whose share the draw r (in 0 … the choosable shares' total) falls in.
  static ActionKind ChooseAction(const ActionRatioTable& table, const std::array<bool, kActionKindNum>& choosable,
                                 float r);
  // Table-order position of the last plan whose chain holds, or -1.
  int32_t DeterminePlan() const;
  // The Smart mode's test of a castable special, by its kind and the owner's state.
  bool IsSelectable(const MasterData::Special& special) const;

 private:
  using Conditions = std::array<const MasterData::AICond*, MaxAICondition>;

  InputCommandType Decide();
  bool EvalChain(const Conditions& chain) const;
  bool EvalCond(const MasterData::AICond& cond) const;
  static const char* SideName(const DragonCtrl* owner);

  Mode _mode;
  DragonCtrl* _owner = nullptr;
  std::vector<const MasterData::AIPlan*> _plans;
  std::vector<Conditions> _conditions;
  std::vector<ActionRatioTable> _actionTables;
  std::array<std::vector<int32_t>, kActionKindNum> _specialIndicesByActionKind;
  float _thinkTimer = 0.f;
  int32_t _lastSelectedPlan = -1;

  // A copy, so a reloaded table never leaves it dangling; an empty row when the data has no None row.
  static eng::ProcessStatic<std::optional<MasterData::AIPlan>> _defaultPlan;
  static eng::ProcessStatic<ActionRatioTable> _fallbackActionTable;
};

}  // namespace Battle
