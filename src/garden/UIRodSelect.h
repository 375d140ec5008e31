#pragma once
// The paged picker of an owned rod in shop order (the PvP team's rod). The caller opens it with the
// team's rod and polls result() until it leaves None; on Decide it reads selectedRodData().
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "foundation/SingletoneBehaviour.h"
#include "savedata/Inventory.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
class InfiniteScroll;
class UIAnimator;
class UIVsRodItem;

class UIRodSelect : public SingletoneBehaviour<UIRodSelect> {
  ENG_COMPONENT(UIRodSelect)

 public:
  enum class Result : int32_t { None = 0, Decide = 1, Cancel = 2 };

  void Open(std::shared_ptr<Inventory::Rod> initialSelected);
  void Close();
  static int32_t ProductSortComp(const Inventory::Rod& a, const Inventory::Rod& b);

  Result result() const { return _result; }
  const std::shared_ptr<Inventory::Rod>& selectedRodData() const { return _selectedRodData; }
  bool isShown() const;
  int32_t pageIndex() const { return _pageIndex; }
  int32_t pageNum() const { return _pageNum; }
  int32_t selectedItem() const { return _selectedItem; }
  const std::vector<std::shared_ptr<Inventory::Rod>>& rods() const { return _rods; }

  void SetSelectedItem(UIVsRodItem* item);
  void OnClickDecide();
  void OnClickClose();
  bool OnPushBackKey();

 protected:
  void OnCreated() override;
  void OnRemoved() override;

 private:
  eng::Routine CoOpen(std::shared_ptr<Inventory::Rod> initialSelected);
  void OnUpdateScrollItem(int32_t page, eng::GameObject* node);
  void OnViewItemChange(int32_t page);
  void SetBackKey(bool observed);

  Result _result = Result::None;
  eng::GameObject* _root = nullptr;
  eng::Text* _pageIndexText = nullptr;
  InfiniteScroll* _scroll = nullptr;
  ButtonProxy _leftArrowButton;
  ButtonProxy _rightArrowButton;
  int32_t _uiItemNumInPage = 1;
  int32_t _pageIndex = 0;
  int32_t _pageNum = 0;
  int32_t _selectedItem = -1;
  std::shared_ptr<Inventory::Rod> _selectedRodData;
  ButtonProxy _decideButton;
  std::vector<std::shared_ptr<Inventory::Rod>> _rods;
  UIAnimator* _uiAnimator = nullptr;
  bool _backKeyObserved = false;
};
