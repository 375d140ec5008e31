#pragma once
// The world map's main screen: one icon per opened location with its new and recommended marks, the
// announcements of newly opened locations and courses, the info bars and the menu buttons.
#include <array>
#include <map>
#include <vector>

#include "app/UILayer.h"
#include "engine/core/Routine.h"
#include "foundation/MasterEnum/ADVLocation.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
namespace MasterData {
class ADV;
class ADVLocation;
}  // namespace MasterData
class UIButton;

namespace World {

class UIWorld_Default : public UILayer {
 public:
  // One location icon.
  struct UIItem {
    eng::GameObject* _root = nullptr;
    eng::Image* _icon = nullptr;
    eng::Text* _label = nullptr;
    UIButton* _button = nullptr;
    eng::GameObject* _newMarkRoot = nullptr;
    eng::GameObject* _recommendRoot = nullptr;
  };
  // A notice bar.
  struct InfoBar {
    eng::GameObject* _root = nullptr;
    eng::Text* _text = nullptr;
    void Appear(const std::string& text);
    void Disappear();
    void SetText(const std::string& text);
  };

  bool IsEnableTouchRect() const override;
  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

  void OnClickLocation(const MasterData::ADVLocation* row);
  void OnClickUseMap(bool forShare);

  const UIItem& uiItem(MasterEnum::ADVLocation id) const { return _uiItems[static_cast<size_t>(id)]; }
  const InfoBar& infoBar(size_t i) const { return _infoBars[i]; }
  bool touchRectEnable() const { return _touchRectEnable; }

 private:
  eng::Routine CoOpen();
  eng::Routine CoOpenTutorial();
  eng::Routine CoUpdateAutoTapInfoText(InfoBar* bar);
  void ShowLocation(const MasterData::ADVLocation& row, bool newMark, bool recommend);

  static std::map<MasterEnum::ADVLocation, std::vector<const MasterData::ADV*>>& advListByLocation();

  std::array<UIItem, static_cast<size_t>(MasterEnum::ADVLocation::MaxNum)> _uiItems{};
  ButtonProxy _multiADVButton, _mapUseButton, _mapGetButton, _mapShareButton, _dpShopButton;
  eng::GameObject* _mapUseButtonNewMark = nullptr;
  eng::GameObject* _mapGetButtonNewMark = nullptr;
  eng::GameObject* _dpShopNewMark = nullptr;
  std::array<InfoBar, 2> _infoBars{};
  bool _touchRectEnable = false;
};

}  // namespace World
