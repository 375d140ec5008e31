#pragma once
// One place of a PvP team window (the own team's and the opponent's): the dragon's face, name, rank
// and dates, the place number and the selection cursor; the place's own button selects it.
#include <cstdint>
#include <functional>
#include <memory>

#include "savedata/PvPMember.h"

namespace eng {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng
class UIButton;

namespace Areana {

class UIPvPDragonItem {
 public:
  // Binds the place's widgets below its node; the number reads "No.{index + 1}".
  void Initialize(eng::Transform* node, int32_t index, std::function<void()> onClick);
  // Empty without an entry: no icons and no texts.
  void Show(const std::shared_ptr<PvPMember::DragonInfo>& entry);
  void SetCursor(bool shown);

  int32_t _itemIndex = 0;
  eng::GameObject* _root = nullptr;
  UIButton* _button = nullptr;
  eng::Image* _faceIcon = nullptr;
  eng::GameObject* _cursor = nullptr;
  eng::Text* _name = nullptr;
  eng::Text* _number = nullptr;
  eng::Image* _rankIcon = nullptr;
  eng::Text* _date = nullptr;
};

}  // namespace Areana
