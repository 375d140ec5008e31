#pragma once
// The adventure's main screen: the destination's title and duration, the remaining time as a gauge with
// a clock whose hands turn with the tap rate, the cancel and advance buttons, the item window with the
// five adventure items, the boosts in force and the auto-tap countdown.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "adventure/ADVItemRule.h"
#include "app/UILayer.h"
#include "engine/anim/Tween.h"
#include "engine/core/Routine.h"
#include "savedata/ADVData.h"
#include "ui/ButtonProxy.h"

namespace eng {
class Graphic;
class Image;
class Text;
class Transform;
}  // namespace eng
namespace MasterData {
class Item;
}
class UIAnimator;

namespace ADV {

class UIADV_Default : public UILayer {
 public:
  class ItemWin {
   public:
    // One entry of the window: the item, its count and its used mark; what "in use" means is the
    // item's kind.
    class Item {
     public:
      ADVItemRule::Kind kind = ADVItemRule::Kind::ClickBooster1;
      MasterEnum::Item _itemID{};
      const MasterData::Item* _mstItem = nullptr;
      eng::GameObject* _root = nullptr;
      eng::Image* _icon = nullptr;
      eng::Text* _numText = nullptr;
      eng::GameObject* _usedMarkRoot = nullptr;
      ButtonProxy _button;
      std::shared_ptr<ADVData::Destination> _destData;

      bool isUsing() const { return _destData != nullptr && ADVItemRule::IsUsing(kind, *_destData); }
      bool autoTapItem() const { return ADVItemRule::IsAutoTapItem(kind); }
      std::optional<std::string> confirmMessage() const;
    };

    eng::GameObject* _root = nullptr;
    std::array<Item, 5> _items;
    ButtonProxy _closeButton;
  };

  // The auto-tap countdown bar.
  class InfoBar {
   public:
    eng::GameObject* _root = nullptr;
    eng::Text* _text = nullptr;
    void Appear(const std::string& text);
    void Disappear();
    void SetText(const std::string& text);
  };

  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

  void OnClickCancel();
  void OnClickTimeAdvance();
  void OnClickOpenItemWin();
  void OnClickCloseItemWin();
  void OnClickUseItem(ItemWin::Item& item, bool skipConfirmation);
  // The remaining whole seconds on the gauge and in the text.
  void UpdateTimeUI(int32_t remainSeconds);
  void FlashGuage();
  void Tick();
  void UpdateItemUseStatsText();
  void UpdateItemWinContents();
  void SetStatusButtonVisibility(bool visible);

  bool itemWinShown() const;
  const ItemWin& itemWin() const { return _itemWin; }
  ItemWin& itemWin() { return _itemWin; }
  const InfoBar& infoBar() const { return _infoBar; }

 private:
  eng::Routine CoClickTimeAdvance();
  eng::Routine CoClickCancel();
  eng::Routine CoUseAutoTapItem(int32_t index);
  eng::Routine CoUpdateAutoTapInfoText();
  void StartAutoTapInfo();

  eng::Image* _guageImage = nullptr;
  eng::Image* _guageFlashImage = nullptr;
  eng::Text* _remainTimeText = nullptr;
  eng::Text* _startTimeText = nullptr;
  eng::Text* _infoText = nullptr;
  eng::Transform* _clockHandMin = nullptr;
  eng::Transform* _clockHandHour = nullptr;
  ItemWin _itemWin;
  eng::Text* _itemUseStatsText = nullptr;
  InfoBar _infoBar;
  eng::GameObject* _freeMarkRoot = nullptr;
  ButtonProxy _statusButton;
  int32_t _tickerID = 0;
  eng::Tween _flashAnimation;
  int32_t _shownRemainSeconds = -1;
  std::shared_ptr<ADVData::Destination> _destData;
};

}  // namespace ADV
