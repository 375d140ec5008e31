#pragma once
// A location's courses (up to three) with their levels, durations and fees, the growth gauges of the
// selected course, and the decide button that sends the dragon on a one-destination adventure.
#include <array>
#include <cstdint>

#include "adventure/view/DetailPanel_Status.h"
#include "app/UILayer.h"
#include "engine/core/Routine.h"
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

class UIWorld_DetailDialog : public UILayer {
 public:
  // One course slot.
  struct Course {
    eng::GameObject* _root = nullptr;
    eng::Image* _baseImage = nullptr;
    eng::Text* _levelText = nullptr;
    eng::Text* _timeText = nullptr;
    eng::Text* _priceText = nullptr;
    UIButton* _button = nullptr;
    eng::GameObject* _newMarkRoot = nullptr;
    eng::GameObject* _cursor = nullptr;
    int32_t _index = 0;
    const MasterData::ADV* _mstAdv = nullptr;
  };

  static const MasterData::ADVLocation* choosedADVLocMaster();
  static void choosedADVLocMaster(const MasterData::ADVLocation* row);

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

  bool SetupCourseButton(const MasterData::ADV* row, Course& slot);
  void SetSelectedItem(int32_t slot);
  void OnClickNext();
  void OnClickClose();

  int32_t selectedItem() const { return _selectedItem; }
  const Course& course(size_t i) const { return _courses[i]; }

 private:
  eng::Routine CoDecide(const MasterData::ADV* row);

  std::array<Course, 3> _courses{};
  std::array<MapList::StatusGaugeRow, 6> _statusGrowUI{};
  int32_t _selectedItem = -1;
  ButtonProxy _nextButton;
};

}  // namespace World
