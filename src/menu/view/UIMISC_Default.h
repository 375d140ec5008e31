#pragma once
// The menu's first screen: pages of nine buttons leading to the records, the album, the data transfer,
// the tips, the language, the music switch, the credits, the support mail and the sound-effect switch.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/UILayer.h"
#include "ui/ButtonProxy.h"

namespace eng {
class Image;
}

namespace MISC {

class UIMISC_Default : public UILayer {
 public:
  enum class SubPage : int { Recoard = 0, Album, DataTrans, Tips, Language, BGM, Credit, Support, SE, MaxNum };
  static constexpr int kButtonNum = 9;

  struct UISubPageItem {
    ButtonProxy _button;
    eng::Image* _exclamMark = nullptr;
    eng::Image* _icon = nullptr;
  };

  struct SubPageData {
    std::string _label;
    std::string _spriteName;
    std::function<void(UISubPageItem&)> _onClick;
    std::function<bool()> _isEnableExclam;
    std::function<void(UISubPageItem&)> _onDisplay;
    bool _enable = true;
  };

  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

  void SetPage(int page);
  int currentPageIndex() const { return _currentPageIndex; }

 private:
  void OnClickSubPageButton(int buttonIndex);
  void OpenLayerOutsideTutorial(UILayerName layerName);
  void UpdateBGMUI(UISubPageItem& item);
  void UpdateSEUI(UISubPageItem& item);

  std::vector<SubPageData> _subPageInfoArray;
  std::array<UISubPageItem, kButtonNum> _uiSubPageItems{};
  ButtonProxy _nextPageButton;
  ButtonProxy _prevPageButton;
  int _currentPageIndex = 0;
};

}  // namespace MISC
