/*
 * Declares a singleton picker whose answer is kept as state instead of being sent to a callback.
 * Open starts a coroutine, input arrives through the click and back key methods, and these settle
 * the result. The rods are shared with the inventory, not copied, and the selection is an index
 * into that list.
 */
#pragma once
// The paged picker of an owned rod in shop order (the PvP team's rod). The caller opens it with the
// team's rod and polls result() until it leaves None; on Decide it reads selectedRodData().
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "foundation/BackKeyHandle.h"
#include "foundation/SingletoneBehaviour.h"
#include "savedata/Inventory.h"
#include "ui/ButtonProxy.h"
#include "ui/ScrollPager.h"

namespace eng {
class GameObject;
}  // namespace eng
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
  // Null after a Cancel, because opening clears it and only Decide fills it.
  const std::shared_ptr<Inventory::Rod>& selectedRodData() const { return _selectedRodData; }
  bool isShown() const;
  int32_t pageIndex() const { return _pager.pageIndex(); }
  int32_t pageNum() const { return _pager.pageNum(); }
  int32_t selectedItem() const { return _selectedItem; }
  // Emptied by Close, so selectedItem() fits this list only while the picker is open.
  const std::vector<std::shared_ptr<Inventory::Rod>>& rods() const { return _rods; }

  // Accepts null, which clears the selection.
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

  Result _result = Result::None;
  eng::GameObject* _root = nullptr;
  ScrollPager _pager;
  // Index into _rods across pages, not a row number within one page; -1 means none.
  int32_t _selectedItem = -1;
  std::shared_ptr<Inventory::Rod> _selectedRodData;
  ButtonProxy _decideButton;
  std::vector<std::shared_ptr<Inventory::Rod>> _rods;
  UIAnimator* _uiAnimator = nullptr;
  // As a member, the handle goes away together with the object its handler points at.
  BackKeyHandle _backKey{BackKeyObserver::Handler::Bind<&UIRodSelect::OnPushBackKey>(this),
                         BackKeyObserver::Priority::SceneUIDialog};
};
