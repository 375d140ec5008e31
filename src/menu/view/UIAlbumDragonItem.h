#pragma once
// A cell of the album's dragon list: face, name, number, rank, contract and album dates, favourite mark.
#include <cstdint>

#include "menu/view/MenuListCell.h"
#include "savedata/AlbumData.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace MISC {

class UIAlbumDragonItem : public MenuListCell {
 public:
  // Number is the display position from 0 (the newest dragon first).
  void Show(int32_t number, const AlbumData::DragonInfo& entry);
  void SetFavo(bool favo);

 protected:
  void Bind(eng::Transform* node) override;

 private:
  eng::Image* _faceIcon = nullptr;
  eng::Text* _name = nullptr;
  eng::Text* _number = nullptr;
  eng::Image* _rankIcon = nullptr;
  eng::Text* _date = nullptr;
  eng::GameObject* _favo = nullptr;
};

}  // namespace MISC
