#pragma once
// A cell of the album's person list: the person's picture and new mark, or the placeholder of a person
// not met yet.
#include "menu/view/MenuListCell.h"

namespace eng {
class Image;
}
namespace MasterData {
class Person;
}

namespace MISC {

class UIAlbumPersonItem : public MenuListCell {
 public:
  // None: not met.
  void Show(const MasterData::Person* person, bool newMark);
  void SetNewMark(bool shown);

 protected:
  void Bind(eng::Transform* node) override;

 private:
  eng::Image* _icon = nullptr;
  eng::GameObject* _newMark = nullptr;
};

}  // namespace MISC
