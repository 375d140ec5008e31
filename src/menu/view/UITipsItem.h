#pragma once
// One cell of the tips list: its title, its cursor and the tap that selects it.
#include <string>

#include "menu/view/MenuListCell.h"

namespace eng {
class Text;
}

namespace MISC {

class UITipsItem : public MenuListCell {
 public:
  void SetTitle(const std::string& title);

 protected:
  void Bind(eng::Transform* node) override;

 private:
  eng::Text* _text = nullptr;
};

}  // namespace MISC
