#pragma once
// The held treasure maps (layer "UseMap"), newest first, in one of two modes: use mode sends the dragon
// to the selected map or discards it; share mode lists the found maps not yet shared and posts one as a
// link with a screenshot, which makes it usable twice.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "adventure/view/TwitterWork.h"
#include "app/UILayer.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Routine.h"
#include "ui/ButtonProxy.h"
#include "ui/ScrollPager.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
class MapData;

namespace World {

namespace MapList {
class DetailPanel;
class MapListItem;
}  // namespace MapList

class UIWorld_UseMap : public UILayer {
 public:
  static constexpr const char* ScreenShotFileName = "tw_screenshot.jpg";
  // The screenshot is scaled down to at most this width.
  static constexpr float ScreenShotMaxWidth = 1138.5f;

  class StartParam {
   public:
    bool forShare = false;
  };
  static StartParam& startParam() { return *_startParam; }

  UIWorld_UseMap();
  ~UIWorld_UseMap() override;

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

  void SetSelectedItem(int32_t index);
  void OnClickUse();
  void OnClickDiscard();
  void OnClickLogout();

  // The screenshot file in the private data folder.
  static std::string ScreenShotPath();
  // The screenshot's size for a screen of that size: scaled by 1138.5 / width, at most 1.
  static std::pair<int32_t, int32_t> ScreenShotSize(int32_t screenWidth, int32_t screenHeight);

  int32_t selectedItem() const { return _selectedItem; }
  int32_t itemNum() const { return static_cast<int32_t>(_mapItems.size()); }
  const std::vector<std::shared_ptr<MapData>>& maps() const { return _maps; }
  const ScrollPager& pager() const { return _pager; }
  const TwitterWork& twitterWork() const { return _twitterWork; }

 private:
  void BuildList();
  void FillPage(int32_t page, eng::GameObject* node);
  void RemoveEntry(int32_t index);
  void ShowNavigator(const std::string& text);
  eng::Routine CoUse(int32_t index);
  eng::Routine CoDiscard(int32_t index);
  eng::Routine CoShare(int32_t index);
  eng::Routine CoLogout();
  eng::Routine CoWriteScreenShot(std::string path);

  ScrollPager _pager;
  ButtonProxy _useButton, _discardButton, _twLogoutButton;
  eng::GameObject* _emptyText = nullptr;
  int32_t _selectedItem = -1;
  eng::GameObject* _titleRoot = nullptr;
  eng::Text* _titleText = nullptr;
  std::vector<std::unique_ptr<MapList::MapListItem>> _mapItems;
  std::vector<std::shared_ptr<MapData>> _maps;
  std::array<std::unique_ptr<MapList::DetailPanel>, 4> _detailPanels;
  TwitterWork _twitterWork;
  bool _busy = false;

  static eng::ProcessStatic<StartParam> _startParam;
};

}  // namespace World
