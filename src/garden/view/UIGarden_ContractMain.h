#pragma once
// The garden's layer "ContractMain": the offered races page by page (one run of one category with up
// to three colour variants), their fee and contract period, and the confirmation that creates the
// dragon and charges the fee. Nothing is saved here; the naming screen saves.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/UILayer.h"
#include "engine/core/Routine.h"
#include "ui/ButtonProxy.h"

namespace eng {
class Image;
class Text;
struct TouchFinger;
}  // namespace eng
namespace MasterData {
class DragonRace;
}
class Inventory;
class SwipeScrollPanel;
class UIButton;

namespace Garden {

class UIGarden_ContractMain : public UILayer {
 public:
  static constexpr int32_t ColorButtonNum = 3;

  class Page {
   public:
    int32_t category = 0;
    std::vector<const MasterData::DragonRace*> _races;
    int32_t _selectColorIndex = 0;
  };

  // Runs of consecutive offered rows of one category, in table order; a race with a contract item is
  // offered only while one is held.
  static std::vector<Page> MakePages(const Inventory* inventory);
  // The contract period as the player will get it: the race's period plus the bond turns, at most 50.
  static std::string MakePeriodText(int32_t additionalTurn, int32_t contractPeriod);

  bool IsEnableTouchRect() const override { return _enableTouchRect; }
  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

  void OnClickColor(int32_t index) { ChangeRaceColor(index); }
  void OnClickPageLeft();
  void OnClickPageRight();
  void SwipeScrollPanel_OnDetectSwipe(const eng::TouchFinger& finger);
  void OnClickDeciede();

  const std::vector<Page>& pages() const { return _pages; }
  int32_t pageIndex() const { return _pageIndex; }

 private:
  void ChangePage(int32_t pageIndex);
  void ChangeRaceColor(int32_t colorIndex);
  void SetColorButtonSprite(int32_t index, const MasterData::DragonRace* race, const char* variant);
  const MasterData::DragonRace* SelectedRace() const;
  eng::Routine CoUpdate(const MasterData::DragonRace* race);

  std::array<UIButton*, ColorButtonNum> _colorButtons{};
  eng::Image* _raceColorImage = nullptr;
  eng::Text* _raceTitleText = nullptr;
  std::vector<eng::Text*> _raceExplainTexts;
  eng::Text* _goldText = nullptr;
  eng::Text* _turnText = nullptr;
  eng::Text* _pageIndexText = nullptr;
  ButtonProxy _decideButton;
  UIButton* _leftScrollButton = nullptr;
  UIButton* _rightScrollButton = nullptr;
  eng::Text* _establishText = nullptr;
  eng::Image* _championMark = nullptr;
  SwipeScrollPanel* _swipePanel = nullptr;
  bool _enableTouchRect = false;
  std::vector<Page> _pages;
  int32_t _pageIndex = 0;
};

}  // namespace Garden
