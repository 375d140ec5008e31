#pragma once
// The planner: opened courses and held maps on two tabs of a paged list, picked one after another into
// a plan of at most the remaining turns (six at most), with the totals and the map discount in the
// navigator; the decide button starts one adventure through every pick in order.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "adventure/MultiListItem.h"
#include "adventure/MultiPickupPlan.h"
#include "app/TabToggles.h"
#include "app/UILayer.h"
#include "engine/core/Routine.h"
#include "ui/ButtonProxy.h"
#include "ui/ScrollPager.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
namespace World::MapList {
class DetailPanel;
class MapListItemExternalControl_Multi;
}  // namespace World::MapList

namespace World {

class UIMultiItem;

class UIWorld_Multi : public UILayer {
 public:
  static constexpr int32_t MaxPickupNum = Multi::MultiPickupPlan::MaxPickupNum;
  enum class TabKind : int32_t { Basic = 0, Map = 1, MaxNum = 2 };
  using IListItem = Multi::IListItem;
  using CourseListItem = Multi::CourseListItem;
  using MultiMapListItem = Multi::MultiMapListItem;

  UIWorld_Multi();
  ~UIWorld_Multi() override;

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  bool OnPushBackKey() override;

  void OnClickPickup();
  void OnClickCancel();
  void OnClickDecide();
  void SetSelectedItem(UIMultiItem* item);
  bool IsFullPickup() const;

  TabKind tabKind() const { return _tabKind; }
  int32_t selectedItem() const { return _selectedItem; }
  int32_t pageIndex() const { return _pager.pageIndex(); }
  int32_t pageNum() const { return _pager.pageNum(); }
  const std::vector<std::unique_ptr<IListItem>>& listItems(TabKind tab) const {
    return _listItems[static_cast<size_t>(tab)];
  }
  const Multi::MultiPickupPlan& plan() const { return *_plan; }

 private:
  void InitializeItems();
  void ChangeTab(TabKind tab);
  void OnUpdateScrollItem(int32_t page, eng::GameObject* node);
  void UpdateTabNewMark(TabKind tab);
  void UpdateInfoMessage();
  void SetInfoMessage(const std::string& text);
  // The selected entry's buttons after a pick or a cancel, and the page drawn again.
  void AfterPlanChange();
  IListItem* SelectedEntry() const;
  eng::Routine CoDecide(Multi::MultiPickupPlan::Costs costs);

  TabKind _tabKind = TabKind::Basic;
  std::array<std::vector<std::unique_ptr<IListItem>>, 2> _listItems;
  std::array<int32_t, 2> _newItemNumInPages{};
  std::shared_ptr<MapList::MapListItemExternalControl_Multi> _mapListItemExternalControl;
  std::unique_ptr<Multi::MultiPickupPlan> _plan;
  int32_t _selectedItem = -1;
  ScrollPager _pager;
  ButtonProxy _decideButton;
  ButtonProxy _pickupButton;
  ButtonProxy _cancelButton;
  std::array<std::unique_ptr<MapList::DetailPanel>, 4> _detailPanels;
  TabToggles _tabToggles;
  std::array<eng::GameObject*, 2> _tabNewMarks{};
};

}  // namespace World
