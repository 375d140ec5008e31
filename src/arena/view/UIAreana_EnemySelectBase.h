#pragma once
// What the two enemy screens share: the paged list of one rank's (or category's) matches, the progress,
// the selection with its help text, and the Next button that confirms the match and starts the battle.
#include <cstdint>
#include <vector>

#include "app/UILayer.h"
#include "arena/AreanaRule.h"
#include "engine/core/Routine.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
class InfiniteScroll;
class UIButton;

namespace Areana {

class UIEnemyItem;

class UIAreana_EnemySelectBase : public UILayer {
 public:
  using BattleInfo = AreanaRule::BattleInfo;

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  bool OnPushBackKey() override;

  void SetSelectedItem(UIEnemyItem* item);
  void OnClickNext();
  virtual void OnClickClose() = 0;

  const std::vector<BattleInfo>& battleInfoArray() const { return _battleInfoArray; }
  int32_t pageNum() const { return _pageNum; }
  int32_t pageIndex() const { return _pageIndex; }
  int32_t selectedItem() const { return _selectedItem; }

 protected:
  virtual AreanaRule::ListKind listKind() const = 0;
  virtual int32_t listRank() const = 0;
  virtual std::string headerTitle() const = 0;
  // The arena screen leads the tutorial with tap arrows.
  virtual bool leadsTutorial() const { return false; }
  virtual void FillRewards(UIEnemyItem& row, const BattleInfo& info) = 0;
  // Asks and confirms; true when the battle is to start.
  virtual eng::Routine CoConfirm(const BattleInfo& info, bool* start) = 0;
  // Right before the scene changes to the battle.
  virtual void OnBattleStart(const BattleInfo& /*info*/) {}

  UIButton* _tutorialTapArrowButton = nullptr;

 private:
  void OnUpdateScrollItem(int32_t page, eng::GameObject* node);
  void OnViewItemChange(int32_t page);
  UIEnemyItem* RowOf(int32_t index) const;
  eng::Routine CoClickNext();
  bool TutorialNow() const;

  std::vector<BattleInfo> _battleInfoArray;
  int32_t _uiItemNumInPage = 1;
  int32_t _pageNum = 0;
  int32_t _pageIndex = -1;
  int32_t _selectedItem = -1;
  eng::Text* _pageIndexText = nullptr;
  eng::Text* _progressText = nullptr;
  ButtonProxy _leftArrowButton, _rightArrowButton, _nextButton, _closeButton;
  InfiniteScroll* _scroll = nullptr;
  bool _clicking = false;
};

}  // namespace Areana
