#pragma once
// A cell of the medal list: the medal's icon once held (a placeholder before) and its new mark.
#include "menu/view/MenuListCell.h"

namespace eng {
class Image;
}
namespace MasterData {
class Medal;
}

namespace MISC {

class UIRecordMedalItem : public MenuListCell {
 public:
  void Show(const MasterData::Medal& medal, bool held, bool newMark);
  void SetNewMark(bool shown);

 protected:
  void Bind(eng::Transform* node) override;

 private:
  eng::Image* _icon = nullptr;
  eng::GameObject* _newMark = nullptr;
};

}  // namespace MISC
