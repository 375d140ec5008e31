#pragma once
// The PvP mode screen of the arena: rank match, quick match or the battle-point lottery, each chosen
// with its cursor and its navigator message, then Next. Every opening starts a new PvP state from
// the saved team.
#include <array>
#include <cstdint>

#include "app/UILayer.h"
#include "engine/core/Routine.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
}

namespace Areana {

class UIAreana_VsModeSelect : public UILayer {
 public:
  enum class SelectType : int32_t { None = 0, RankMatch = 1, QuickMatch = 2, Gacha = 3 };

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  bool OnPushBackKey() override;

  void OnClickRankMatch();
  void OnClickQuickMatch();
  void OnClickGacha();
  void OnClickNext();
  void OnClickClose();
  void SetCursor(int32_t index);
  void DisplayInfoMessage(const std::string& text);

  SelectType selectType() const { return _selectType; }

 private:
  eng::Routine CoOpen();
  void Select(SelectType type, const std::string& message);

  ButtonProxy _rankMatchButton;
  ButtonProxy _quickMatchButton;
  ButtonProxy _gachaButton;
  ButtonProxy _nextButton;
  std::array<eng::GameObject*, 3> _cursors{};
  SelectType _selectType = SelectType::None;
};

}  // namespace Areana
