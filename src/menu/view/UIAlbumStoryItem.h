#pragma once
// A cell of the album's story list: an event's name with its clear mark, or an episode's title.
#include <string>

#include "menu/view/MenuListCell.h"

namespace eng {
class Text;
}

namespace MISC {

class UIAlbumStoryItem : public MenuListCell {
 public:
  void Show(const std::string& title, bool cleared);

 protected:
  void Bind(eng::Transform* node) override;

 private:
  eng::Text* _text = nullptr;
  eng::GameObject* _clear = nullptr;
};

}  // namespace MISC
