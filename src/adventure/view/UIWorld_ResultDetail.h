#pragma once
// An adventure's results, destination by destination: the draw of a result not drawn yet, a cave's
// battle first, then growth, skills, the found items with a money present, the breeder's experience
// and a possible contract item; after the last one the adventure ends and the turn advances.
#include <array>
#include <cstdint>
#include <memory>

#include "app/UILayer.h"
#include "engine/core/Routine.h"
#include "savedata/ADVData.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
class ADVResult;
class UIButton;

namespace World {

class UIWorld_ResultDetail : public UILayer {
 public:
  struct ItemItem {
    eng::GameObject* _root = nullptr;
    eng::Image* _icon = nullptr;
    eng::Text* _text = nullptr;
    UIButton* _selectButton = nullptr;
    eng::GameObject* _cursor = nullptr;
    void SetCursor(bool on);
  };
  struct ItemWindow {
    eng::GameObject* _root = nullptr;
    std::array<ItemItem, 4> _items{};
    UIButton* _nextButton = nullptr;
    void SetActive(bool on);
  };
  struct VersusWindow {
    eng::GameObject* _root = nullptr;
    UIButton* _nextButton = nullptr;
    eng::GameObject* _vsMark = nullptr;
    void SetActive(bool on);
  };

  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override { return true; }

  void SetDeactivateAllRoot();
  void SetInfoMessage(const std::string& text);
  bool gotoCaveBattle() const { return _gotoCaveBattle; }

 private:
  eng::Routine CoResult();
  eng::Routine CoSequence(std::shared_ptr<ADVData::Destination> dest, int32_t index, int32_t count);
  // The cave's encounter: true when the scene is changing to the battle.
  eng::Routine CoCaveEncounter(std::shared_ptr<ADVData::Destination> dest, bool* toBattle);
  eng::Routine CoCaveAftermath(const ADVData::Destination& dest, bool* canLotteryContractItem);
  eng::Routine CoApply(const ADVData::Destination& dest, bool canLotteryContractItem);
  eng::Routine CoItems(const ADVResult& result);
  eng::Routine CoEnd(int32_t finished);
  // The versus mark fades in from three times its size.
  eng::Routine CoAppearVsMark();

  ItemWindow _itemWin;
  VersusWindow _versusWin;
  eng::Text* _titleText = nullptr;
  bool _gotoCaveBattle = false;
};

}  // namespace World
