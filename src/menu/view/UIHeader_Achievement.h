#pragma once
// The header's achievement screen: per kind the first level not yet received with its progress, paid
// one at a time or all at once; the close button and the back key return to the layer the header's
// button left.
#include <cstdint>
#include <memory>
#include <string>

#include "app/IAchievementScreen.h"
#include "engine/core/ProcessStatic.h"
#include "menu/AchievementList.h"
#include "ui/ButtonProxy.h"
#include "ui/ScrollPager.h"

namespace Header {

class UIAchievementItem;

class UIHeader_Achievement : public IAchievementScreen {
 public:
  // The layer to return to: set by the header's button before the change, cleared when this closes.
  static inline eng::ProcessStatic<std::string> _toBeBackLayer{};

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;
  void SetToBeBackLayer(const std::string& layerName) override { *_toBeBackLayer = layerName; }

  const AchievementList::Entries& achievements() const { return _achievements; }
  int32_t pageIndex() const { return _pager.pageIndex(); }
  int32_t pageNum() const { return _pager.pageNum(); }

 private:
  eng::Routine CoOpen();
  void InitializeAchievements();
  // Pages for the list as it is now, showing the page of the old selection; nothing selected after.
  void Repage(int32_t oldSelection, int32_t oldCount);
  void OnUpdateScrollItem(int32_t page, eng::GameObject* node);
  void SetSelectedItem(UIAchievementItem* item);
  bool AnyClaimable() const;
  void OnClickGet();
  void OnClickAllGet();
  eng::Routine CoClickGet();
  eng::Routine CoClickAllGet();
  // Pays the entry's level, with its dialog unless withoutDialog, and moves it on; recursively it goes
  // on while the next level is reached.
  eng::Routine CoGetReward(std::shared_ptr<Achievement> entry, bool recursively, bool withoutDialog,
                           bool withoutMoneyUIUpdate);
  void OnClickClose();

  bool _initialized = false;
  ScrollPager _pager;
  ButtonProxy _getButton;
  ButtonProxy _allGetButton;
  int32_t _selectedItem = -1;
  AchievementList::Entries _achievements;
};

}  // namespace Header
